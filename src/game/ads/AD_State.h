/*
 * Numbers the outcomes handed to an AdCallBack, from loading through showing to reward and close,
 * and pairs each with its name as text.
 */
#pragma once
// The result an ad request reports through its callback.

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace zentrik::sdk {

// The numbers don't follow the order of an ad's life: AD_LOAD_FROM_EXIST is 10, after AD_CLOSE, so
// a range test for load results would miss it.
enum class AD_State : std::int32_t {
    AD_NONE = 0,
    AD_LOAD_FAIL = 1,
    AD_LOAD_OK = 2,
    AD_LOAD_OK_WAIT = 3,
    AD_SHOW_FAIL = 4,
    AD_SHOW = 5,
    AD_SHOW_MISS_CB = 6,
    AD_REWARD_FAIL = 7,
    AD_REWARD_OK = 8,
    AD_CLOSE = 9,
    AD_LOAD_FROM_EXIST = 10,
    // The second interstitial's show failure, show and close.
    AD_SHOW_FAIL2 = 11,
    // Separate values from AD_SHOW and AD_CLOSE, so a handler that tests only for those two does
    // not react to the second interstitial.
    AD_SHOW2 = 12,
    AD_CLOSE2 = 13,
};

} // namespace zentrik::sdk

// A state added to the enum needs its own entry here too.
ENUM_NAMES(zentrik::sdk::AD_State,
           {zentrik::sdk::AD_State::AD_NONE, "AD_NONE"},
           {zentrik::sdk::AD_State::AD_LOAD_FAIL, "AD_LOAD_FAIL"},
           {zentrik::sdk::AD_State::AD_LOAD_OK, "AD_LOAD_OK"},
           {zentrik::sdk::AD_State::AD_LOAD_OK_WAIT, "AD_LOAD_OK_WAIT"},
           {zentrik::sdk::AD_State::AD_SHOW_FAIL, "AD_SHOW_FAIL"},
           {zentrik::sdk::AD_State::AD_SHOW, "AD_SHOW"},
           {zentrik::sdk::AD_State::AD_SHOW_MISS_CB, "AD_SHOW_MISS_CB"},
           {zentrik::sdk::AD_State::AD_REWARD_FAIL, "AD_REWARD_FAIL"},
           {zentrik::sdk::AD_State::AD_REWARD_OK, "AD_REWARD_OK"},
           {zentrik::sdk::AD_State::AD_CLOSE, "AD_CLOSE"},
           {zentrik::sdk::AD_State::AD_LOAD_FROM_EXIST, "AD_LOAD_FROM_EXIST"},
           {zentrik::sdk::AD_State::AD_SHOW_FAIL2, "AD_SHOW_FAIL2"},
           {zentrik::sdk::AD_State::AD_SHOW2, "AD_SHOW2"},
           {zentrik::sdk::AD_State::AD_CLOSE2, "AD_CLOSE2"});
