#pragma once
// The named notifier channels of the game. The comment gives what a channel
// carries.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace master {

enum class ObserverName : std::int32_t {
    purchase_success = 0,              // int: pack type bought
    purchase_success_shop_pack = 1,    // null
    purchase_success_gold_pack = 2,    // null
    purchase_success_ticket_pack = 3,
    state_pack_remove_ads_24h = 4,     // bool
    end_leaguesues = 5,
    finish_event_race = 6,             // int: finish state
    select_rope = 7,                   // int: 1 knot picked up, 0 put down
    claim_gift_battlepass = 8,         // bool
    unlock_premium_battlepass = 9,     // bool
    visual_claim_battlepass_point = 10, // record: battle-pass key
    noti_claim_battlepass = 11,
    active_battlepass = 12,            // bool
    select_knot = 13,                  // object: the selected knot, null on release
    state_pack_summer = 14,            // bool
    new_pack_summer = 15,
    state_pack_level = 16,             // bool
    active_pack = 17,                  // int (always 0)
    active_pack_weekend = 18,          // bool
    unlock_clamp = 19,                 // object: the clamp
    OnFinishBooster = 20,              // int: EBoosterType of the finished booster
    hammer_change = 21,                // int: building-hammer balance
    end_leagues = 22,                  // bool
    state_pack_halloween = 23,         // bool
    state_pack_noel = 24,              // bool
    screen_resize = 25,                // int
    internet_reachability = 26,
    release_knot = 27,                 // object: the released knot
    pull_fail = 28,                    // object: the current knot
    setting_to_home = 29,              // null
    setting_retry = 30,                // null
};

} // namespace master

ENUM_NAMES(master::ObserverName,
           {master::ObserverName::purchase_success, "purchase_success"},
           {master::ObserverName::purchase_success_shop_pack, "purchase_success_shop_pack"},
           {master::ObserverName::purchase_success_gold_pack, "purchase_success_gold_pack"},
           {master::ObserverName::purchase_success_ticket_pack, "purchase_success_ticket_pack"},
           {master::ObserverName::state_pack_remove_ads_24h, "state_pack_remove_ads_24h"},
           {master::ObserverName::end_leaguesues, "end_leaguesues"},
           {master::ObserverName::finish_event_race, "finish_event_race"},
           {master::ObserverName::select_rope, "select_rope"},
           {master::ObserverName::claim_gift_battlepass, "claim_gift_battlepass"},
           {master::ObserverName::unlock_premium_battlepass, "unlock_premium_battlepass"},
           {master::ObserverName::visual_claim_battlepass_point, "visual_claim_battlepass_point"},
           {master::ObserverName::noti_claim_battlepass, "noti_claim_battlepass"},
           {master::ObserverName::active_battlepass, "active_battlepass"},
           {master::ObserverName::select_knot, "select_knot"},
           {master::ObserverName::state_pack_summer, "state_pack_summer"},
           {master::ObserverName::new_pack_summer, "new_pack_summer"},
           {master::ObserverName::state_pack_level, "state_pack_level"},
           {master::ObserverName::active_pack, "active_pack"},
           {master::ObserverName::active_pack_weekend, "active_pack_weekend"},
           {master::ObserverName::unlock_clamp, "unlock_clamp"},
           {master::ObserverName::OnFinishBooster, "OnFinishBooster"},
           {master::ObserverName::hammer_change, "hammer_change"},
           {master::ObserverName::end_leagues, "end_leagues"},
           {master::ObserverName::state_pack_halloween, "state_pack_halloween"},
           {master::ObserverName::state_pack_noel, "state_pack_noel"},
           {master::ObserverName::screen_resize, "screen_resize"},
           {master::ObserverName::internet_reachability, "internet_reachability"},
           {master::ObserverName::release_knot, "release_knot"},
           {master::ObserverName::pull_fail, "pull_fail"},
           {master::ObserverName::setting_to_home, "setting_to_home"},
           {master::ObserverName::setting_retry, "setting_retry"});
