#pragma once
// The base of the PvP opponent's behaviours. A behaviour pulls the ropes of
// the opponent's view of the three boards one at a time, each after a pace it
// draws, and steers that pace by the player's pulls and the wanted outcome
// (detect): it pauses to let the player win, or speeds up to catch up.
//
// Its routine runs once per frame from StartBehavior until the opponent's
// match ends or Dispose; it reports to the PvP level controller.
//
// Main thread only.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "modes/pvp/EBotPlay.h"
#include "modes/pvp/WrapDataLevelInfor.h"

class PvPManager;

namespace Vornic {

class AbsRope;
class HandleOpponentPvPBehavior;
class LevelControllerPvP;

class AbsBotPvPPlay : public engine::Component {
    COMPONENT(Vornic, AbsBotPvPPlay)
public:
    // Seconds the opponent rests between two boards.
    static constexpr float kSecondsBetweenBoards = 3.0f;
    // With this many seconds or fewer left on its board, an opponent that is
    // not letting the player win stops pausing and catches up.
    static constexpr float kLastSecondsRush = 5.0f;
    // The first pace, before a target rope is drawn.
    static constexpr float kFirstPace = 0.5f;

    engine::Ref<HandleOpponentPvPBehavior> handleOpponentPvP;
    engine::Ref<PvPManager> pvpManager;
    engine::Ref<LevelControllerPvP> levelControllerPvP;
    std::array<WrapDataLevelInfor, 3>* levelInfor = nullptr;
    // The behaviour lets the player win now.
    bool isMakePlayerWin = false;
    // The opponent is pulling ropes (false: paused).
    bool isUpdate = true;
    // Seconds until the target rope is pulled.
    float timeCompleteRope = kFirstPace;
    // The target rope's index in the current board's list.
    std::int32_t rdIdxRope = 0;
    // Strands the player has pulled since the opponent started.
    std::int32_t progressPlayer = 0;

    virtual EBotPlay BotType() const = 0;
    virtual void Initialized(HandleOpponentPvPBehavior* handle, PvPManager* manager, LevelControllerPvP* controller);
    virtual void Dispose();
    virtual void StartBehavior();
    // Decides, after each pull of either side, whether the opponent pauses,
    // keeps its pace or catches up.
    virtual void detect();
    // A fresh normal pace for the target rope.
    virtual void setTimeCompleteRope() = 0;
    // A catch-up pace for a gap of that many strands.
    virtual void setTimeFast(float gap) = 0;

    // The catch-up factor: clamp(|centre - gap|, 1, 4).
    static float CatchUpFactor(float centre, float gap);

protected:
    AbsBotPvPPlay() = default;
    void OnDestroy() override;

    // Strands of the target rope on the opponent's current board (0 without one).
    std::int32_t TargetStrands() const;
    // What a level or ahead opponent does when it is not letting the player
    // win: the Normal behaviour keeps its pace.
    virtual void onLevelOrAhead(float gap);
    // Pauses the opponent.
    void pause() { isUpdate = false; }

private:
    void onRopePlayerPull(AbsRope* rope);
    void makePlayerWinLose();
    void setTargetRopePull();
    engine::Routine play();

    engine::EventToken ropePull_ = engine::kNoEventToken;
    engine::RoutineId routine_ = 0;
};

} // namespace Vornic
