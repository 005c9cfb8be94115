#pragma once
// The developer panel of the in-level screen: jump to a typed level, the
// next or the previous one, fill up boosters and balances, and read the
// player's level points as each level loads. The in-level screen keeps it
// hidden; nothing in the player's road shows it.
//
// Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Vornic {
class AbsLevelController;
}

namespace engine::ui {
class Node;
}

class UICheatPanel : public engine::Component {
    COMPONENT(, UICheatPanel)
public:
    // What the booster button adds.
    static constexpr int kGoldenQueue = 100;
    static constexpr int kBuildingAdd = 50;
    static constexpr int kTicketAdd = 100;
    static constexpr int kBoosterAdd = 5;
    static constexpr const char* kTicketWhere = "test";

    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> confirmBtn;
    engine::Ref<engine::Button> boosterBtn;
    engine::Ref<engine::Button> confirmPersonalPoint;
    engine::Ref<engine::InputField> levelInput;
    engine::Ref<engine::InputField> personalPointInput;
    engine::Ref<engine::Text> txtPointPersonal;
    engine::Ref<engine::Text> txtLastPointPersonal;
    // The level typed in; 0 until a level is typed.
    std::int32_t level = 0;

    // Shows the panel and wires its controls.
    void Initialize();
    // A text that is a whole number from 1 up becomes the level; any other
    // text is logged and ignored.
    void ChangeLevel(const std::string& text);
    void Confirm();
    void Next();
    void Back();
    void AddBooster();
    void ConfirmPersonalPoint();

    // The panel's widgets under parent (hidden).
    static UICheatPanel* Build(engine::ui::Node& parent);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoadLevelComplete(Vornic::AbsLevelController* controller);
    void Play();

    bool wired_ = false;
    engine::EventToken loadToken_ = engine::kNoEventToken;
};
