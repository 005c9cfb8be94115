/*
 * Pairs each payment kind's fixed number with its text name; a new kind must be added to both
 * lists.
 */
#pragma once
// What an item is paid with.

#include <cstdint>

#include "engine/core/EnumNames.h"

enum class PaymentType : std::int32_t {
    GOLD = 0,
    ADS = 1,
    IAP = 2,
    Limited = 3,
};

ENUM_NAMES(PaymentType,
           {PaymentType::GOLD, "GOLD"},
           {PaymentType::ADS, "ADS"},
           {PaymentType::IAP, "IAP"},
           {PaymentType::Limited, "Limited"});
