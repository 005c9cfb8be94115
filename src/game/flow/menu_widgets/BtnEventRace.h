#pragma once
// The home page's race button: opens the race popup. Each time it is
// enabled it hides itself below the race's unlock level, and during a
// season when the race is not running (the round race buttons stand in).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class BtnEventRace : public engine::Component {
    COMPONENT(, BtnEventRace)
public:
    engine::Ref<engine::Button> btn;

    void OnClick();

protected:
    void Start() override;
    void OnEnable() override;
};
