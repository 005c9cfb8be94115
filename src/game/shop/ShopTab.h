#pragma once
// The shop's list of pack cards. It carries the action a caller hands it
// (the gold mini shop's opener) to run with the goods of a completed
// purchase.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Component.h"

class ShopTab : public engine::Component {
    COMPONENT(, ShopTab)
public:
    // Run with the purchased goods after a purchase in this list; may be empty.
    std::function<void(const std::vector<DataResource>&)> OnActionBuyDone;
};
