#pragma once
// Turns the named user events of a skeletal UI graphic (a chest's "open",
// a clock's "Unlock") into the calls set up for them, row by row.

#include <vector>

#include "engine/anim/SkeletonEvent.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/SpineEventHolder.h"

class SpineEventTrigger : public engine::Component {
    COMPONENT(, SpineEventTrigger)
public:
    std::vector<::SpineEventHolder> SpineEventHolder;

protected:
    void Awake() override;

private:
    void OnEvent(const engine::SkeletonEvent& event);

    engine::Ref<engine::SkeletonGraphic> skeleton_;
};
