#pragma once
// The round race's rules panel, closed by its continue button.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class EventInfoPanel : public engine::Component {
    COMPONENT(, EventInfoPanel)
public:
    engine::Ref<engine::Button> btnContinue;
    // Runs once when the panel hides.
    std::function<void()> onHide;

    void Show(std::function<void()> callback = {});
    void Hide();

protected:
    void Start() override;
};
