#pragma once
// An on/off switch drawn as a button with an "off" image over it: the image
// shows when off and is hidden when on, or wipes in or out by its fill.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ToggleButton : public engine::Component {
    COMPONENT(, ToggleButton)
public:
    // Seconds of the wipe.
    static constexpr float kFillTime = 0.2f;

    engine::Ref<engine::Image> _imgOff;
    engine::Ref<engine::Button> _button;

    // The switch's button, found on the object on first use.
    engine::Button* button();
    void ChangeState(bool on, bool animated);

protected:
    void OnDisable() override;
    void OnDestroy() override;
};
