#pragma once
// The two cards of the challenge's main view: the player's, and the
// opponent's with the search, a slot-machine scroll of three avatars that
// slows from 2000 to 200 units a second over 5 to 9 s and settles on the
// opponent.
//
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/pvp_challenge/DataBotFake.h"

class DataUser;

class PlayerMatchPVP : public engine::Component {
    COMPONENT(, PlayerMatchPVP)
public:
    static constexpr int kCandidates = 100;
    static constexpr int kSearchMinSeconds = 5;
    static constexpr int kSearchMaxSeconds = 9;
    static constexpr float kSpeedStart = 2000.0f;
    static constexpr float kSpeedEnd = 200.0f;
    // An icon at or below this y goes back above the highest one.
    static constexpr float kBottomY = -278.0f;
    static constexpr float kIconSpacing = 190.0f;
    // The third icon must come this close to its start for the search to end.
    static constexpr float kStopDistance = 10.0f;
    static constexpr float kSettleSeconds = 0.5f;
    static constexpr float kProgressStep = 0.25f;
    static constexpr float kWaitDotStep = 0.5f;

    static inline int ScoreDataBot = 0;
    engine::Ref<engine::Text> txt_ScorePlayer;
    engine::Ref<engine::Text> txt_ScoreBot;
    engine::Ref<engine::Text> txt_NameBot;
    engine::Ref<engine::Text> txt_NamePlayer;
    engine::Ref<engine::Text> txt_TimePlayer;
    engine::Ref<engine::Text> txt_TimeBot;
    engine::Ref<engine::Image> img_FlagPlayer;
    engine::Ref<engine::Image> img_FlagBot;
    engine::Ref<engine::Image> img_IconPlayer;
    std::vector<engine::Ref<DataBotFake>> img_IconBots;
    engine::Ref<engine::GameObject> obj_IconBot;
    engine::Ref<engine::GameObject> obj_IconAvaBot;
    engine::Ref<engine::GameObject> obj_DotBot;
    glm::vec3 posIconBot0{0.0f};
    glm::vec3 posIconBot1{0.0f};
    glm::vec3 posIconBot2{0.0f};
    int dotCount = 0;
    bool isSearching = true;
    bool isWaitingDot = false;

    void SetUpInMain();
    void SetUpBot();
    void RandomBotPlay(engine::Text* elapsedText, engine::Text* progressText, std::function<void()> onCompleted);
    // The search has run and not yet settled.
    bool IsScrolling() const { return scrolling_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    engine::Routine WaitDots();
    engine::Routine Progress();
    void StepScroll(float dt);
    void Settle();
    void RandomIcon(DataBotFake* icon);

    engine::RoutineId dotsRoutine_ = 0;
    bool scrolling_ = false;
    float elapsed_ = 0.0f;
    float duration_ = 0.0f;
    std::vector<std::shared_ptr<DataUser>> candidates_;
    engine::Ref<engine::Text> elapsedText_;
    engine::Ref<engine::Text> progressText_;
    std::function<void()> onCompleted_;
};
