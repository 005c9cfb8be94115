/*
 * Fetches the skeleton through a delayed call, with initialized marking that this first lookup has
 * been made.
 */
#include "board/side_scenes/Actor.h"

#include "board/side_scenes/ActionScene.h"
#include "engine/core/GameObject.h"

namespace Vornic {

void Actor::Start() {
    engine::Ref<Actor> self(this);
    ActionScene::After(this, kLookUpDelay, [self] {
        if (!self) return;
        self->skeletonAnimation = self->GetComponent<engine::SkeletonAnimation>();
        self->initialized = true;
    });
}

void Actor::OnEnable() {
    // Until the delayed lookup has run, switching on leaves the reference alone.
    if (initialized) skeletonAnimation = GetComponent<engine::SkeletonAnimation>();
}

} // namespace Vornic
