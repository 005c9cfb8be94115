/*
 * Runs a countdown bomb on a knot. Initialize arms it and subscribes it to the level's events;
 * from then on UpdateTime moves currentTime and CountTime turns it into the shown number, the red
 * phase and, at zero, Explode. Explode goes through the static SendLose, which reports the lost
 * level and sends a copy of the model flying; an event of that copy's animation ends in
 * ExplodeAction. Pulls and cuts of the knot's ropes stop the countdown through RemoveListener. The
 * static tweenJump is shared by the bombs, so a second one cannot start a lose path during a
 * flight.
 */
#include "mechanics/board_mechanics/BombKnot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/building/CameraManager.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShownColor.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "ui/AnimationListener.h"
#include "ui/UIManager.h"

using Vornic::AbsLevelController;
using Vornic::AbsRope;

void BombKnot::Awake() {
    // The callback is stored in another component, so it holds a Ref and checks it on each message
    // instead of keeping a bare this.
    engine::Ref<BombKnot> self(this);
    if (AnimationListener* listener = animationListener.get())
        listener->GetEvent = [self](const std::string& message) {
            if (BombKnot* bomb = self.get(); bomb && message == "Explode")
                bomb->ExplodeAction(bomb->transform()->position());
        };
}

// The knot and its time are set before CountTime, which shows the first number at once and can
// already enter the red phase when seconds is 5 or less.
void BombKnot::Initialize(float seconds, Vornic::KnotBase* owner) {
    knot = owner;
    totalTime = seconds;
    if (engine::Text* text = txtTime.get()) text->set_color(_colorGreen);
    if (engine::MeshRenderer* renderer = meshRenderer.get(); renderer && owner && !owner->Ropes().empty()) {
        const auto slot = static_cast<std::size_t>(std::max(indexMat, 0));
        if (const AbsRope* first = owner->Ropes().front().get(); first && slot < renderer->materials.size()) {
            // The material is copied before tinting, so other renderers that share it keep their
            // colour. The tint comes from the knot's first rope.
            auto tinted = std::make_shared<engine::Material>(*renderer->materials[slot]);
            tinted->SetColor(engine::kColorProperty, first->RopeColor());
            renderer->materials[slot] = std::move(tinted);
        }
    }
    currentTime = totalTime;
    CountTime();
    RegisterListener();
    count = 0;
    if (!col) col = gameObject()->GetComponentInChildren<engine::Collider>(true);
}

// isRegister makes a repeated Initialize harmless: a second subscription would run the countdown
// twice per frame and overwrite the tokens of the first. The callbacks hold a bare this, so
// RemoveListener has to run before the bomb is gone; OnDestroy sees to that.
void BombKnot::RegisterListener() {
    if (isRegister) return;
    isRegister = true;
    updateToken_ = AbsLevelController::UpdateTime.Subscribe([this](float delta) { UpdateTime(delta); });
    reviveToken_ = AbsLevelController::ReviveTime.Subscribe([this](float seconds) { ResetTime(seconds); });
    cutToken_ = AbsLevelController::cutRopeAction.Subscribe([this](AbsRope* rope) { CheckCutRope(rope); });
    pullToken_ = AbsRope::OnRopePull.Subscribe([this](AbsRope* rope) { CheckRope(rope); });
    pauseToken_ = GameManager::OnPause.Subscribe([this] { OnPause(); });
    resumeToken_ = GameManager::OnResume.Subscribe([this] { OnResume(); });
}

// Defuses the bomb: without UpdateTime the countdown stands still and can no longer reach Explode.
// CheckRope and CheckCutRope call this from inside the very events it unsubscribes from.
void BombKnot::RemoveListener() {
    if (!isRegister) return;
    isRegister = false;
    AbsLevelController::UpdateTime.Unsubscribe(updateToken_);
    AbsLevelController::ReviveTime.Unsubscribe(reviveToken_);
    AbsLevelController::cutRopeAction.Unsubscribe(cutToken_);
    AbsRope::OnRopePull.Unsubscribe(pullToken_);
    GameManager::OnPause.Unsubscribe(pauseToken_);
    GameManager::OnResume.Unsubscribe(resumeToken_);
    updateToken_ = reviveToken_ = cutToken_ = pullToken_ = pauseToken_ = resumeToken_ = engine::kNoEventToken;
}

void BombKnot::UpdateTime(float delta) {
    // delta is added, so the countdown needs a negative one. The clamp keeps the shown number from
    // falling below 0.
    currentTime = std::max(currentTime + delta, 0.0f);
    CountTime();
    // Starts the ticking again after OnPause stopped it, which is why OnResume leaves this source
    // alone.
    if (engine::AudioSource* ticking = audioSource.get(); ticking && !ticking->isPlaying()) ticking->Play();
}

void BombKnot::CountTime() {
    // Rounding up shows 0 only when the time is really over. With 5.2 seconds left the bomb shows
    // 6 and is not yet red; at 5.0 it shows 5 and the red phase begins.
    shown_ = static_cast<int>(std::ceil(currentTime));
    if (shown_ < kRedBelow) {
        if (engine::Text* text = txtTime.get()) text->set_color(_colorRed);
        // The pulse's handle doubles as the flag of the red phase: while it is valid the entry
        // steps below are not repeated on each tick, and the other branch knows it has something
        // to undo.
        if (!tweenScale.valid()) {
            if (engine::Animator* fuse = animatorRope.get()) fuse->Play("Fire");
            if (engine::Transform* dial = clockTF.get())
                tweenScale = engine::DOScale(dial, kPulseScale, kPulseSeconds)
                                 .SetLoops(-1, engine::LoopType::Yoyo)
                                 .SetId(this);
            if (AnimationListener* model = animationListener.get(); model && model->animator)
                model->animator->SetBool("Ready", true);
            if (engine::AudioSource* ticking = audioSource.get()) ticking->clip = mediumClip;
            if (engine::ParticleSystem* notice = fxNotice.get()) {
                notice->gameObject()->SetActive(true);
                notice->Play();
            }
            if (engine::AudioSource* fuseSound = fireAudio.get()) fuseSound->Play();
        }
    } else if (tweenScale.valid()) {
        if (AnimationListener* model = animationListener.get(); model && model->animator)
            model->animator->SetBool("Ready", false);
        tweenScale.Kill();
        // The emptied handle marks the red phase as over, so a later drop below the limit can
        // start it again. The scale is set back by hand because a killed pulse leaves the dial at
        // whatever size it had reached.
        tweenScale = engine::Tweener{};
        if (engine::Transform* dial = clockTF.get()) dial->set_localScale(glm::vec3(1.0f));
        if (engine::AudioSource* ticking = audioSource.get()) ticking->clip = slowClip;
        if (engine::ParticleSystem* notice = fxNotice.get()) notice->gameObject()->SetActive(false);
        if (engine::AudioSource* fuseSound = fireAudio.get()) fuseSound->Stop();
    }
    if (engine::Text* text = txtTime.get()) text->set_text(engine::Format("{0}", shown_));
    // Comes last, so the text already reads 0 when the bomb goes off.
    if (currentTime <= 0.0f) Explode();
}

// The time left tells the two cases apart: above zero the bomb is still counting and restarts from
// totalTime, whatever number of seconds the event carries.
void BombKnot::ResetTime(float /*seconds*/) {
    if (currentTime > 0.0f) {
        if (engine::Animator* fuse = animatorRope.get()) fuse->Play("Recover");
        currentTime = totalTime;
        CountTime();
        return;
    }
    // The bomb went off: its ropes leave the board (a rope of several strands once).
    Vornic::KnotBase* owner = knot.get();
    if (!owner) return;
    // Works on a copy of the list, so the loop stays valid even if a disappearing rope changes the
    // knot's own list.
    const std::vector<engine::Ref<AbsRope>> ropes = owner->Ropes();
    for (const engine::Ref<AbsRope>& ref : ropes) {
        AbsRope* rope = ref.get();
        if (!rope) continue;
        if (AbsRope* whole = rope->ParentRope()) {
            whole->Disappear();
            break;
        }
        rope->Disappear();
    }
}

void BombKnot::CheckRope(AbsRope* rope) {
    Vornic::KnotBase* owner = knot.get();
    if (!owner || !rope) return;
    const auto& ropes = owner->Ropes();
    if (std::none_of(ropes.begin(), ropes.end(), [rope](const engine::Ref<AbsRope>& r) { return r.get() == rope; }))
        return;
    // Pulls of other knots' ropes were turned away above. With three ropes on the knot, the first
    // two pulls leave count at 1 and 2, and the third reaches 3 and defuses the bomb.
    if (++count >= static_cast<int>(ropes.size())) RemoveListener();
}

void BombKnot::CheckCutRope(AbsRope* rope) {
    Vornic::KnotBase* owner = knot.get();
    // The null check matters for the comparison below: a null rope would equal the null
    // ParentRope() of a rope without a parent and defuse the bomb.
    if (!owner || !rope) return;
    for (const engine::Ref<AbsRope>& ref : owner->Ropes()) {
        AbsRope* own = ref.get();
        // The event may name a strand of the knot or the whole rope that the strand belongs to;
        // either match is enough.
        if (own && (own == rope || own->ParentRope() == rope)) {
            RemoveListener();
            return;
        }
    }
}

void BombKnot::OnPause() {
    if (engine::AudioSource* ticking = audioSource.get()) ticking->Stop();
    if (engine::Animator* fuse = animatorRope.get()) fuse->speed = 0.0f;
    // The fuse sound is muted, not stopped, so OnResume only has to raise the volume again. In the
    // same way the fuse animation is frozen by speed and goes on from the same pose.
    if (engine::AudioSource* fuseSound = fireAudio.get()) fuseSound->volume = 0.0f;
}

void BombKnot::OnResume() {
    if (engine::Animator* fuse = animatorRope.get()) fuse->speed = 1.0f;
    if (engine::AudioSource* fuseSound = fireAudio.get()) fuseSound->volume = 1.0f;
}

void BombKnot::Explode() {
    if (AnimationListener* model = animationListener.get(); model && model->animator)
        model->animator->SetBool("Ready", false);
    if (engine::AudioSource* fuseSound = fireAudio.get()) fuseSound->Stop();
    Vornic::KnotBase* owner = knot.get();
    // A knot that is gone still lets the lose path run, just without a controller to report to.
    SendLose(owner ? owner->LevelController() : nullptr, this);
    if (tweenScale.valid()) {
        tweenScale.Kill();
        tweenScale = engine::Tweener{};
        OnPause();
    }
    if (engine::ParticleSystem* notice = fxNotice.get()) notice->gameObject()->SetActive(false);
}

void BombKnot::SendLose(AbsLevelController* controller, BombKnot* bomb) {
    // The lock is held until StartFlight has set tweenJump, so the check and the start of the
    // flight count as one step.
    std::lock_guard<std::mutex> guard(lockObj);
    if (tweenJump.valid() || !bomb) return;

    UIManager* ui = UIManager::Instance();
    auto showBlocker = [](UIManager* manager, bool shown) {
        engine::GameObject* blocker = manager ? manager->blockerUI.get() : nullptr;
        if (!blocker) return;
        blocker->SetActive(shown);
        if (auto* image = blocker->GetComponent<engine::Image>()) image->set_enabled(shown);
    };
    showBlocker(ui, true);
    if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->ActiveBlackPanel(true);
    if (Vornic::CameraManager* cameras = Vornic::CameraManager::Instance()) cameras->ActiveActionCamera(true);

    GameManager::Instance()->Pause();
    if (controller) controller->OnFinishLevel(false, "bomb_knot", kLoseDelay, ELoseBy::BOMB);

    engine::Ref<UIManager> manager(ui);
    // Both delayed calls carry the UI manager's id, not the bomb's, so the Kill(this) in OnDestroy
    // does not cancel them and the panel, camera and blocker are still switched back. Screen and
    // camera are looked up anew when the call fires, 3 seconds later.
    engine::DOVirtual::DelayedCall(kPanelSeconds, [] {
        if (UIIngameScreen* screen = UIIngameScreen::Current()) screen->ActiveBlackPanel(false);
        if (Vornic::CameraManager* cameras = Vornic::CameraManager::Instance()) cameras->ActiveActionCamera(false);
    }).SetId(ui);
    engine::DOVirtual::DelayedCall(kLoseDelay, [manager, showBlocker] { showBlocker(manager.get(), false); })
        .SetId(ui);

    bomb->StartFlight();
}

void BombKnot::StartFlight() {
    // Without a template there is no flight, and so no explosion at its end; SendLose has reported
    // the loss by then.
    if (!modelTemplate.build) return;
    engine::GameObject* copy = engine::Instantiate(modelTemplate, transform());
    if (!copy) return;
    if (auto* model = copy->GetComponent<BombModel>()) {
        if (model->modelText) model->modelText->SetActive(false);
        if (model->fireAudio) model->fireAudio->Play();
    }
    MoveToLayer(copy, kActionLayer);

    const glm::vec3 start = copy->transform()->position();
    const glm::vec3 at = transform()->position();
    // The control point lies across the board's centre from the bomb, which bends the path inward.
    // A bomb at x -2, z 3 gets (1, 4, -1).
    const glm::vec3 control(at.x < 0.0f ? 1.0f : -1.0f, kFlightControlHeight, at.z < 0.0f ? 1.0f : -1.0f);
    std::vector<glm::vec3> path;
    path.reserve(kFlightPoints);
    for (int k = 1; k <= kFlightPoints; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(kFlightPoints);
        const float u = 1.0f - t;
        // A quadratic Bezier curve. From (-2, 0, 3) with control (1, 4, -1), the point at t 0.5 is
        // (0, 3.25, 0.25). k starts at 1 because the copy already stands at the start; k 50 gives
        // exactly kFlightEnd.
        path.push_back(u * u * start + 2.0f * u * t * control + t * t * kFlightEnd);
    }
    engine::Ref<BombKnot> self(this);
    engine::Ref<engine::GameObject> flying(copy);
    tweenJump = engine::DOPath(copy->transform(), std::move(path), kFlightSeconds)
                    .SetId(this)
                    .OnKill([] { tweenJump = engine::Tweener{}; })
                    .OnComplete([self, flying] {
                        engine::GameObject* object = flying.get();
                        if (!object) return;
                        auto* listener = object->GetComponentInChildren<AnimationListener>(true);
                        if (!listener) return;
                        // Set before the Explode state is played, so its message finds the
                        // handler. If the bomb is gone by then, the copy is still hidden, but
                        // without effect or shake.
                        listener->GetEvent = [self, flying](const std::string& message) {
                            engine::GameObject* shown = flying.get();
                            if (message != "Explode" || !shown) return;
                            if (BombKnot* bomb = self.get()) {
                                bomb->ExplodeAction(shown->transform()->position());
                                if (engine::AudioSource* fuseSound = bomb->fireAudio.get()) fuseSound->Stop();
                            }
                            shown->SetActive(false);
                        };
                        if (listener->animator) listener->animator->Play("Explode");
                    });
}

void BombKnot::ExplodeAction(const glm::vec3& position) {
    if (AudioManager* audio = AudioManager::Instance()) {
        if (bombClip) audio->PlayOneShot(bombClip);
        audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Waring);
    }
    if (Vornic::CameraManager* cameras = Vornic::CameraManager::Instance())
        cameras->ShakeCamera(kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
    if (!fxBomb.build) return;
    // Created without a parent, so the effect does not hang on the bomb or on the flying copy,
    // which is switched off right after.
    engine::GameObject* fx = engine::Instantiate(fxBomb, nullptr);
    if (!fx) return;
    MoveToLayer(fx, kActionLayer);
    fx->transform()->set_position(position + glm::vec3(0.0f, 1.0f, 0.0f));
    fx->SetActive(true);
    if (auto* effect = fx->GetComponentInChildren<engine::ParticleSystem>(true)) effect->Play();
}

// Sets the layer on the object and, by recursion, on its whole subtree.
void BombKnot::MoveToLayer(engine::GameObject* object, int layer) {
    object->set_layer(layer);
    for (const auto& child : object->children()) MoveToLayer(child.get(), layer);
}

void BombKnot::OnDestroy() {
    RemoveListener();
    if (AnimationListener* listener = animationListener.get()) listener->GetEvent = nullptr;
    // Ends the pulse and the flight, which both carry this bomb's id.
    engine::DOTween::Kill(this);
}
