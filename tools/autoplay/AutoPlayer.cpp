/*
 * Plays a rope level by itself through simulated pointer input. It asks the planner for a move,
 * drags the knot across the screen, lets the board settle, and repeats until the level is decided,
 * no move turns up or time runs out. The player reaches the engine, the camera and the level's
 * result through hooks, so one loop serves both an ordinary board and a PvP race. Time is
 * simulated: elapsed_ grows by kFrame per Frame call and is not tied to the clock.
 */
#include "tools/autoplay/AutoPlayer.h"


#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/controllers/LevelController.h"
#include "board/knots/KnotBase.h"
#include "engine/render/Camera.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "modes/daily/LevelControllerDailyChallenge.h"
#include "modes/pvp/LevelControllerPvP.h"
#include "modes/pvp_challenge/LevelPVPChallengeController.h"
#include "engine/core/Ref.h"

namespace autoplay {

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Stuck: return "stuck";
    case Outcome::TimedOut: return "timed out";
    }
    return "?";
}

AutoPlayer AutoPlayer::OnBoard(engine::Engine& engine, const GameScene::Board& board) {
    // The hooks keep this raw pointer and a reference to the engine, so both must outlive the
    // returned player.
    const Vornic::LevelController* controller = board.controller;
    Hooks hooks;
    hooks.step = [&engine](float dt) { engine.Step(dt); };
    hooks.camera = [camera = board.camera] { return camera; };
    hooks.finished = [controller] { return LevelOutcome(*controller); };
    return AutoPlayer(*controller, std::move(hooks));
}

namespace {

// An ended level is won when no rope is still active. With three ropes and one active the result
// is false; an empty list gives true.
template <class Controller>
std::optional<bool> OutcomeOf(const Controller& controller) {
    if (!controller.isEnded) return std::nullopt;
    for (const auto& rope : controller.listRope)
        if (rope && rope->IsActive()) return false;
    return true;
}

} // namespace

std::optional<bool> AutoPlayer::LevelOutcome(const Vornic::LevelController& controller) { return OutcomeOf(controller); }

std::optional<bool> AutoPlayer::LevelOutcome(const Vornic::LevelControllerDailyChallenge& controller) {
    return OutcomeOf(controller);
}

std::optional<bool> AutoPlayer::LevelOutcome(const Vornic::LevelPVPChallengeController& controller) {
    return OutcomeOf(controller);
}

std::optional<bool> AutoPlayer::LevelOutcome(const Vornic::LevelControllerPvP& race) {
    if (race.StatePlay == StatePlayPvP::Win) return true;
    if (race.StatePlay == StatePlayPvP::Lose) return false;
    return std::nullopt;
}

AutoPlayer AutoPlayer::OnPvPRace(engine::Engine& engine, Vornic::LevelControllerPvP& race,
                                 std::function<engine::Camera*()> camera) {
    // The longest wait the hook sits out: a slide and its pause, with room.
    constexpr float kLongestWait = 30.0f;
    Hooks hooks;
    hooks.step = [&engine](float dt) { engine.Step(dt); };
    hooks.camera = std::move(camera);
    engine::Ref<Vornic::LevelControllerPvP> held(&race);
    // Asking this hook can advance the game. It steps the engine until the race is decided or can
    // be played, for at most kLongestWait simulated seconds, then reports undecided. These steps
    // bypass Frame, so they add nothing to elapsed_ or to the limit in Play.
    hooks.finished = [&engine, held]() -> std::optional<bool> {
        for (float waited = 0.0f; waited < kLongestWait; waited += kFrame) {
            // Fetched again on each pass, because the engine step at the end of the previous one
            // may have changed what the reference holds.
            const Vornic::LevelControllerPvP* now = held.get();
            if (!now) return true;
            if (std::optional<bool> decided = LevelOutcome(*now)) return decided;
            if (now->IsStarted && !now->IsSliding() && !now->IsWaitingOpponent()) return std::nullopt;
            engine.Step(kFrame);
        }
        return std::nullopt;
    };
    return AutoPlayer(race, std::move(hooks));
}

AutoPlayer::AutoPlayer(const Vornic::AbsLevelController& controller, Hooks hooks)
    : controller_(controller), hooks_(std::move(hooks)), planner_(controller) {}

void AutoPlayer::Frame() {
    hooks_.step(kFrame);
    elapsed_ += kFrame;
}

glm::vec2 AutoPlayer::ToScreen(const glm::vec3& world) const {
    engine::Camera* camera = hooks_.camera ? hooks_.camera() : nullptr;
    // Without a camera the board plane serves as the screen: world (2, 5, 3) becomes (2, 3).
    if (!camera) return {world.x, world.z};
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void AutoPlayer::Wait(float seconds) {
    const float until = elapsed_ + seconds;
    while (elapsed_ < until && !hooks_.finished()) Frame();
}

// Both ends are projected once, before the press, so camera motion during the drag is not
// followed. Each injected event gets its own frame, which makes a drag last kDragFrames + 5
// frames.
void AutoPlayer::Drag(const glm::vec3& fromWorld, const glm::vec3& toWorld) {
    const glm::vec2 from = ToScreen(fromWorld);
    const glm::vec2 to = ToScreen(toWorld);
    engine::Input::InjectPointerDown(from);
    Frame();
    for (int i = 1; i <= kDragFrames; ++i) {
        const float t = static_cast<float>(i) / kDragFrames;
        engine::Input::InjectPointerMove(from + (to - from) * t);
        Frame();
    }
    // Hold still over the hole for a moment so the hover catches up.
    for (int i = 0; i < 3; ++i) {
        engine::Input::InjectPointerMove(to);
        Frame();
    }
    engine::Input::InjectPointerUp(to);
    Frame();
}

// Presses and releases on the first knot that is neither locked nor frozen, without moving the
// pointer. Returns false if there is none.
bool AutoPlayer::LiftAndPutBack() {
    for (const RopeView& view : planner_.ReadRopes())
        for (Vornic::KnotBase* knot : view.knots) {
            if (knot->isLocked || knot->isFreeze) continue;
            const glm::vec3 at = knot->position();
            Drag(at, at);
            return true;
        }
    return false;
}

PlayResult AutoPlayer::Play(float maxSeconds) {
    PlayResult result;
    int idle = 0;
    // elapsed_ is not reset here, so time spent earlier counts: after 10 seconds of other calls, a
    // limit of 60 leaves 50.
    while (elapsed_ < maxSeconds) {
        // Tests whether there is a result, not whether it is a win; a loss also enters here.
        if (auto won = hooks_.finished()) {
            result.outcome = *won ? Outcome::Won : Outcome::Lost;
            break;
        }
        std::optional<Move> move = planner_.Choose(recent_);
        if (!move) {
            if (++idle >= kMaxIdleLooks) {
                result.outcome = Outcome::Stuck;
                break;
            }
            // Forgetting recent holes lets the planner consider moves they may have ruled out.
            recent_.clear();
            Wait(0.5f);
            continue;
        }
        idle = 0;
        // Remember where the knot came from, so it is not sent straight back.
        for (const auto& hole : move->knot->ListPinPoint)
            if (hole) recent_.emplace_back(move->knot, hole.get());
        // The destination goes in last, so trimming from the front drops the older entries first.
        recent_.emplace_back(move->knot, move->hole);
        while (recent_.size() > kMemory) recent_.erase(recent_.begin());

        Drag(move->knot->position(), move->target);
        ++result.moves;
        Wait(kSettleSeconds);
    }
    // The last move can carry elapsed_ past the limit and end the loop before the result is read,
    // so a level decided during that move is still counted.
    if (elapsed_ >= maxSeconds && result.outcome == Outcome::TimedOut) {
        if (auto won = hooks_.finished()) result.outcome = *won ? Outcome::Won : Outcome::Lost;
    }
    result.seconds = elapsed_;
    return result;
}

} // namespace autoplay
