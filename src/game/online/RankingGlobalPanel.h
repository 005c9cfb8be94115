#pragma once
// The global ranking: a podium of the first places, a recycling list of the
// rest of the top 100, and the player's fixed row. The player is placed in
// the list by level (see Initialied) or given a rank of their own.

#include <memory>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "online/UIRankUser.h"
#include "ui/ScrollPool.h"

class DataUser;
class UIRanking;

class RankingGlobalPanel : public engine::Component {
    COMPONENT(, RankingGlobalPanel)
public:
    // The rank shown for a player with none.
    static constexpr int kNoRank = 987;

    // Set by the scene.
    engine::Ref<ScrollPool> scroll;
    engine::Prefab userRankingPf; // the row of the list
    engine::Ref<UIRankUser> myRank;
    std::vector<engine::Ref<UIRankUser>> userRankTop;
    engine::Ref<UIRanking> uiRanking;

    // The player's server record (the record itself: the rank and level
    // written here stay in it) and the places after the podium.
    std::shared_ptr<DataUser> myData;
    std::vector<std::shared_ptr<DataUser>> users;

    // Places the player in list (see the class comment), numbers the places
    // from 1, fills the podium and sets up the list with the rest.
    void Initialied(UIRanking* owner, const std::vector<std::shared_ptr<DataUser>>& list, int rank);
    // Shows the panel and fills the player's fixed row.
    void Show();
    void Hide();

    // Fills a row with the record.
    static void initUserRanking(UIRankUser* row, const DataUser& user);

private:
    static std::string PlayerUuid();
};
