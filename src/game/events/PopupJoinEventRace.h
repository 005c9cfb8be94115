#pragma once
// The race popup's join panel: what the race asks for and the join button.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class PopupEventRaceController;

class PopupJoinEventRace : public engine::Component {
    COMPONENT(, PopupJoinEventRace)
public:
    engine::Ref<engine::Button> btnJoin;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> decsText;
    std::function<void()> onClickClose;
    engine::Ref<PopupEventRaceController> controller;

    void Show(PopupEventRaceController* owner, std::function<void()> onClose);
    void Hide();

protected:
    void Start() override;
};
