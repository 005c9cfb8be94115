#pragma once
// The controller's shuffle part: hands the flip-board booster's request to
// the flip-board effect and reports back when the effect is done.

#include <functional>

#include "board/controllers/AbsLevelHandleShuffle.h"
#include "engine/core/Ref.h"
#include "mechanics/boosters/Shuffle.h"

namespace Vornic {

class AbsLevelController;

class LevelHandleShuffle : public AbsLevelHandleShuffle {
    COMPONENT(Vornic, LevelHandleShuffle)
public:
    // The flip-board effect (set in the scene).
    engine::Ref<::Shuffle> shuffle;
    engine::Ref<AbsLevelController> levelController;

    void Initialized(AbsLevelController* controller) override;
    // Hands the controller to the flip-board effect.
    void Setup() override;
    void ShuffleMap(std::function<void()> callback) override;
    void Clear() override;
};

} // namespace Vornic
