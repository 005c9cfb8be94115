#pragma once
// The opening panel of a PvP race: its animator plays the "ready, go"
// animation while the panel shows. Hiding the panel cancels the delayed call
// that waits for the animation's end.
//
// Main thread only.

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIPvPPrepareStart : public engine::Component {
    COMPONENT(, UIPvPPrepareStart)
public:
    engine::Ref<engine::Animator> animator;

protected:
    void OnDisable() override;
};
