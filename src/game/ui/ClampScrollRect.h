#pragma once
// A horizontal scroll view of pages one viewport wide: a drag of more than
// kPageDragDistance turns one page. It works out its page count and current
// page every frame.

#include <functional>

#include <glm/vec2.hpp>

#include "engine/tween/Tweener.h"
#include "engine/ui/ScrollRect.h"

class ClampScrollRect : public engine::ScrollRect {
    COMPONENT(, ClampScrollRect)
public:
    // Canvas units a drag must cover to turn a page.
    static constexpr float kPageDragDistance = 50.0f;

    engine::Tweener tween;
    int currentPage = 0;
    int maxPage = 0;
    float durationMove = 0.3f; // seconds of the snap to a page
    std::function<void()> changeSizeCB; // run when the page count changes
    glm::vec2 lastPosition{0.0f};

    void CalculatePage();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    float PageWidth() const;
};
