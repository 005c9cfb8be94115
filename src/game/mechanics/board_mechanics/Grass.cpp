#include "mechanics/board_mechanics/Grass.h"

#include <memory>
#include <utility>

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"

void Grass::PlayAnimation(std::string_view name, bool loop, std::function<void()> callback) {
    engine::SkeletonAnimation* skeleton = skel.get();
    std::shared_ptr<engine::TrackEntry> entry;
    if (skeleton && skeleton->valid()) entry = skeleton->AnimationState().SetAnimation(0, name, loop);
    if (!entry) {
        if (callback) callback();
        return;
    }
    if (!callback) return;
    // Only the first completion reports; a looping entry completes again on
    // every pass.
    auto pending = std::make_shared<std::function<void()>>(std::move(callback));
    entry->Complete.Subscribe([pending](engine::TrackEntry*) {
        if (!*pending) return;
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        run();
    });
}

void Grass::PlayCloseAnimation(std::function<void()> callback) { PlayAnimation(closeAnim, false, std::move(callback)); }
