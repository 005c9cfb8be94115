#pragma once
// One row of the PvP ranking: the ranking row's base information, its points
// and, for a rank with a gift, the gift's name and lines.
//
// Main thread only.

#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "online/UIRankUser.h"

class UIRankUserPvP : public UIRankUser {
    COMPONENT(, UIRankUserPvP)
public:
    engine::Ref<engine::Text> txtScorePvP;
    engine::Ref<engine::GameObject> giftHolder;
    engine::Ref<engine::Text> txtGiftName;
    // One text per gift line ("x{amount}"), filled in order.
    std::vector<engine::Ref<engine::Text>> txtGiftLines;

    // Fills the row and hides its gift list.
    void SetBaseInfor(const DataUser& user, bool isPlayerRow, bool isGoldenName) override;
    // Shows the gift list with those lines.
    void SetGift(const std::string& groupName, const std::vector<DataResource>& lines);
};
