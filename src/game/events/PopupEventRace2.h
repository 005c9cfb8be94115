#pragma once
// The round race panel: five lanes of racers sailing (or riding) from the
// start to the finish by their levels in the round, the round's title and
// time left, the three-round progress bar, the rules panel, and the
// race-over and join-again notices. The first showing after joining plays
// the racers being found, then shows the tutorial hint once and the round's
// prize preview.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class EventInfoPanel;
class EventRaceManager2;
class GroupResUI2;
class ProgressRace2;

namespace Vornic {

class RaceLine;
class VisualEventRace2;

class PopupEventRace2 : public engine::Component {
    COMPONENT(Vornic, PopupEventRace2)
public:
    static constexpr const char* kKeyDoneTut = "check_tut_race_2";
    static constexpr float kFindSeconds = 4.0f;
    static constexpr float kEndingDelay = 0.2f;
    static constexpr float kPrizeDelay = 2.5f;
    static constexpr float kNoticeDelay = 2.0f;
    static constexpr float kNoticeExtra = 0.2f;
    static constexpr float kJoinTopDelay = 0.2f;

    std::vector<engine::Ref<engine::Button>> btnRankInfor;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnInfo;
    engine::Ref<engine::Button> btnCloseNotiJoinTop;
    engine::Ref<GroupResUI2> groupResUI2;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtHeader;
    engine::Ref<engine::Text> txtFinish;
    engine::Ref<engine::GameObject> notiFinishEvent;
    engine::Ref<engine::GameObject> notiJoinTop;
    engine::Ref<EventInfoPanel> eventInfoPanel;
    engine::Ref<EventRaceManager2> raceManager;
    std::vector<engine::Ref<RaceLine>> raceObjList;
    engine::Ref<engine::GameObject> tutObj;
    engine::Ref<engine::GameObject> loadingObj;
    engine::Ref<ProgressRace2> progressRace2;
    std::string prefixNameRace = "RACE";
    std::function<void()> onClickClose;
    engine::Ref<VisualEventRace2> controller;

    static int DONE_TUT_RACE_2();
    static void DONE_TUT_RACE_2(int value);

    void Show(VisualEventRace2* visual, std::function<void()> onClose);
    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void FindUsers();
    void ShowLanes();
    void FirstView();
    void EndingStep();
    void ShowCloseButton();
    void ShowPreview(int place);
    bool wired_ = false;
};

} // namespace Vornic
