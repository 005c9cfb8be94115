/*
 * Copies position, rotation, scale and size from one box to the other once per enable; if the
 * source moves later, the target stays put until it is enabled again.
 */
#include "core/UIFollowHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void UIFollowHand::OnEnable() {
    engine::RectTransform* from = rectSet.get();
    engine::RectTransform* to = rectTransform.get();
    if (!from || !to) {
        engine::Log::Warning("UIFollowHand on " + name() + ": a box to copy from or to is missing; nothing moves");
        return;
    }
    to->set_position(from->position());
    to->set_rotation(from->rotation());
    to->set_localScale(from->localScale());
    to->set_sizeDelta(from->sizeDelta());
}
