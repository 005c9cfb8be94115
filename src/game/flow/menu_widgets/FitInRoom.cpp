/*
 * Shrinks a box uniformly until both its sides fit its parent, and never enlarges it beyond 1.
 */
#include "flow/menu_widgets/FitInRoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

float FitInRoom::FittingScale() const {
    const auto* box = dynamic_cast<const engine::RectTransform*>(transform());
    const auto* room = box ? dynamic_cast<const engine::RectTransform*>(box->parent()) : nullptr;
    // Without a parent rectangle there is nothing to fit into.
    if (!room) return 1.0f;
    const engine::Rect own = box->rect(), space = room->rect();
    float scale = 1.0f;
    // A side of zero is skipped, which avoids dividing by it. A 1000 x 800 box in a 900 x 400 room
    // gets 0.9 here and 0.5 from the height, so 0.5 wins.
    if (own.width > 0.0f) scale = std::min(scale, space.width / own.width);
    if (own.height > 0.0f) scale = std::min(scale, space.height / own.height);
    // A room with a negative side would otherwise flip the box.
    return std::max(scale, 0.0f);
}

void FitInRoom::LateUpdate() {
    // The engine tells no size changes: the box looks at its room each frame.
    const float scale = FittingScale();
    if (transform()->localScale().x != scale) transform()->set_localScale({scale, scale, 1.0f});
}
