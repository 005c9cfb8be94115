#pragma once
// The tutorial overlay of the level screen, reached as the UI manager's
// UITutorial. It owns the tutorial hand that points the player at a knot, a
// hole or a button; the level's end and the settings popup put it away.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
}

class UITutorial : public engine::Component {
    COMPONENT(, UITutorial)
public:
    // The tutorial hand (template-set).
    engine::Ref<engine::RectTransform> handRectTransform;

    // Stops the hand's animation and hides it.
    void DeActiveHandel();

    // Booster tutorials, run when a booster's tutorial level has loaded
    // (UITutorialBooster.cpp).
    void TutBoosterScissor();
    void TutBoosterFreeTime();
    void TutBoosterShuffle();
    void TutBoosterHammer();
};
