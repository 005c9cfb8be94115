#include "mechanics/boosters/Scissors.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/controllers/AbsLevelController.h"
#include "core/BezierCurve.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "ui/EffectLooks.h"

namespace Vornic {

namespace {

// A tangent shorter than this (world units) keeps the scissors' turn.
constexpr float kMinTangent = 1e-5f;
// The step along the path used to read its direction.
constexpr float kTangentStep = 0.01f;

// The paths start off the board's sides (world units) and bend through a
// point above the board's top edge.
constexpr float kPathSideX = 12.0f;
constexpr float kPathStartZ = -8.0f;
constexpr float kPathBendZ = 6.0f;
constexpr float kFlightHeight = 1.0f;
// Seconds of the model's animations.
constexpr float kOpenSeconds = 0.3f;
constexpr float kCutSeconds = 0.2f;
// The model lies flat on the board, drawn over the ropes. Its drawing is a
// square this share of the scissors' scale wide: 1.6 board units at the
// start of the flight (scale 20), 0.8 at its end (scale 10), about a knot.
constexpr int kScissorsSortingOrder = 50;
constexpr float kModelSize = 0.08f;

BezierCurve* BuildPath(engine::Transform* parent, const char* name, float side) {
    auto* path = engine::GameObject::Create(name, parent)->AddComponent<BezierCurve>();
    path->start = glm::vec3(side * kPathSideX, kFlightHeight, kPathStartZ);
    path->control = glm::vec3(side * kPathSideX * 0.5f, kFlightHeight, kPathBendZ);
    path->end = glm::vec3(0.0f, kFlightHeight, 0.0f);
    return path;
}

} // namespace

Scissors* Scissors::Build(engine::Transform* parent) {
    engine::GameObject* root = engine::GameObject::Create("Scissors", parent);
    // The model is shown at its own scale of one, inside the scissors'
    // flight scale; its drawing, a child, gives it its size on the board.
    engine::GameObject* model = engine::GameObject::Create("Model", root->transform());
    engine::GameObject* drawing = engine::GameObject::Create("Drawing", model->transform());
    drawing->transform()->set_localEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
    drawing->transform()->set_localScale(glm::vec3(kModelSize));
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "scissors";
    sprite->color = glm::vec4(0.85f, 0.85f, 0.9f, 1.0f);
    sprite->sortingOrder = kScissorsSortingOrder;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Scissors";
    controller->clips.push_back(engine::AnimationClip{kOpen, kOpenSeconds, false, {}});
    controller->states.push_back({kOpen, 0, 1.0f});
    controller->clips.push_back(engine::AnimationClip{kCut, kCutSeconds, false, {}});
    controller->states.push_back({kCut, 1, 1.0f});
    auto* animator = model->AddComponent<engine::Animator>();
    animator->set_runtimeAnimatorController(controller);
    engine::GameObject* fx = engine::GameObject::Create("CutVFX", parent);
    auto* scissors = root->AddComponent<Scissors>();
    scissors->animator = animator;
    scissors->cutVFX = fx->AddComponent<engine::ParticleSystem>();
    EffectLooks::BoardSparkle(*scissors->cutVFX.get(), EffectLooks::kStar, false);
    // Taps on the left half come in from the right, and the other way round.
    scissors->rightPath = BuildPath(parent, "ScissorsPathRight", 1.0f);
    scissors->leftPath = BuildPath(parent, "ScissorsPathLeft", -1.0f);
    scissors->audioClip = "SFX_Booster_Scissors";
    model->SetActive(false);
    return scissors;
}

void Scissors::Awake() {
    ShowModel(false);
    engine::Ref<Scissors> self(this);
    clearedToken_ = AbsLevelController::OnLevelCleared.Subscribe([self](AbsLevelController*) {
        if (Scissors* scissors = self.get()) scissors->Stop();
    });
}

void Scissors::OnDestroy() {
    AbsLevelController::OnLevelCleared.Unsubscribe(clearedToken_);
    clearedToken_ = engine::kNoEventToken;
    engine::DOTween::Kill(this);
    if (engine::Animator* model = animator.get()) engine::DOTween::Kill(model->transform());
}

void Scissors::ShowModel(bool shown) {
    if (engine::Animator* model = animator.get()) model->gameObject()->SetActive(shown);
}

void Scissors::Follow(const glm::vec3& target, float time, std::function<void()> onDone) {
    BezierCurve* path = target.x <= 0.0f ? rightPath.get() : leftPath.get();
    lastPath_ = path;
    if (engine::ParticleSystem* fx = cutVFX.get()) fx->transform()->set_position(target);
    if (engine::Animator* model = animator.get()) {
        engine::DOTween::Kill(model->transform());
        model->gameObject()->SetActive(true);
        model->transform()->set_localScale(glm::vec3(1.0f));
    }
    engine::DOTween::Kill(this);
    transform()->set_localScale(glm::vec3(kFlightStartScale));
    isOpen_ = false;
    isCut_ = false;
    timeMove_ = 0.0f;
    time_ = time;
    // The scene's path keeps its moved end; the flight follows its own copy.
    if (path) {
        path->end = target;
        pathStart_ = path->start;
        pathControl_ = path->control;
    } else {
        pathStart_ = pathControl_ = transform()->position();
    }
    pathEnd_ = target;
    onDone_ = std::move(onDone);
    flying_ = true;
}

void Scissors::Stop() {
    if (!flying_ && !onDone_) return;
    flying_ = false;
    onDone_ = nullptr;
    engine::DOTween::Kill(this);
    ShowModel(false);
}

void Scissors::FixedUpdate() {
    if (!flying_) return;
    engine::DOScale(transform(), kFlightEndScale, kShrinkShare * time_).SetEase(engine::Ease::Linear).SetId(this);
    const float step = time_ > 0.0f ? engine::Time::fixedDeltaTime() / time_ : kMaxProgress;
    timeMove_ = std::clamp(timeMove_ + step, 0.0f, kMaxProgress);
    if (!isOpen_ && (timeMove_ > kOpenAt || timeMove_ >= kMaxProgress)) {
        isOpen_ = true;
        if (engine::Animator* model = animator.get()) model->Play(kOpen);
    }
    if (!isCut_ && timeMove_ > kCutAt) Cut();

    const glm::vec3 point = BezierCurve::CalculateQuadraticBezierPoint(timeMove_, pathStart_, pathControl_, pathEnd_);
    transform()->set_position(point);
    const float ahead = std::min(timeMove_ + kTangentStep, 1.0f);
    const float behind = std::max(ahead - 2.0f * kTangentStep, 0.0f);
    const glm::vec3 tangent = BezierCurve::CalculateQuadraticBezierPoint(ahead, pathStart_, pathControl_, pathEnd_) -
                              BezierCurve::CalculateQuadraticBezierPoint(behind, pathStart_, pathControl_, pathEnd_);
    if (glm::length(tangent) > kMinTangent)
        transform()->set_rotation(glm::quatLookAt(glm::normalize(tangent), glm::vec3(0.0f, 1.0f, 0.0f)));

    if (timeMove_ >= kMaxProgress) {
        flying_ = false;
        std::function<void()> done = std::move(onDone_);
        onDone_ = nullptr;
        if (done) done();
    }
}

void Scissors::Cut() {
    isCut_ = true;
    if (!audioClip.empty())
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(audioClip, 1.0f, 1.0f, 0.0f);
    if (engine::ParticleSystem* fx = cutVFX.get()) fx->Play();
    engine::Animator* model = animator.get();
    if (!model) return;
    model->Play(kCut);
    engine::Ref<engine::GameObject> modelObject(model->gameObject());
    engine::DOScale(model->transform(), kModelCutScale, kModelCutSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([modelObject] {
            if (engine::GameObject* go = modelObject.get()) go->SetActive(false);
        });
}

} // namespace Vornic
