#pragma once
// The league order panel: the league tiers from Bronze up, the player's tier
// marked and its pictures in the title and cups, a tick on each tier whose
// gift was claimed, and the progress bar running from the previous tier to
// the current one. Nothing in the game opens it.
//
// Main thread only.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "online/DataLeagues.h"
#include "online/GroupOrderRank.h"

class UIRanking;

class RankingOrderPanel : public engine::Component {
    COMPONENT(, RankingOrderPanel)
public:
    // The progress bar's run from the previous tier to the current one.
    static constexpr float kProgressSeconds = 1.0f;

    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Image> imgProgress;
    engine::Ref<engine::Image> imgTitleLeagues;
    engine::Ref<engine::Image> imgBgTitle;
    std::vector<engine::Ref<engine::Image>> imgCup;
    // One per league tier from Bronze up.
    std::vector<GroupOrderRank> groupRank;
    engine::Ref<UIRanking> uiRanking;
    ELeaguesRank prevLeagues = ELeaguesRank::None;
    ELeaguesRank curLeagues = ELeaguesRank::None;
    std::vector<DataClaimGiftLeagues> dataClaimGiftLeagues;

    // Shows the tiers for the current one, then runs the progress from the
    // previous tier; claims may be absent (none claimed).
    void Initialied(UIRanking* owner, ELeaguesRank previous, ELeaguesRank current,
                    const std::vector<DataClaimGiftLeagues>* claims);
    void Show();
    void Hide();

    // The panel on a canvas, hidden: title, cups, the tiers and the bar.
    static RankingOrderPanel* Build(engine::Transform* parent);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The group of the tier the player holds, clamped to the groups.
    int ActiveGroup() const;
    bool Claimed(int tier) const;
    void SetProgress(float value);
};
