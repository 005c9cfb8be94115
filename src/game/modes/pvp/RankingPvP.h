#pragma once
// The PvP ranking list of the PvP tab and the end popup. Its Initialize binds
// nothing, so the list stays empty; its row filler fills one ranking row from
// an entry of the ranking.
//
// Main thread only.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "modes/DataRankingPvP.h"
#include "online/VisualScroll.h"

class DataUser;
class PvPManager;
class UIRankUserPvP;

class RankingPvP : public engine::Component {
    COMPONENT(, RankingPvP)
public:
    engine::Ref<VisualScroll> scroll;
    DataRankingPvP dataRanking;
    engine::Ref<PvPManager> pvpManager;
    std::shared_ptr<DataUser> myData;
    int myIndex = -1;

    void Initialize(PvPManager*) {}
    // Calls back at once.
    void ScrollNewRanking(std::function<void()> callback);
    // Fills the row from entry index of dataRanking.
    void onProvideData(UIRankUserPvP* row, int index);
};
