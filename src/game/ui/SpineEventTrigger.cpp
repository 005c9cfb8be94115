/*
 * Subscribes to the skeleton's animation events at Awake and runs the rows whose name matches each
 * event.
 */
#include "ui/SpineEventTrigger.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void SpineEventTrigger::Awake() {
    skeleton_ = GetComponent<engine::SkeletonGraphic>();
    if (!skeleton_) {
        engine::Log::Warning("SpineEventTrigger: no skeleton graphic on " + name());
        return;
    }
    // The skeleton may raise events after this component is gone, hence the Ref check.
    engine::Ref<SpineEventTrigger> self(this);
    skeleton_->AnimationState().Event.Subscribe([self](engine::TrackEntry*, const engine::SkeletonEvent& event) {
        if (self) self->OnEvent(event);
    });
}

void SpineEventTrigger::OnEvent(const engine::SkeletonEvent& event) {
    // There is no break after a match: rows sharing a name all run, in list order, and an
    // unmatched name does nothing.
    for (const auto& row : SpineEventHolder)
        if (row.eventName == event.name) row.callbacks.Invoke();
}
