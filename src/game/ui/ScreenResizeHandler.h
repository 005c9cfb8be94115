#pragma once
// Watches the screen's pixel size from a UI box that follows the screen (the
// root canvas) and announces every change on the "screen_resize" channel
// with the number of changes seen so far, so that a folding phone opened or
// closed re-fits the UI.
//
// The engine tells UI boxes nothing when they change size, so the handler
// looks at its own box once a frame, after every update has run.

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

class ScreenResizeHandler : public engine::Component {
    COMPONENT(, ScreenResizeHandler)
public:
    // The screen's size in pixels when last seen.
    glm::vec2 lastScreenSize{0.0f, 0.0f};
    // Screen changes seen in this run of the game.
    static inline std::int32_t tst = 0;

    // Its box changed size: when the screen did too, count it, remember the
    // size and notify the channel (forced, so every change is heard).
    void OnRectTransformDimensionsChange();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    glm::vec2 lastRectSize_{0.0f, 0.0f};
};
