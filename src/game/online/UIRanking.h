#pragma once
// The ranking view of the menu's ranking tab: it shows the global ranking
// (RankingGlobalPanel) from the ranking manager's stored record, replaced by
// a generated top 100 when the stored one is missing or short, and asks the
// server for a fresh list, which the next opening shows.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiBuilder.h"

class DataRankingGlobal;
class RankingGlobalPanel;
class RankingManager;

class UIRanking : public engine::Component {
    COMPONENT(, UIRanking)
public:
    // A stored list shorter than this is replaced by a generated one.
    static constexpr int kTopCount = 100;
    // The rank of a player below every listed level (both ends included).
    static constexpr int kFallbackRankMin = 5000;
    static constexpr int kFallbackRankMax = 99998;
    // Rows of the podium.
    static constexpr int kPodiumRows = 3;

    engine::Ref<RankingGlobalPanel> rankGlobal;
    engine::Ref<engine::GameObject> objLoading;
    std::function<void()> onHide;
    engine::Ref<RankingManager> manager;

    // Binds the manager and opens the global ranking (the flag is not read).
    void Initialized(bool showVisualScroll);
    // Shows the global panel again, refreshing the player's row.
    void ResetPlayer();
    void Show(std::function<void()> hide);
    void onClickRankingLeagues(bool) {}
    // Asks the league gift; no league exchange exists, so it never completes.
    void RequestClaimGift();

    // The stable rank of a player the list does not place: drawn from a
    // generator seeded with the hash of the last fetch time (Unix ms).
    static int FallbackRank(std::int64_t lastFetchMs);
    // Whether the record is to be replaced by a generated one: missing, or
    // fewer than kTopCount entries, or a first entry below level 1.
    static bool NeedsGenerated(const DataRankingGlobal* ranking);

    // The ranking view inside a menu page: podium, list, the player's row.
    static UIRanking* Build(engine::ui::Node& page);

private:
    void BindManager();
    void ShowGlobal();
    void ClaimGiftDone(int status);
};
