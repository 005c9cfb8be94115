#pragma once
// The home page's building button: shown while home building is switched
// on; a tap opens the building screen over the menu.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine::ui {
class Node;
}

class BtnBuilding : public engine::Component {
    COMPONENT(, BtnBuilding)
public:
    engine::Ref<engine::Button> btn;

    void OnClick();
    // The button on the home page, hidden while home building is off.
    static BtnBuilding* Build(engine::ui::Node& page);

protected:
    void Start() override;
    void OnEnable() override;
};
