/*
 * Plays the opponent's side of a race by pulling ropes off a list on a timer. StartBehavior draws
 * a target rope and starts play(), which adds up time frame by frame, removes the target when its
 * pace has passed and reports its strands to the handler. detect() runs after the player's pulls
 * and after the opponent's own, and steers play() through isUpdate and timeCompleteRope.
 * Initialized has to come before StartBehavior, since play() ends at once without a handler and
 * its board data.
 */
#include "modes/pvp/AbsBotPvPPlay.h"

#include <algorithm>
#include <cmath>

#include "board/ropes/AbsRope.h"
#include "engine/core/Random.h"
#include "engine/loop/Time.h"
#include "flow/GameManager.h"
#include "modes/PvPManager.h"
#include "modes/pvp/HandleOpponentPvPBehavior.h"
#include "modes/pvp/LevelControllerPvP.h"

namespace Vornic {

void AbsBotPvPPlay::OnDestroy() { Dispose(); }

void AbsBotPvPPlay::Initialized(HandleOpponentPvPBehavior* handle, PvPManager* manager, LevelControllerPvP* controller) {
    handleOpponentPvP = handle;
    pvpManager = manager;
    levelControllerPvP = controller;
    // This points into the handler's own array, so the ropes play() erases are gone from the
    // handler's lists too, and the pointer must not outlive the handler.
    levelInfor = handle ? &handle->levelInfor : nullptr;
    // The token test keeps one subscription when Initialized runs again; two would count a
    // player's pull twice.
    if (ropePull_ == engine::kNoEventToken)
        ropePull_ = AbsRope::OnRopePull.Subscribe([this](AbsRope* rope) { onRopePlayerPull(rope); });
}

void AbsBotPvPPlay::Dispose() {
    if (ropePull_ != engine::kNoEventToken) AbsRope::OnRopePull.Unsubscribe(ropePull_);
    ropePull_ = engine::kNoEventToken;
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = 0;
}

// With a centre of 4, a gap of 4 gives 0, raised to 1, a gap of 6 gives 2, and a gap of 10 gives
// 6, cut to 4.
float AbsBotPvPPlay::CatchUpFactor(float centre, float gap) { return std::clamp(std::fabs(centre - gap), 1.0f, 4.0f); }

void AbsBotPvPPlay::onRopePlayerPull(AbsRope* rope) {
    if (rope) progressPlayer += rope->GetTotalRope();
    detect();
}

void AbsBotPvPPlay::makePlayerWinLose() {
    const std::uint8_t prediction = pvpManager ? pvpManager->StatePredictPlayerWin() : PvPManager::kPredictByBoard;
    if (prediction == PvPManager::kPredictLose)
        isMakePlayerWin = false;
    else if (prediction == PvPManager::kPredictWin)
        isMakePlayerWin = true;
    else
        isMakePlayerWin = handleOpponentPvP && handleOpponentPvP->IsPlayerWin();
}

std::int32_t AbsBotPvPPlay::TargetStrands() const {
    if (!levelInfor || !handleOpponentPvP) return 0;
    const int board = std::clamp(handleOpponentPvP->CurrentState, 0, 2);
    const std::vector<std::int32_t>& ropes = (*levelInfor)[static_cast<std::size_t>(board)].listRope;
    if (rdIdxRope < 0 || rdIdxRope >= static_cast<std::int32_t>(ropes.size())) return 0;
    return ropes[static_cast<std::size_t>(rdIdxRope)];
}

void AbsBotPvPPlay::setTargetRopePull() {
    std::size_t left = 0;
    if (levelInfor && handleOpponentPvP)
        left = (*levelInfor)[static_cast<std::size_t>(std::clamp(handleOpponentPvP->CurrentState, 0, 2))].listRope.size();
    // Range leaves out its upper bound, so with 4 ropes left the index is 0 to 3. An empty list
    // gives index 0, which TargetStrands answers with 0 strands.
    rdIdxRope = left > 0 ? engine::Random::Range(0, static_cast<int>(left)) : 0;
    setTimeCompleteRope();
}

void AbsBotPvPPlay::onLevelOrAhead(float) {}

void AbsBotPvPPlay::detect() {
    HandleOpponentPvPBehavior* handle = handleOpponentPvP.get();
    if (!handle || handle->StatePlay != StatePlayPvP::Playing) return;
    makePlayerWinLose();
    const float progress = handle->ProgressRope;
    const float player = static_cast<float>(progressPlayer);
    const float gap = std::fabs(progress - player);
    if (isMakePlayerWin) {
        // To let the player win, the opponent pulls only while it is 2 or more strands behind and
        // not on a later board. At 10 strands against 14 the gap is 4 and it catches up; at 13 it
        // pauses.
        if (handle->CurrentState > GameManager::CurrentStageLevel || gap < 2.0f || progress >= player) {
            pause();
        } else {
            isUpdate = true;
            setTimeFast(gap);
        }
        return;
    }
    if (progress < player) {
        isUpdate = true;
        setTimeFast(gap);
        return;
    }
    onLevelOrAhead(gap);
}

void AbsBotPvPPlay::StartBehavior() {
    progressPlayer = 0;
    setTargetRopePull();
    detect();
    // At 0 strands each, detect() pauses an opponent that lets the player win; setting this
    // afterwards makes it pull its first rope all the same.
    isUpdate = true;
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = StartCoroutine(play());
}

engine::Routine AbsBotPvPPlay::play() {
    HandleOpponentPvPBehavior* handle = handleOpponentPvP.get();
    if (!handle || !levelInfor) co_return;
    auto controllerState = [this] {
        LevelControllerPvP* controller = levelControllerPvP.get();
        // A missing controller counts as a player who has lost, so the routine does not wait for
        // one.
        return controller ? controller->StatePlay : StatePlayPvP::Lose;
    };
    auto board = [handle] { return static_cast<std::size_t>(std::clamp(handle->CurrentState, 0, 2)); };
    float remaining = (*levelInfor)[board()].time;
    float elapsed = 0.0f;
    for (;;) {
        bool rest = false;
        const StatePlayPvP player = controllerState();
        if (remaining <= 0.0f) {
            // Out of time is Lose at first, and the loop goes on while the player still plays.
            // Once the player has stopped on a board no later than the opponent's, it turns into
            // Win.
            handle->StatePlay = StatePlayPvP::Lose;
            if (player != StatePlayPvP::Playing) {
                if (GameManager::CurrentStageLevel <= handle->CurrentState) {
                    handle->StatePlay = StatePlayPvP::Win;
                    if (LevelControllerPvP* controller = levelControllerPvP.get()) controller->OpponentDone();
                }
                routine_ = 0;
                co_return;
            }
        } else if (player == StatePlayPvP::Lose && handle->CurrentState >= GameManager::CurrentStageLevel) {
            handle->StatePlay = StatePlayPvP::Win;
            routine_ = 0;
            co_return;
        } else if (player == StatePlayPvP::Win) {
            handle->StatePlay = StatePlayPvP::Lose;
            routine_ = 0;
            co_return;
        } else if (isUpdate && handle->StatePlay == StatePlayPvP::Playing) {
            // Time is kept through pauses and pace changes and goes back to 0 only at a pull. With
            // 3 s elapsed, a new pace of 1.5 s pulls the rope on the next frame.
            elapsed += engine::Time::deltaTime();
            if (elapsed >= timeCompleteRope) {
                elapsed = 0.0f;
                std::vector<std::int32_t>& ropes = (*levelInfor)[board()].listRope;
                if (rdIdxRope >= 0 && rdIdxRope < static_cast<std::int32_t>(ropes.size())) {
                    const std::int32_t strands = ropes[static_cast<std::size_t>(rdIdxRope)];
                    ropes.erase(ropes.begin() + rdIdxRope);
                    handle->UpdateProgress(strands);
                } else {
                    ropes.clear();
                }
                if (!ropes.empty()) {
                    setTargetRopePull();
                    detect();
                } else if (handle->CurrentState >= 2) {
                    if (controllerState() == StatePlayPvP::Win) {
                        handle->StatePlay = StatePlayPvP::Lose;
                    } else {
                        handle->StatePlay = StatePlayPvP::Win;
                        if (LevelControllerPvP* controller = levelControllerPvP.get()) controller->OpponentDone();
                    }
                    routine_ = 0;
                    co_return;
                } else if (controllerState() == StatePlayPvP::Playing ||
                           handle->CurrentState < GameManager::CurrentStageLevel) {
                    // The finished board is reported before the index goes up, because the
                    // controller reads CurrentState to know which board to mark.
                    if (LevelControllerPvP* controller = levelControllerPvP.get()) controller->OpponentCompleteState();
                    ++handle->CurrentState;
                    remaining = (*levelInfor)[board()].time;
                    setTargetRopePull();
                    rest = true;
                } else {
                    handle->StatePlay = StatePlayPvP::Win;
                    if (LevelControllerPvP* controller = levelControllerPvP.get()) controller->OpponentDone();
                    routine_ = 0;
                    co_return;
                }
            }
        } else if (remaining <= kLastSecondsRush && !isMakePlayerWin) {
            isUpdate = true;
            setTimeFast(std::fabs(handle->ProgressRope - static_cast<float>(progressPlayer)));
        }
        // The opponent's time on the next board starts after its rest.
        if (rest) co_await engine::WaitForSeconds(kSecondsBetweenBoards);
        remaining -= engine::Time::deltaTime();
        co_await engine::EndOfFrame();
    }
}

} // namespace Vornic
