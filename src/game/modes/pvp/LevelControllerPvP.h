#pragma once
// The level controller of the PvP race: the three boards of a match played
// one after another against the simulated opponent (its opponent part), with
// the race's in-level screen. When the player clears a board the next one is
// built ("StateHolder_{n}"), placed at x = 10 and slides in while the old one
// slides out to x = -10; the first side to clear all three boards wins.
//
// A player who runs out of time on a board while the opponent is still
// playing an earlier board waits for it: the match is lost once the opponent
// reaches the player's board or wins, and won once the opponent runs out of
// time on its earlier board. An opponent win that comes during a slide is
// decided when the slide ends.
//
// The game manager instantiates it from its template under itself when the
// matching popup has the opponent (GameManager::PlayPvP), and Deactive
// destroys it. Its six parts are the fields below.
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/controllers/AbsLevelController.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/AbsLevelHandleSelect.h"
#include "board/controllers/AbsLevelHandleTimer.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Ease.h"
#include "level_data/DB_LevelConfig.h"
#include "modes/pvp/StatePlayPvP.h"

class DB_Level;
class DataUser;
class PvPManager;
class UIPvPIngameScreen;
namespace master {
class DataUserManager;
}
namespace engine {
struct Prefab;
}

namespace Vornic {

class BackgroundChanger;
class HandleOpponentPvPBehavior;

class LevelControllerPvP : public AbsLevelController {
    COMPONENT(Vornic, LevelControllerPvP)
public:
    // Where the next board is built and where the old one goes, on x.
    static constexpr float kIncomingX = 10.0f;
    static constexpr float kOutgoingX = -10.0f;
    // The pause after a slide before the next board's clock starts.
    static constexpr float kAfterSlideSeconds = 0.2f;
    // The clock sound stops this long after the time has run out.
    static constexpr float kClockStopDelay = 0.1f;
    // A board whose configuration gives no time, or 0 or less, is played with this many seconds.
    static constexpr float kDefaultTimeLimit = 100.0f;
    static constexpr int kLastBoard = 2;

    // The parts (set in the scene).
    engine::Ref<AbsLevelHandleSelect> handleSelect;
    engine::Ref<AbsLevelGenerate> levelGenerate;
    engine::Ref<AbsLevelHandleTimer> handleTimer;
    engine::Ref<HandleOpponentPvPBehavior> opponentPvP;
    engine::Ref<BackgroundChanger> backgroundChanger;
    // The standard and the low-detail solver templates (null: a plain solver).
    const engine::Prefab* solverTemplate = nullptr;
    const engine::Prefab* solverTemplateLow = nullptr;
    // The incoming board's slide: easing and seconds.
    engine::Ease curveMove = engine::Ease::OutCubic;
    float timeMove = 10.0f;

    bool hasRegisterEvent = false;
    // The current board, or the match, has ended for the player.
    bool isEndState = false;
    std::optional<DB_LevelConfig> levelConfig;
    std::shared_ptr<DB_Level> levelData;
    engine::Ref<UIPvPIngameScreen> ingameScreen;
    engine::Ref<engine::Transform> _objectHolder;
    engine::Ref<engine::Transform> _pointHolder;
    engine::Ref<PvPManager> pvpManager;
    engine::Ref<engine::GameObject> currentStateHolder;
    engine::Ref<engine::GameObject> prevStateHolder;
    // The six parts in order: select, generator, free-rope, shuffle, opponent, timer.
    std::vector<engine::Ref<engine::Component>> components;
    std::shared_ptr<DataUser> dataPlayer;
    std::shared_ptr<DataUser> dataBot;
    engine::Ref<master::DataUserManager> dataUserManager;
    // Strands the player has pulled in the match, and on all three boards.
    float ProgressRope = 0.0f;
    std::int32_t TotalRopeAllState = 0;
    StatePlayPvP StatePlay = StatePlayPvP::Playing;

    void Initialize() override;
    void LoadLevel(int level, std::function<void()> onDone) override;
    void StartLevel() override;
    void StartLevelFirst() override;
    void Deactive() override;
    void Clear() override;
    bool CanHandleSelect() override;
    void DecreaseMoveCount() override {}
    void OnFinishLevel(bool isWin, const std::string& loseBy, float timeDelay, ELoseBy typeLose) override;
    void UpdateTimer() override;
    void Revive(float timeBonus) override;
    void BonusTime(int, bool) override {}
    engine::Transform* ObjectHolder() override { return _objectHolder.get(); }
    engine::Transform* PointHolder() override { return _pointHolder.get(); }

    // From the opponent: it has won / cleared a board / pulled strands.
    void OpponentDone();
    void OpponentCompleteState();
    void UpdateProgressRope(float progress, bool isPlayer);
    // Marks the opponent's current board as lost on the screen.
    void OpponentTimeOut();

    // After a completed pull: once no rope is active, the end test.
    void CheckWin(AbsRope* rope);
    // The player ran out of time and waits for the opponent.
    bool IsWaitingOpponent() const { return waitingOpponent_; }
    // The next board is sliding in.
    bool IsSliding() const { return sliding_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void registerEvents();
    void removeEvents();
    void loadLevel(std::function<void()> onBuilt);
    void nextState();
    void onSlideEnd();
    void onRopePull(AbsRope* rope);
    void onOutOfTime();
    void onOpponentWon();
    void onWin();
    void onLose();
    void endMatch(bool won);

    engine::EventToken tokenPullComplete_ = engine::kNoEventToken;
    engine::EventToken tokenPull_ = engine::kNoEventToken;
    engine::EventToken tokenFinishBooster_ = engine::kNoEventToken;
    engine::EventToken tokenPause_ = engine::kNoEventToken;
    engine::EventToken tokenResume_ = engine::kNoEventToken;
    // The holes of the finished board, returned to the pool after the slide.
    std::vector<engine::Ref<PinPoint>> previousPoints_;
    bool waitingOpponent_ = false;
    bool sliding_ = false;
    bool matchDecided_ = false;
};

} // namespace Vornic
