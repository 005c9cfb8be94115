/*
 * The tear happens at once, the pull in a delayed call that carries this component's id, so
 * destroying the component in between cancels both the pull and onDone.
 */
#include "mechanics/boosters/CutRope.h"

#include <algorithm>
#include <utility>

#include "board/ropes/AbsRope.h"
#include "engine/rope/RopeActor.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"

namespace Vornic {

void CutRope::Start() {
    if (!rope) rope = GetComponent<engine::RopeActor>();
}

void CutRope::OnDestroy() { engine::DOTween::Kill(this); }

void CutRope::CutRopeCustom(int elementIndex, AbsRope* hitRope, std::function<void()> onDone) {
    if (!rope) rope = GetComponent<engine::RopeActor>();
    if (engine::RopeActor* actor = rope.get()) {
        const int count = static_cast<int>(actor->elements().size());
        // With 10 elements an index of 12 tears element 9. An empty rope is skipped, since the
        // upper bound would be -1, below the lower one.
        if (count > 0) actor->Tear(std::clamp(elementIndex, 0, count - 1));
    }
    engine::Ref<AbsRope> target(hitRope);
    engine::Ref<CutRope> self(this);
    engine::DOVirtual::DelayedCall(kPullDelay, [target, self, onDone = std::move(onDone)] {
        if (AbsRope* cut = target.get()) {
            if (AbsRope* parent = cut->ParentRope())
                parent->PullBack();
            else
                cut->PullBack();
        }
        if (CutRope* cutter = self.get()) cutter->listCutPar.clear();
        if (onDone) onDone();
    }).SetId(this);
}

} // namespace Vornic
