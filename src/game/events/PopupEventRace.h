#pragma once
// The race popup's race panel: the five racers climbing a vertical track,
// the time left, the prize preview of each place, and the race-over and
// join-again notices. The first showing after joining plays the racers
// being found; later showings slide the racers in with the track.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
} // namespace engine

class EventRaceManager;
class GroupResUI;
class PopupEventRaceController;
class RaceObj;

class PopupEventRace : public engine::Component {
    COMPONENT(, PopupEventRace)
public:
    static constexpr float kEnterFromY = -500.0f;
    static constexpr float kEnterSeconds = 0.5f;
    static constexpr float kEnterGapMin = 0.4f;
    static constexpr float kEnterGapMax = 0.7f;
    static constexpr float kTrackFromY = -1000.0f;
    static constexpr float kLayoutDelay = 0.5f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kEndingDelay = 0.2f;
    static constexpr float kPrizeDelay = 0.3f;
    static constexpr float kNoticeExtra = 0.2f;
    static constexpr float kJoinTopDelay = 0.5f;

    std::vector<engine::Ref<engine::Button>> btnRankInfor;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnCloseNotiJoinTop;
    engine::Ref<GroupResUI> groupRes;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<engine::Text> txtDescription;
    engine::Prefab raceObjPf;
    engine::Ref<engine::RectTransform> holderUser;
    engine::Ref<engine::RectTransform> startPositionHolder;
    engine::Ref<engine::GameObject> notiFinishEvent;
    engine::Ref<engine::GameObject> notiJoinTop;
    // Track height in canvas units.
    float raceLength = 1000.0f;
    engine::Ref<EventRaceManager> raceManager;
    // Markers made so far; children of holderUser.
    std::vector<RaceObj*> raceObjList;
    float raceSpace = 0.0f;
    std::vector<glm::vec2> startPosition;
    std::function<void()> onClickClose;
    engine::Ref<PopupEventRaceController> controller;

    void Show(PopupEventRaceController* owner, std::function<void()> onClose);
    void Hide();

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void FindUsers(std::function<void()> onDone);
    void ShowUsers(std::function<void()> onDone);
    void EndingStep();
    void ShowPreview(int place);
    // Makes or reuses a marker per racer; each set up with its entry.
    void LayOutMarkers();
    void ShowCloseButton();
    float LaneX(int lane) const;
    bool wired_ = false;
};
