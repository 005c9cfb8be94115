#pragma once
// The hands of the automatic player: it plays a level through the input
// layer the way a person does (press on the knot, drag it over the board,
// let go over the hole), waits for the knot to settle and the free ropes
// to be pulled, and asks the planner for the next move until the level
// ends.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "flow/GameScene.h"
#include "tools/autoplay/BoardPlanner.h"

namespace Vornic {
class LevelControllerDailyChallenge;
class LevelPVPChallengeController;
class LevelControllerPvP;
}

namespace engine {
class Camera;
class Engine;
} // namespace engine

namespace autoplay {

enum class Outcome { Won, Lost, Stuck, TimedOut };

const char* OutcomeName(Outcome outcome);

struct PlayResult {
    Outcome outcome = Outcome::TimedOut;
    int moves = 0;
    float seconds = 0.0f;  // simulated seconds from the first frame
};

class AutoPlayer {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Frames a drag takes from the press to the release.
    static constexpr int kDragFrames = 12;
    // Simulated seconds given to the board after a release before the next
    // look: the knot settles and the free-rope window runs its course.
    static constexpr float kSettleSeconds = 1.6f;
    // Looks in a row that find no move before the player gives up.
    static constexpr int kMaxIdleLooks = 6;
    // Recent moves the player will not repeat.
    static constexpr std::size_t kMemory = 6;

    struct Hooks {
        // Runs one frame of the game with this frame time.
        std::function<void(float)> step;
        // The camera the board is seen through (for screen points).
        std::function<engine::Camera*()> camera;
        // Won (true) or lost (false) once the level has ended.
        std::function<std::optional<bool>()> finished;
    };

    AutoPlayer(const Vornic::AbsLevelController& controller, Hooks hooks);
    // Hands on a game scene's classic board: frames are the engine's steps,
    // the board camera gives the screen points, and the level's end is read
    // from its controller (LevelOutcome).
    static AutoPlayer OnBoard(engine::Engine& engine, const GameScene::Board& board);
    // Won (true) or lost (false) once a classic level has ended: won when no
    // rope is left on the board; nullopt while it goes on.
    static std::optional<bool> LevelOutcome(const Vornic::LevelController& controller);
    // The same for a daily-challenge level.
    static std::optional<bool> LevelOutcome(const Vornic::LevelControllerDailyChallenge& controller);
    // The same for a PvP-challenge level.
    static std::optional<bool> LevelOutcome(const Vornic::LevelPVPChallengeController& controller);
    // Won (true) or lost (false) once a PvP race is decided; nullopt while it goes on.
    static std::optional<bool> LevelOutcome(const Vornic::LevelControllerPvP& race);
    // Hands on a PvP race over its three boards: while the next board slides
    // in, or the player waits for the opponent, the outcome hook steps the
    // game until the board takes touches again or the race is decided.
    static AutoPlayer OnPvPRace(engine::Engine& engine, Vornic::LevelControllerPvP& race,
                                std::function<engine::Camera*()> camera);

    // Plays until the level ends, the player is stuck, or maxSeconds pass.
    PlayResult Play(float maxSeconds);
    // Waits the given simulated seconds, stopping early when the level ends.
    void Wait(float seconds);
    // One drag of the knot to the hole through the input layer.
    void Drag(const glm::vec3& fromWorld, const glm::vec3& toWorld);
    // Picks up the first knot that can be moved and puts it straight back in
    // its hole: a touch that changes nothing on the board but starts the
    // level clock. False when no knot can be picked up.
    bool LiftAndPutBack();

private:
    glm::vec2 ToScreen(const glm::vec3& world) const;
    void Frame();

    const Vornic::AbsLevelController& controller_;
    Hooks hooks_;
    BoardPlanner planner_;
    float elapsed_ = 0.0f;
    std::vector<std::pair<const Vornic::KnotBase*, const Vornic::PinPoint*>> recent_;
};

} // namespace autoplay
