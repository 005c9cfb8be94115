#pragma once
// Carried by every single rope and strand: tears its physics rope where the
// scissors cut it and, a moment later, pulls the rope (or the compound rope
// it belongs to) off the board.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RopeActor;
}

namespace Vornic {

class AbsRope;

class CutRope : public engine::Component {
    COMPONENT(Vornic, CutRope)
public:
    // Seconds from the tear to the pull.
    static constexpr float kPullDelay = 0.2f;

    engine::Ref<engine::RopeActor> rope;
    std::vector<int> listCutPar;

    // Tears at the element (clamped to the rope), then pulls and calls onDone.
    void CutRopeCustom(int elementIndex, AbsRope* hitRope, std::function<void()> onDone);

protected:
    void Start() override;
    void OnDestroy() override;
};

} // namespace Vornic
