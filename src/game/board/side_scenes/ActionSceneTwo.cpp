/*
 * Passes updates, pulls and losses on to its groups, skipping null ones, and keeps a rope list of
 * its own besides.
 */
#include "board/side_scenes/ActionSceneTwo.h"

namespace Vornic {

void ActionSceneTwo::OnUpdate(AbsLevelController* controller) {
    for (const auto& group : groupActorScenes)
        if (group) group->UpdateLogic(controller);
}

void ActionSceneTwo::OnPullRope(AbsRope* rope) {
    if (!rope) return;
    // The groups and the scene's own list are searched independently, so one pull can remove
    // entries from several.
    for (const auto& group : groupActorScenes)
        if (group) group->RemoveRope(rope);
    RemoveRope(listRope, *rope);
}

void ActionSceneTwo::OnFinishLevel(bool won, std::function<void()> complete) {
    if (!won)
        for (const auto& group : groupActorScenes)
            if (group) group->OnLose();
    After(this, kCompleteDelay, complete ? std::move(complete) : [] {});
}

} // namespace Vornic
