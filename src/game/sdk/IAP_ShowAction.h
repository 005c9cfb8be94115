#pragma once
// How an offer came on screen: the "show_action" of the shop records.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class IAP_ShowAction : std::int32_t {
    click_button = 0,
    auto_show = 1,
};

ENUM_NAMES(IAP_ShowAction, {IAP_ShowAction::click_button, "click_button"}, {IAP_ShowAction::auto_show, "auto_show"});
