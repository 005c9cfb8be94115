#pragma once
// Fades, disables or makes touch-transparent a whole UI subtree at once.
// Groups combine down the hierarchy (alphas multiply, any group that refuses
// interaction or raycasts wins) until a group that ignores its parents.

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class CanvasGroup : public Component, public ICanvasRaycastFilter {
    COMPONENT(engine, CanvasGroup)
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(glm::vec2 screenPoint) const override { return blocksRaycasts; }

    // The combined group values for an object (1 / true without groups).
    static float EffectiveAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
};

} // namespace engine
