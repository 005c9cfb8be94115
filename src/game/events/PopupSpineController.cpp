/*
 * Plays a popup's entrance and switches to the idle loop when it completes. OnEnable subscribes a
 * listener and keeps its token; OnComplete and OnDestroy drop it through Unsubscribe, which clears
 * the token so that a second call does nothing.
 */
#include "events/PopupSpineController.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"

void PopupSpineController::OnEnable() {
    engine::SkeletonGraphic* skeleton = skeletonGraphic.get();
    if (!skeleton) return;
    // Old tracks and the pose they left are cleared first, or the entrance would start from
    // wherever the idle loop stopped.
    skeleton->AnimationState().ClearTracks();
    skeleton->Skeleton().SetToSetupPose();
    skeleton->AnimationState().SetAnimation(0, animIn, false);
    // Never twice: a popup shown again before its entrance ended keeps one listener.
    Unsubscribe();
    // The listener captures a bare this, so it must be removed before the component dies;
    // OnDestroy sees to that.
    completeToken_ = skeleton->AnimationState().Complete.Subscribe([this](engine::TrackEntry* entry) { OnComplete(entry); });
}

void PopupSpineController::OnComplete(engine::TrackEntry* entry) {
    // Completions of other animations are ignored and leave the listener in place.
    if (!entry || entry->AnimationName() != animIn) return;
    if (engine::SkeletonGraphic* skeleton = skeletonGraphic.get())
        skeleton->AnimationState().SetAnimation(0, animIdle, true);
    Unsubscribe();
}

void PopupSpineController::Unsubscribe() {
    if (completeToken_ == engine::kNoEventToken) return;
    if (engine::SkeletonGraphic* skeleton = skeletonGraphic.get())
        skeleton->AnimationState().Complete.Unsubscribe(completeToken_);
    completeToken_ = engine::kNoEventToken;
}

void PopupSpineController::OnDestroy() { Unsubscribe(); }
