#pragma once
// The flip-board booster's effect: the rope layer is lifted and turned half
// a turn while gravity pulls gently upwards, the board's map drops away and
// the camera zooms out; half a second later everything comes back, gravity
// is restored and the ropes settle anew. The effect ends 1.5 s after it
// started.
//
// The shuffle part of the level controller drives it: SetupLevel when a
// level is set up, ShuffleFuntion when the booster is used, Clear when the
// level is cleared.

#include <functional>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/render/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/rope/RopeSolver.h"
#include "engine/tween/Tweener.h"

namespace Vornic {
class AbsLevelController;
class KnotBase;
} // namespace Vornic

class Shuffle : public engine::Component {
    COMPONENT(, Shuffle)
public:
    // The map sinks to kMapLowY in kMapSeconds, and from the turn back rises
    // to kMapRestY in the same time (world height).
    static constexpr float kMapLowY = -5.0f;
    static constexpr float kMapRestY = -0.1f;
    static constexpr float kMapSeconds = 1.0f;
    // The camera's orthographic size grows by kZoomOut in kZoomSeconds, and
    // returns in the same time.
    static constexpr float kZoomOut = 2.0f;
    static constexpr float kZoomSeconds = 0.5f;
    // Gravity while the board is turned: gently upwards.
    static constexpr glm::vec3 kFlipGravity{0.0f, 0.5f, 0.0f};
    // The solver rises by kSolverLift in kSolverRiseSeconds and sinks back
    // in kSolverSinkSeconds (world height).
    static constexpr float kSolverLift = 2.0f;
    static constexpr float kSolverRiseSeconds = 0.1f;
    static constexpr float kSolverSinkSeconds = 0.5f;
    // The solver turns half a turn about its Z in kSolverTurnSeconds; knots,
    // hole models and the object holder's children turn back in kTurnBackSeconds.
    static constexpr float kHalfTurn = 180.0f;
    static constexpr float kSolverTurnSeconds = 1.5f;
    static constexpr float kTurnBackSeconds = 1.0f;
    // From the start to the return, and from the return to the end (s).
    static constexpr float kReturnAfter = 0.5f;
    static constexpr float kEndAfterReturn = 1.0f;

    // Set in the scene.
    engine::Ref<engine::Transform> mapRota;
    engine::Ref<engine::Collider> groundCollider;
    std::shared_ptr<const engine::AudioClip> soundShuffle;

    // The knots turned with the solver by the last effect.
    std::vector<engine::Ref<Vornic::KnotBase>> listKnots;
    // No effect is running.
    bool start = true;
    engine::Ref<engine::RopeSolver> solver;
    engine::Ref<engine::Camera> cameraMain;
    engine::Ref<Vornic::AbsLevelController> levelController;

    // Keeps the controller, its rope solver and the board camera, and
    // starts an empty knot list.
    void SetupLevel(Vornic::AbsLevelController* controller);
    // Plays the effect once and calls complete when it has ended; a request
    // while an effect runs is ignored and never completed.
    void ShuffleFuntion(std::function<void()> complete);
    void Clear();

protected:
    // An effect cut short (the scene goes away) puts gravity, the ground,
    // the camera and the booster flag back and still reports completion.
    void OnDisable() override;

private:
    engine::Routine Effect();
    void TurnLocalZ(engine::Transform* target, float degrees, float seconds);
    void Finish();

    // Remembered at the start of a run and given back at its return.
    float cameraSize_ = 0.0f;
    glm::vec3 gravity_{0.0f};
    std::function<void()> complete_;
    engine::Tweener mapTween_;
    engine::Tweener zoomTween_;
    engine::Tweener riseTween_;
    engine::RoutineId routine_ = 0;
};
