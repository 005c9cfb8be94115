/*
 * Chains the actions of listAction as delayed calls in one tween sequence, started from step 0 at
 * each enable and killed at disable.
 */
#include "ui/SequenceAppend.h"

#include "engine/core/Ref.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"

void SequenceAppend::OnEnable() { RunFrom(0); }

void SequenceAppend::OnDisable() {
    if (!listAction.empty()) sequence_.Kill();
}

// Replaces the running chain with one that begins at `step`. With delays of 1, 2 and 3, RunFrom(0)
// fires at 1, 3 and 6 s, and RunFrom(1) at 2 and 5 s.
void SequenceAppend::RunFrom(std::size_t step) {
    if (listAction.empty()) return;
    sequence_.Kill();
    sequence_ = engine::DOTween::Sequence();
    engine::Ref<SequenceAppend> self(this);
    for (std::size_t i = step; i < listAction.size(); ++i) {
        sequence_.Append(engine::DOVirtual::DelayedCall(listAction[i].delay, [self, i] {
            // By the time the call fires, the component may be gone or the list shorter.
            if (!self || i >= self->listAction.size()) return;
            DB_ActionTween& action = self->listAction[i];
            action.isCallBack = true;
            action.action.Invoke();
        }));
    }
}

void SequenceAppend::NextStepDelay() {
    for (std::size_t i = 0; i < listAction.size(); ++i) {
        DB_ActionTween& action = listAction[i];
        if (action.isCallBack) continue;
        action.isCallBack = true;
        action.action.Invoke();
        sequence_.Kill();
        RunFrom(i + 1);
        return;
    }
}
