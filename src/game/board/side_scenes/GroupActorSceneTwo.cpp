/*
 * Tracks a group's remaining ropes and plays its ending when they run out. Initialize resets the
 * state, AddRope fills ropeInfos and lays the copies out, and RemoveRope takes entries away and
 * calls CheckComplete after each removal. While isActive is false, pulls, countdown updates and
 * losses are ignored.
 */
#include "board/side_scenes/GroupActorSceneTwo.h"

#include <algorithm>

#include "board/controllers/AbsLevelController.h"
#include "board/ropes/AbsRope.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/tween/Shortcuts.h"

namespace Vornic {

void GroupActorSceneTwo::Initialize() {
    ropeInfos.clear();
    // These counters decide where the next rope goes, so they must start over together with the
    // list.
    yPos = 0.0f;
    side = 1;
    rotSide = 1;
    added_ = 0;
    isComplete = false;
    if (completeCharacter) completeCharacter->SetActive(false);
    if (anchorDoor) anchorDoor->set_localScale(glm::vec3(1.0f));
    if (character) character->PlayAnimation("Idle", 0.0f, 0, true);
}

void GroupActorSceneTwo::SetActive(bool on) {
    isActive = on;
    gameObject()->SetActive(on);
}

void GroupActorSceneTwo::AddRope(const RopeInfo& entry) {
    ropeInfos.push_back(entry);
    if (RopeOnScene* copy = entry.rope.get()) {
        engine::Transform* t = copy->transform();
        if (ropeHolder) t->SetParent(ropeHolder.get(), false);
        t->set_localScale(glm::vec3(1.0f));
        // Rows alternate around the centre: ropes 1 and 2 sit at 0, 3 and 4 at -1.5, 5 and 6 at
        // 1.5, 7 and 8 at -3.
        t->set_localPosition(glm::vec3(0.0f, yPos * static_cast<float>(side), 0.0f));
        // The first rope gets 110 to 115 degrees, the second 65 to 70, and so on by turns.
        const float lean = engine::Random::Range(kLeanMin, kLeanMax) * static_cast<float>(rotSide) + kUpright;
        t->set_localEulerAngles(glm::vec3(0.0f, 0.0f, lean));
    }
    rotSide = -rotSide;
    if (++added_ % 2 == 0) {
        // The distance grows only on leaving the positive side, so the negative row that follows
        // and the next positive row share it.
        if (side == 1) yPos += kRowStep;
        side = -side;
    }
}

bool GroupActorSceneTwo::RemoveRope(AbsRope* rope) {
    if (!isActive || !rope) return false;
    const int index = rope->Index();
    auto found = std::find_if(ropeInfos.begin(), ropeInfos.end(),
                              [index](const RopeInfo& info) { return info.index == index; });
    if (found == ropeInfos.end()) return false;
    ropeInfos.erase(found);
    CheckComplete();
    return true;
}

void GroupActorSceneTwo::CheckComplete() {
    // isComplete keeps the door and the run from being started twice.
    if (!ropeInfos.empty() || isComplete) return;
    isComplete = true;
    // Going from 1 to -1 in x mirrors the door about its anchor. It moves from 0.5 to 1 second,
    // and the run follows from 1 to 1.5.
    if (anchorDoor)
        engine::DOScale(anchorDoor.get(), glm::vec3(-1.0f, 1.0f, 1.0f), kDoorSeconds).SetDelay(kDoorDelay).SetId(this);
    AnimationHandle* runner = character.get();
    if (!runner || !targetToilet) return;
    engine::Ref<GroupActorSceneTwo> self(this);
    engine::Ref<AnimationHandle> runnerRef(runner);
    engine::DOMove(runner->transform(), targetToilet->position(), kRunSeconds)
        .SetDelay(kRunDelay)
        .SetId(this)
        .OnStart([runnerRef] {
            if (runnerRef) runnerRef->PlayAnimation("Run", 0.0f, 0, true);
        })
        .OnComplete([self, runnerRef] {
            if (!self) return;
            AudioManager::Instance()->PlayOneShot(std::string_view("Flush"));
            if (runnerRef) runnerRef->gameObject()->SetActive(false);
            if (self->completeCharacter) self->completeCharacter->SetActive(true);
        });
}

void GroupActorSceneTwo::UpdateLogic(AbsLevelController* controller) {
    if (isActive && controller && character && controller->LevelTimer <= ActionScene::kHurrySeconds)
        character->PlayAnimation(maxPee, 0.0f, 0, true);
}

void GroupActorSceneTwo::OnLose() {
    if (isActive && !isComplete) ActionScene::QueueLose(character.get(), lose, idleLose);
}

} // namespace Vornic
