/*
 * Shared helpers for the side scenes: taking a pulled rope out of a list, playing a loss, and
 * delaying a call. RemoveRope relies on After to destroy the rope's object once its end animation
 * has had time to show.
 */
#include "board/side_scenes/ActionScene.h"

#include <algorithm>

#include "board/ropes/AbsRope.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "ui/AnimationHandle.h"

namespace Vornic {

bool ActionScene::RemoveRope(std::vector<RopeInfo>& list, const AbsRope& rope) {
    const int index = rope.Index();
    auto found = std::find_if(list.begin(), list.end(), [index](const RopeInfo& info) { return info.index == index; });
    if (found == list.end()) return false;
    if (RopeOnScene* copy = found->rope.get()) {
        copy->PlayAnimation("RopeEnd", 0.0f);
        // The list entry is erased below, so the delayed call holds its own reference to the
        // object.
        engine::Ref<engine::GameObject> go(copy->gameObject());
        After(copy, kRopeEndSeconds, [go] {
            if (go) engine::Object::Destroy(go.get());
        });
    }
    list.erase(found);
    return true;
}

void ActionScene::QueueLose(AnimationHandle* character, std::string_view lose, std::string_view idleLose) {
    if (!character) return;
    character->PlayAnimation(lose, 0.0f, 0, false);
    character->AddAnimation(idleLose, 0, true, 0.0f);
}

void ActionScene::After(engine::Component* owner, float seconds, std::function<void()> fn) {
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // With no engine there is no clock to wait on, so fn runs at once, before After returns.
    if (!engine) {
        fn();
        return;
    }
    engine->DelayedCall(seconds, std::move(fn), true, engine::Ref<engine::Object>(owner));
}

} // namespace Vornic
