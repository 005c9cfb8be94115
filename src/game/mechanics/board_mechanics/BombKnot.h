#pragma once
// The bomb on a knot: a countdown in seconds that runs with the level time.
// Below six seconds it turns red, its dial pulses and its fuse burns; at
// zero it flies up over the board, explodes and the level is lost by bomb
// unless the player revives. Pulling every rope of its knot, or cutting one,
// defuses it. While shown it replaces the pin model, and ropes bump into its
// collider.

#include <memory>
#include <mutex>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "board/building/CameraManager.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweener.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Text;
class Transform;
} // namespace engine

namespace Vornic {
class AbsLevelController;
class AbsRope;
class KnotBase;
} // namespace Vornic

class AnimationListener;

// The animated model of a bomb: its countdown text object, its fuse and the
// fuse's sound.
class BombModel : public engine::Component {
    COMPONENT(, BombModel)
public:
    engine::Ref<engine::GameObject> modelText;
    engine::Ref<engine::GameObject> modelRope;
    engine::Ref<engine::AudioSource> fireAudio;
};

class BombKnot : public engine::Component {
    COMPONENT(, BombKnot)
public:
    // The shown number turns red and the fuse burns below this many seconds.
    static constexpr int kRedBelow = 6;
    // The dial pulses to this scale and back, each way in kPulseSeconds.
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.5f;
    // The lose path: the loss is shown after kLoseDelay seconds; the black
    // panel and the action camera go off after kPanelSeconds.
    static constexpr float kLoseDelay = 4.0f;
    static constexpr float kPanelSeconds = 3.0f;
    // The flight of an exploding bomb: kFlightPoints points of a curve to
    // kFlightEnd (world), over kFlightSeconds, through a control point
    // kFlightControlHeight high.
    static constexpr int kFlightPoints = 50;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr glm::vec3 kFlightEnd{0.0f, 5.0f, 0.0f};
    static constexpr float kFlightControlHeight = 4.0f;
    // The layer the flying bomb and its explosion are drawn on.
    static constexpr int kActionLayer = Vornic::CameraManager::kActionLayer;
    // The camera shake of an explosion.
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeStrength = 0.2f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 40.0f;

    // Template values.
    engine::Ref<engine::Text> txtTime;
    float currentTime = 0.0f;
    float totalTime = 0.0f;
    bool isRegister = false;
    engine::Ref<Vornic::KnotBase> knot;
    int count = 0;
    engine::Ref<AnimationListener> animationListener;
    // The template of the animated model, copied for the flight.
    engine::Prefab modelTemplate;
    engine::Ref<engine::Animator> animatorRope;
    std::shared_ptr<const engine::AudioClip> bombClip;
    std::shared_ptr<const engine::AudioClip> slowClip;
    std::shared_ptr<const engine::AudioClip> mediumClip;
    engine::Prefab fxBomb;
    engine::Ref<engine::ParticleSystem> fxNotice;
    engine::Ref<engine::Transform> clockTF;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> fireAudio;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    int indexMat = 0;
    glm::vec4 _colorGreen{0.2f, 0.85f, 0.3f, 1.0f};
    glm::vec4 _colorRed{0.95f, 0.15f, 0.12f, 1.0f};
    engine::Tweener tweenScale;
    // The bomb model's collider (among its children).
    engine::Ref<engine::Collider> col;

    // Guards the check of the flight below.
    static inline std::mutex lockObj;
    // The flight of the bomb going off; while it runs no other bomb starts a lose path.
    static inline engine::Tweener tweenJump;

    // Arms the bomb on the knot with `seconds` on its countdown.
    void Initialize(float seconds, Vornic::KnotBase* owner);
    void RegisterListener();
    void RemoveListener();
    // One countdown step (minus the frame time).
    void UpdateTime(float delta);
    void CountTime();
    // On a revive: a counting bomb starts again from its full time; one that
    // went off takes its ropes off the board.
    void ResetTime(float seconds);
    void CheckRope(Vornic::AbsRope* rope);
    void CheckCutRope(Vornic::AbsRope* rope);
    void OnPause();
    void OnResume();
    void Explode();
    static void SendLose(Vornic::AbsLevelController* controller, BombKnot* bomb);
    void ExplodeAction(const glm::vec3& position);

    // The number the bomb shows and whether it is in its red phase.
    int shownNumber() const { return shown_; }
    bool isPulsing() const { return tweenScale.valid(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void MoveToLayer(engine::GameObject* object, int layer);
    void StartFlight();

    int shown_ = 0;
    engine::EventToken updateToken_ = engine::kNoEventToken;
    engine::EventToken reviveToken_ = engine::kNoEventToken;
    engine::EventToken cutToken_ = engine::kNoEventToken;
    engine::EventToken pullToken_ = engine::kNoEventToken;
    engine::EventToken pauseToken_ = engine::kNoEventToken;
    engine::EventToken resumeToken_ = engine::kNoEventToken;
};
