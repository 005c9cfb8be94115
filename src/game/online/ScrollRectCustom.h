#pragma once
// The scroll view of the animated ranking list: it tells its owner every
// time its content is moved, by a drag, by its inertia or by code.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/ui/ScrollRect.h"

class ScrollRectCustom : public engine::ScrollRect {
    COMPONENT(, ScrollRectCustom)
public:
    // Runs after each move of the content, with its new anchored position.
    std::function<void(glm::vec2)> OnSetContentAnchoredPosition;

    // Moves the content as the scroll view does, then runs the callback.
    void SetContentAnchoredPosition(glm::vec2 position) override;
};
