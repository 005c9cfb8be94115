/*
 * Polls its own box each frame and looks at the screen's pixel size only when the box has changed,
 * then counts and announces a real screen change.
 */
#include "ui/ScreenResizeHandler.h"

#include "core/Observer.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"

namespace {

glm::vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

glm::vec2 BoxSize(const engine::Component& c) {
    auto* rect = dynamic_cast<engine::RectTransform*>(c.transform());
    return rect ? rect->rect().size() : glm::vec2(0.0f);
}

} // namespace

void ScreenResizeHandler::Awake() {
    lastScreenSize = ScreenSize();
    lastRectSize_ = BoxSize(*this);
}

void ScreenResizeHandler::LateUpdate() {
    const glm::vec2 size = BoxSize(*this);
    if (size == lastRectSize_) return;
    lastRectSize_ = size;
    OnRectTransformDimensionsChange();
}

void ScreenResizeHandler::OnRectTransformDimensionsChange() {
    const glm::vec2 screen = ScreenSize();
    // The box can also change while the screen keeps its size; such a change is neither counted
    // nor announced.
    if (screen == lastScreenSize) return;
    ++tst;
    lastScreenSize = screen;
    master::Observer::Notify(master::ObserverName::screen_resize, master::ObserverValue(tst), true);
}
