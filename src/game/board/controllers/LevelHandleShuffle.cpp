/*
 * Forwards the controller's setup, shuffle and clear calls to the flip-board effect, and still
 * completes a shuffle request when no effect is set.
 */
#include "board/controllers/LevelHandleShuffle.h"

#include <utility>

#include "board/controllers/AbsLevelController.h"
#include "engine/core/Log.h"

namespace Vornic {

void LevelHandleShuffle::Initialized(AbsLevelController* controller) { levelController = controller; }

void LevelHandleShuffle::Setup() {
    if (shuffle) shuffle->SetupLevel(levelController.get());
}

void LevelHandleShuffle::ShuffleMap(std::function<void()> callback) {
    if (!shuffle) {
        // Without the effect the board stays as it is; the booster still ends.
        engine::Log::Error("LevelHandleShuffle: no flip-board effect is set");
        if (callback) callback();
        return;
    }
    // The callback moves into the lambda, and whether it is empty is tested only when the effect
    // calls back.
    shuffle->ShuffleFuntion([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void LevelHandleShuffle::Clear() {
    if (shuffle) shuffle->Clear();
}

} // namespace Vornic
