#pragma once
// Full-screen pages side by side, one canvas width each, with a bar of tab
// buttons and a slider marking the current tab. A drag past a distance, or a
// flick, turns one page; a tab button turns to its page.

#include <glm/vec2.hpp>

#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/ScrollRect.h"

class ScrollScreenReferences;

class ScrollScreenHorizontal : public engine::ScrollRect {
    COMPONENT(, ScrollScreenHorizontal)
public:
    // Seconds the previous tab button takes to shrink back.
    static constexpr float kButtonShrinkDuration = 0.3f;

    engine::Ref<ScrollScreenReferences> reference;
    engine::Sequence tween;
    glm::vec2 lastPosition{0.0f};
    int previousPanel = 0;
    int currentPanel = 0;
    float sizeXCanvas = 0.0f;
    float sizeButton = 0.0f;

    ScrollScreenReferences* Reference() const { return reference.get(); }

    void ChangePanel(int index);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    int PanelCount() const;
    void TurnPage();
};
