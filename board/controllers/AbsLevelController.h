#pragma once
// The base of every mode's level controller: it keeps the level's holes in
// build order and the board's origin, and finds the hole a rope end, a
// column or a knot starts on.

#include <vector>

#include <glm/vec3.hpp>

#include "board/building/PinPoint.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "engine/rope/RopeSolver.h"

namespace Vornic {

class AbsLevelController : public engine::Component {
    COMPONENT(Vornic, AbsLevelController)
public:
    // How far from a position a hole may lie on X and on Z to be found there
    // (board units, bound included); height does not count.
    static constexpr float kPointTolerance = 0.2f;

    // The board's origin: hole positions handed to GetPoint are relative to it.
    engine::Ref<engine::Transform> RootPosition;
    // Every hole of the level in build order (filled by the board builder).
    std::vector<engine::Ref<PinPoint>> listPoint;
    // The level's rope solver (at the origin; the board's holders sit under it).
    engine::Ref<engine::RopeSolver> ropeSolver;
    // While set, touch input and free-rope detection are suspended.
    bool IsBlockAction = false;
    // Rope numbers in the order their pull-outs began.
    std::vector<int> listRopeSequence;

    // True before and false after a flip-board shuffle.
    static inline engine::Event<bool> OnShuffle;

    // Records a rope whose pull-out begins (each rope once).
    virtual void AddRopeSequence(int index);

    // The first hole of the list whose position relative to RootPosition
    // lies within kPointTolerance of the position on X and on Z; null when
    // none does.
    PinPoint* GetPoint(const glm::vec3& position) const;

protected:
    AbsLevelController() = default;
};

} // namespace Vornic
