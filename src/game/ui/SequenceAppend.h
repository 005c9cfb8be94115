#pragma once
// A timed chain of actions set up on a screen: when shown, each step runs
// `delay` seconds after the one before. NextStepDelay lets a button skip the
// wait of the next pending step.

#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"
#include "ui/DB_ActionTween.h"

class SequenceAppend : public engine::Component {
    COMPONENT(, SequenceAppend)
public:
    std::vector<DB_ActionTween> listAction;

    // Runs the first step not yet run at once and goes on with the timed
    // chain from the step after it.
    void NextStepDelay();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RunFrom(std::size_t step);

    engine::Sequence sequence_;
};
