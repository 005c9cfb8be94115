#pragma once
// The base of a controller's shuffle part, which hands the flip-board
// booster's request to the flip-board effect and reports when it is done.

#include <functional>

#include "board/controllers/ILevelControllerComponent.h"
#include "engine/core/Component.h"

namespace Vornic {

class AbsLevelHandleShuffle : public engine::Component, public ILevelControllerComponent {
    COMPONENT(Vornic, AbsLevelHandleShuffle)
public:
    void Dispose() override {}
    // Shuffles the board and calls callback once the shuffle has finished.
    virtual void ShuffleMap(std::function<void()> callback) = 0;

protected:
    AbsLevelHandleShuffle() = default;
};

} // namespace Vornic
