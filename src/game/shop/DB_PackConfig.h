#pragma once
// The configuration of one offer-pack kind: its texts, activation window,
// sale window, end-of-level showing rules and purchase options. Authored with
// the game's data, one per kind; looked up by `type`.

#include <cstdint>
#include <string>
#include <vector>

#include "shop/EShowPack.h"
#include "shop/GroupPackData.h"
#include "shop/PackType.h"
#include "shop/PositionPack.h"

namespace master {

class DB_PackConfig {
public:
    // Title on the popup and on a pack button.
    std::string name;
    // One line per description slot of the popup; an empty line hides its slot.
    std::vector<std::string> des;
    PackType type = PackType::StarterPack;
    PositionPack position = PositionPack::LEFT;
    EShowPack typeShow = EShowPack::Normal;
    // Ordering key among packs waiting to show.
    std::uint8_t priority = 0;
    // Purchase cap over all catalogue ids of the kind; 0 or less: no cap.
    std::int32_t maxNumOfPurchases = 0;
    // Seconds the pack stays active once activated; 0 or less: until the cap.
    std::int64_t timeActive = 0;
    // Player level from which the pack can be activated.
    std::int16_t lvActive = 0;
    bool activeNewDay = false;
    bool activeOnStart = false;
    // Most end-of-level showings per (position, level) in one run; 0: no cap.
    std::uint8_t showInSection = 0;
    // Player level from which the pack is on sale; 0 or less: never.
    std::int32_t levelStartSale = 0;
    // Seconds of a sale window; 0 or less: a sale never ends.
    std::int32_t saleTime = 0;
    std::uint8_t passLevelDailyShow = 0;
    // End-of-level showing every levelLoop levels; 0 or less: at lvShow.
    std::int16_t levelLoop = 0;
    std::vector<std::int32_t> lvShow;
    // When clear, shown at level end only at the positions of posShow.
    bool showAnyWhere = false;
    std::vector<std::int16_t> posShow;
    // The purchase options, in the order of the popup's option slots.
    std::vector<GroupPackData> groupData;
};

} // namespace master
