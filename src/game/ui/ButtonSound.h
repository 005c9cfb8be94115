#pragma once
// Gives a button its click sound and a medium vibration.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"

class ButtonSound : public engine::Component {
    COMPONENT(, ButtonSound)
public:
    static constexpr const char* kSoundClick = "SFX_UI_Button_Click";

    // The button that sounds; the object's own button when unset.
    engine::Ref<engine::Button> btn;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::EventToken clickToken_ = engine::kNoEventToken;
};
