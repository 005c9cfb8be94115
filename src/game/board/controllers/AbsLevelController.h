#pragma once
// The base of every mode's level controller: it keeps the level's holes in
// build order and the board's origin, and finds the hole a rope end, a
// column or a knot starts on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelHandleFreeRope.h"
#include "board/controllers/AbsLevelHandleShuffle.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "economy/ColorScriptTableObj.h"
#include "engine/core/Bounds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/loop/DelayedCalls.h"
#include "engine/rope/RopeSolver.h"

class ConfigTutorialBooster;

namespace Vornic {
class AbsLevelGenerate;
class AbsLevelHandleSelect;
class AbsLevelHandleTimer;
} // namespace Vornic

namespace engine {
struct Prefab;
}

// What ended an attempt that was lost; each cause has its own revive popup.
// Its lose texts are "out_of_time", "grass" and "bomb_knot" (a win passes "win").
enum class ELoseBy { TIME = 0, GRASS = 1, BOMB = 2 };

namespace Vornic {

class AbsLevelController : public engine::Component {
    COMPONENT(Vornic, AbsLevelController)
public:
    // How far from a position a hole may lie on X and on Z to be found there
    // (board units, bound included); height does not count.
    static constexpr float kPointTolerance = 0.2f;

    // The board's origin: hole positions handed to GetPoint are relative to it.
    engine::Ref<engine::Transform> RootPosition;
    // Seconds added to this attempt's countdown so far.
    float bonusTime = 0.0f;
    // Every rope of the level in the order the builder adds them.
    std::vector<engine::Ref<AbsRope>> listRope;
    // Every hole of the level in build order (filled by the board builder).
    std::vector<engine::Ref<PinPoint>> listPoint;
    // The level's rope solver (at the origin; the board's holders sit under it).
    engine::Ref<engine::RopeSolver> ropeSolver;
    // The rope colours by colour id (set in the scene; the builder reads it).
    ColorScriptTableObj colorRopeContainer;
    // The physics layers of the hole colliders (touch input casts against them).
    std::uint32_t pinLayer = 0xFFFFFFFFu;
    // The board's extent: the builder sets it to the play area a dragged knot
    // stays inside (centre at the origin).
    engine::Bounds bounds;
    // The level clock runs (from the first knot pick or booster use).
    bool IsStarted = false;
    // While set, touch input and free-rope detection are suspended.
    bool IsBlockAction = false;
    // The countdown's remaining seconds.
    float LevelTimer = 0.0f;
    // The knot being dragged, and the holes its attachment points hover.
    engine::Ref<KnotBase> currentKnot;
    std::vector<engine::Ref<PinPoint>> ListSelectPinPoint;
    // The level's total count of rope path points.
    int TotalRope = 0;
    // Remaining freeze seconds; while above 0 the countdown stands still.
    float SlowTimer = 0.0f;
    // The shuffle part.
    engine::Ref<AbsLevelHandleShuffle> handleShuffle;
    // The free-rope detector.
    engine::Ref<AbsLevelHandleFreeRope> handleFreeRope;
    // Rope numbers in the order their pull-outs began.
    std::vector<int> listRopeSequence;

    // True before and false after a flip-board shuffle.
    static inline engine::Event<bool> OnShuffle;
    // The level is ready for play.
    static inline engine::Event<AbsLevelController*> OnLoadLevelComplete;
    // The controller's board was cleared.
    static inline engine::Event<AbsLevelController*> OnLevelCleared;
    // A knot move was accepted.
    static inline engine::Event<> OnKnotMoved;
    // Each countdown step, with minus the frame time.
    static inline engine::Event<float> UpdateTime;
    // A revive, with its seconds.
    static inline engine::Event<float> ReviveTime;
    // The scissors hit a rope (the compound rope for one of its strands).
    static inline engine::Event<AbsRope*> cutRopeAction;

    // Made the active controller: a fresh rope list, no knot in hand, and
    // the five parts registered (input, builder, free-rope detector,
    // shuffle, timer) and initialised in that order.
    virtual void Initialize() = 0;
    // Reads the level, builds its board and calls onDone once it is built.
    virtual void LoadLevel(int level, std::function<void()> onDone) = 0;
    // After the level transition: banner, start offers, OnLoadLevelComplete.
    virtual void StartLevel() = 0;
    // The first play of a new player: banner, then OnLoadLevelComplete.
    virtual void StartLevelFirst() = 0;
    // Undoes the registrations, clears and disposes every part, deactivates.
    virtual void Deactive() = 0;
    // Clears every part and the board, empties the lists, raises OnLevelCleared.
    virtual void Clear() = 0;
    // Whether knots may be picked and dragged now.
    virtual bool CanHandleSelect() = 0;
    // After each accepted knot move: raises OnKnotMoved (and counts moves
    // where a mode limits them).
    virtual void DecreaseMoveCount() = 0;
    // Ends the attempt once; a loss is shown after timeDelay seconds.
    virtual void OnFinishLevel(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy typeLose) = 0;
    // One countdown step: stands while freeze time runs; otherwise the
    // countdown falls by the frame time (unless a booster tutorial holds it)
    // and UpdateTime is raised. Overrides call this first.
    virtual void UpdateTimer();
    // Goes on with the attempt with timeBonus more seconds.
    virtual void Revive(float timeBonus) = 0;
    // Adds x seconds to the countdown (none for x <= 0), after a notice when
    // isShowNoti is set.
    virtual void BonusTime(int x, bool isShowNoti) = 0;
    // Where the board's ropes' and mechanics' objects are created.
    virtual engine::Transform* ObjectHolder() = 0;
    // Where the holes are placed.
    virtual engine::Transform* PointHolder() = 0;
    // Analytics of leaving ("home") or replaying ("restart") a level.
    virtual void LogLevelExit(const std::string& /*play_type*/) {}
    // Starts the level clock on its first call of a level.
    void StartTime();
    // The freeze-time booster: the configured freeze seconds.
    void SlowTime();
    // The flip-board booster: OnShuffle (true), the shuffle part shuffles;
    // when it is done OnFinishBooster hears 2, IsBlockAction is cleared and
    // OnShuffle (false) is raised.
    void ShuffleMap();
    // The scissors' tap: the rope under the pointer, if any, is announced
    // (cutRopeAction) and the scissors fly to it and cut it; the cut clears
    // IsBlockAction when it has ended. False when no rope element lies there.
    bool TryGetRope();
    // The scissors' ray: every particle category, as far and as thick as this.
    static constexpr std::uint32_t kScissorRayFilter = 0xFFFF0001u;
    static constexpr float kScissorRayDistance = 500.0f;
    static constexpr float kScissorRayThickness = 0.1f;
    // Seconds the scissors take to fly, and from their arrival to the cut.
    static constexpr float kScissorFlightSeconds = 1.0f;
    static constexpr float kScissorCutDelay = 0.1f;

    // The first active knot, over listRope in order and each rope's knots in
    // order, that is frozen / carries an active bomb / is locked; else null.
    KnotBase* GetIceKnotExist() const;
    KnotBase* GetBombKnotExist() const;
    KnotBase* GetLockedKnotExist() const;
    // That knot of that rope when both indices are in range, the rope is
    // active and the knot is active and locked; else null.
    KnotBase* GetKnotLockedInRope(int ropeIndex, int knotIndex) const;
    // Switches the highlight of every active locked knot (the hammer's aim).
    void EnableHightLightLockedKnotExist(bool isActive);

    // Records a rope whose pull-out begins (each rope once), then shows the
    // running booster tutorial's hint when it is due by time or when the
    // ropes on the board pass its rope check.
    virtual void AddRopeSequence(int index);
    // The booster tutorial's rope check: every listed rope index is in the
    // rope list and that rope is on the board, and at most NumberRopeCheck
    // ropes are left. A row without a rope check never passes.
    bool CheckRopeTutorial(const ConfigTutorialBooster& config) const;

    // The first hole of the list whose position relative to RootPosition
    // lies within kPointTolerance of the position on X and on Z; null when
    // none does.
    PinPoint* GetPoint(const glm::vec3& position) const;

protected:
    AbsLevelController() = default;

    // A rope solver made from the template (a plain solver with its stepper
    // without one) under the parent, seen through the board camera.
    static engine::RopeSolver* NewSolver(const engine::Prefab* solverTemplate, engine::Transform* parent);
    // The level's solver for a new board: made on first use (from the
    // template, as solver 0), active, at the origin and not simulating; its
    // transform.
    engine::Transform* PrepareSolver(const engine::Prefab* solverTemplate);
    // The five parts at Initialize: each one left empty is found among the
    // object's children; those there are listed in registration order
    // (input, builder, free-rope detector, shuffle, timer) and initialised
    // with this controller, a missing one is logged.
    void CollectParts(engine::Ref<AbsLevelHandleSelect>& select, engine::Ref<AbsLevelGenerate>& generate,
                      engine::Ref<AbsLevelHandleTimer>& timer, std::vector<engine::Ref<engine::Component>>& components);
    // Clears every part and the board: the object holder's children (last
    // first, its rotation reset), the hole and rope lists; raises OnLevelCleared.
    void ClearBoard(const std::vector<engine::Ref<engine::Component>>& components, engine::Transform* objectHolder);
    // Disposes every part and empties the list.
    static void DisposeParts(std::vector<engine::Ref<engine::Component>>& components);
    // A board controller's Initialize: the rope, knot and hole lists emptied,
    // then its parts collected (CollectParts).
    void InitializeBoard(engine::Ref<AbsLevelHandleSelect>& select, engine::Ref<AbsLevelGenerate>& generate,
                         engine::Ref<AbsLevelHandleTimer>& timer, std::vector<engine::Ref<engine::Component>>& components);
    // The end of a board controller's Deactive: its delayed calls dropped,
    // the board cleared (Clear), the parts disposed, this object and the
    // solver deactivated.
    void ReleaseBoard(std::vector<engine::Ref<engine::Component>>& components);

    // Switches the stepping of the level's solver at once.
    void SetSolverStepping(bool enabled);
    // Switches it on at once, or off stopDelay seconds of game time later
    // (pending holds that delayed switch-off; a new call replaces it).
    void SwitchSolverStepping(bool enabled, float stopDelay, engine::DelayedCallId& pending);

    // The start of a controller's frame: false (and the clock's countdown
    // tick stopped) while the level is not running or has ended (`ended`).
    bool FrameRuns(bool ended) const;
    // Counts the freeze-time booster down by dt; its end is announced on
    // OnFinishBooster.
    void StepSlowTimer(float dt);

    // Calls fn after the given seconds of game time, owned by this controller
    // (at once when no engine runs); CancelDelayedCalls drops every one.
    engine::DelayedCallId Delay(float seconds, std::function<void()> fn);
    void CancelDelayedCalls();

private:
    // The running booster tutorial's hint is due by the clock.
    bool IsTutorialHintDue(const ConfigTutorialBooster& config) const;

    // Delayed calls the controller owns (a delayed loss, the streak waits).
    std::vector<engine::DelayedCallId> delayedCalls_;

    template <typename Pred>
    KnotBase* FirstActiveKnot(Pred pred) const;
};

} // namespace Vornic
