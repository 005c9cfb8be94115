#pragma once
// The cutting panel with its tutorial and close button, and the flag that
// remembers whether its tutorial was seen ("TUTORIAL_CUT", 1 or 0).

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CuttingPanel : public engine::Component {
    COMPONENT(, CuttingPanel)
public:
    static constexpr const char* kKeyTutorialCut = "TUTORIAL_CUT";

    engine::Ref<engine::GameObject> tut;
    engine::Ref<engine::GameObject> closeBtn;

    static bool IsFirst();
    static void set_IsFirst(bool value);
};
