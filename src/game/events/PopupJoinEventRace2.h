#pragma once
// The round race's join panel: the round's title ("RACE I" to "RACE III"),
// its level count and the join (or, after the first round, continue)
// button. The extended panel adds the round's prize previews and the time
// left of the Noel window.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
} // namespace engine

class EventRaceManager2;
class GroupResUI2;

namespace Vornic {

class VisualEventRace2;

class PopupJoinEventRace2 : public engine::Component {
    COMPONENT(Vornic, PopupJoinEventRace2)
public:
    engine::Ref<engine::Button> btnJoin;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> decsText;
    engine::Ref<engine::Text> joinText;
    engine::Ref<engine::Text> titleText;
    std::function<void()> onClickClose;
    engine::Ref<VisualEventRace2> controller;
    std::string prefixName = "RACE";

    void Show(VisualEventRace2* visual, std::function<void()> onClose);
    void Hide();

    // The round's roman numeral after a space (" I" to " III"); empty for another round.
    static std::string RoundSuffix(int round);

protected:
    void Start() override;
};

class PopupJoinEventRace2Update : public PopupJoinEventRace2 {
    COMPONENT(Vornic, PopupJoinEventRace2Update)
public:
    std::vector<engine::Ref<engine::Button>> btnRankInfor;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<EventRaceManager2> raceManager;
    engine::Ref<GroupResUI2> groupResUI2;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;
};

} // namespace Vornic
