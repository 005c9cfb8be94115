/*
 * Builds a tinted copy of each board rope when a level loads and keeps it in listRopeInfo under
 * the rope's index. Pulls look the copy up by that index, so they find something only once the
 * list has been filled. Both outcomes of the level report through completeLater, directly on a
 * loss and after the run on a win.
 */
#include "board/side_scenes/ActionSceneOne.h"

#include "board/building/CameraManager.h"
#include "board/controllers/AbsLevelController.h"
#include "board/ropes/AbsRope.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/tween/Shortcuts.h"

namespace Vornic {

void ActionSceneOne::OnLoadLevel(AbsLevelController* controller) {
    // Copies from an earlier load go first, or the new strip would stand on top of the old one.
    for (const RopeInfo& info : listRopeInfo)
        if (info.rope) engine::Object::Destroy(info.rope->gameObject());
    listRopeInfo.clear();
    if (CameraManager* cameras = CameraManager::Instance()) {
        cameras->SetOffset(kCameraOffset);
        cameras->SetFOV(cameras->FOV() * kFovScale);
    }
    if (characterComplete) characterComplete->SetActive(false);
    if (AnimationHandle* character = animationHandle.get()) {
        character->gameObject()->SetActive(true);
        character->transform()->set_localPosition(kCharacterPosition);
        character->PlayAnimation("Idle", 0.0f, 0, true);
    }
    if (!controller) return;
    float x = kRopeFirstX;
    float lean = 1.0f;
    for (const engine::Ref<AbsRope>& ref : controller->listRope) {
        AbsRope* rope = ref.get();
        // Null ropes and failed copies are skipped before x and lean move on, so they leave no gap
        // in the strip.
        if (!rope) continue;
        RopeOnScene* copy = engine::Instantiate<RopeOnScene>(ropeOnSceneTemplate, transform());
        if (!copy) continue;
        listRopeInfo.push_back({rope->Index(), copy});
        copy->gameObject()->SetActive(true);
        copy->SetColor(rope->RopeColor());
        engine::Ref<RopeOnScene> sway(copy);
        const float offset = engine::Random::Range(0.0f, kIdleStartMax);
        // The random delay of up to 0.2 seconds keeps the copies from swaying in step.
        After(copy, engine::Random::Range(0.0f, kIdleStartMax), [sway, offset] {
            if (sway) sway->PlayAnimation("RopeIdle", offset);
        });
        copy->transform()->set_localPosition(glm::vec3(x, kRopeY, 0.0f));
        copy->transform()->set_localEulerAngles(glm::vec3(0.0f, 0.0f, lean * engine::Random::Range(kLeanMin, kLeanMax)));
        lean = -lean;
        // The strip has 14 places: x = 7 gives 8, but x = 8 would give 9 and returns to -5, so a
        // 15th rope shares the first place.
        x = NextRopeX(x);
    }
}

void ActionSceneOne::OnUpdate(AbsLevelController* controller) {
    if (controller && animationHandle && controller->LevelTimer <= kHurrySeconds)
        animationHandle->PlayAnimation("superbuondai", 0.0f, 0, true);
}

void ActionSceneOne::OnPullRope(AbsRope* rope) {
    if (rope) RemoveRope(listRopeInfo, *rope);
}

void ActionSceneOne::OnFinishLevel(bool won, std::function<void()> complete) {
    AnimationHandle* character = animationHandle.get();
    engine::Ref<ActionSceneOne> self(this);
    auto completeLater = [self, complete] {
        // Calling an empty std::function throws, so an empty complete is replaced by a lambda that
        // does nothing.
        if (self) After(self.get(), kCompleteDelay, complete ? complete : [] {});
    };
    if (!won) {
        QueueLose(character, "Lose", "Idle_Lose");
        completeLater();
        return;
    }
    // With nobody to run or nowhere to run to, the win is still reported, after 1 second instead
    // of about 2.
    if (!character || !target) {
        completeLater();
        return;
    }
    character->PlayAnimation("Run", 0.0f, 0, true);
    engine::Ref<AnimationHandle> runner(character);
    engine::DOMove(character->transform(), target->position(), kRunSeconds)
        .SetEase(engine::Ease::Linear)
        .SetId(this)
        .OnComplete([self, runner, completeLater] {
            if (!self) return;
            if (self->characterComplete) self->characterComplete->SetActive(true);
            if (runner) runner->gameObject()->SetActive(false);
            AudioManager::Instance()->PlayOneShot(std::string_view("Flush"));
            completeLater();
        });
}

} // namespace Vornic
