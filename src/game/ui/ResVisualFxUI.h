#pragma once
// A reward-list entry with a burst effect and a holder for its picture: the
// entries that fan out of the chest in the chest-opening popup.

#include "engine/core/Ref.h"
#include "ui/ResUI.h"

namespace engine {
class ParticleSystem;
class RectTransform;
} // namespace engine

class ResVisualFxUI : public ResUI {
    COMPONENT(, ResVisualFxUI)
public:
    engine::Ref<engine::ParticleSystem> fx;
    engine::Ref<engine::RectTransform> visualHolder;
};
