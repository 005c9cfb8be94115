#pragma once
// The price of an item: what it is paid with and how much.

#include "core/PaymentType.h"

struct Payment {
    PaymentType type = PaymentType::GOLD;
    int price = 0;

    friend bool operator==(const Payment&, const Payment&) = default;
};
