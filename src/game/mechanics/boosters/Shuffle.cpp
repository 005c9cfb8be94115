/*
 * Plays one timed board flip as a coroutine and guarantees its caller an answer. ShuffleFuntion
 * stores the callback, lowers start and launches Effect, which saves gravity and camera size,
 * starts the tweens, waits, reverses most of them and ends in Finish. Finish is also reached when
 * the coroutine does not start and from OnDisable, so a run closes the same way on each path.
 * SetupLevel comes first, because it supplies the solver, camera and controller; Effect tests each
 * and leaves out the movements of a missing one.
 */
#include "mechanics/boosters/Shuffle.h"

#include <utility>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "flow/GameManager.h"
#include "sdk/Type_vibreate.h"

using Vornic::AbsLevelController;
using Vornic::AbsRope;
using Vornic::KnotBase;
using Vornic::PinPoint;

namespace {

// The size is a plain field, so the tween goes through a getter and a setter. Both hold a Ref and
// test it, so a camera destroyed during the zoom reads as 0 and is not written.
engine::Tweener ZoomTo(const engine::Ref<engine::Camera>& camera, float size, float seconds) {
    engine::Camera* target = camera.get();
    return engine::DOTween::To([camera] { return camera ? camera->orthographicSize : 0.0f; },
                               [camera](float value) {
                                   if (camera) camera->orthographicSize = value;
                               },
                               size, seconds)
        .SetTarget(target);
}

// Stops the tween where it stands and empties the handle. It has to precede the opposite tween, or
// both would write the same value each frame.
void KillTween(engine::Tweener& tween) {
    if (tween.IsActive()) tween.Kill();
    tween = engine::Tweener();
}

} // namespace

void Shuffle::SetupLevel(AbsLevelController* controller) {
    levelController = controller;
    // The board camera: the camera manager's, else the scene's first camera.
    engine::Camera* camera = nullptr;
    if (Vornic::CameraManager* cameras = engine::FindObjectOfType<Vornic::CameraManager>())
        camera = cameras->mainCamera.get();
    if (!camera) camera = engine::FindObjectOfType<engine::Camera>();
    cameraMain = camera;
    solver = controller ? controller->ropeSolver.get() : nullptr;
    listKnots.clear();
}

void Shuffle::Clear() { listKnots.clear(); }

void Shuffle::ShuffleFuntion(std::function<void()> complete) {
    if (!start) return;
    GameManager::IsBoosterPlay = true;
    if (soundShuffle) {
        AudioManager* audio = AudioManager::Instance();
        audio->PlayOneShot(soundShuffle, 1.0f, 1.0f, 0.0f);
        audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Light);
    }
    // The flag drops and the callback is stored before the coroutine starts, because the check
    // below, Finish and OnDisable rely on both.
    start = false;
    complete_ = std::move(complete);
    routine_ = StartCoroutine(Effect());
    // An effect that cannot run (the effect's object is inactive) ends at
    // once, so the booster does not hold the board for ever.
    if (routine_ == 0 && !start) Finish();
}

void Shuffle::TurnLocalZ(engine::Transform* target, float degrees, float seconds) {
    if (!target) return;
    // The target is the present angle plus the turn, so 30 degrees and a half turn give 210.
    // Repeated flips therefore build on each other.
    engine::DOLocalRotate(target, target->localEulerAngles() + glm::vec3(0.0f, 0.0f, degrees), seconds);
}

engine::Routine Shuffle::Effect() {
    AbsLevelController* controller = levelController.get();
    std::vector<engine::Transform*> holeModels;
    if (controller) {
        for (const engine::Ref<PinPoint>& hole : controller->listPoint)
            if (hole && hole->model) holeModels.push_back(hole->model->transform());
    }

    engine::Camera* camera = cameraMain.get();
    engine::RopeSolver* ropeSolver = solver.get();
    // Taken before anything moves, as the return and OnDisable both restore from these. A camera
    // of size 5 zooms to 7 and comes back to 5.
    cameraSize_ = camera ? camera->orthographicSize : 0.0f;
    gravity_ = ropeSolver ? ropeSolver->gravity : glm::vec3(0.0f);

    if (mapRota) mapTween_ = engine::DOMoveY(mapRota.get(), kMapLowY, kMapSeconds);
    if (camera) zoomTween_ = ZoomTo(cameraMain, cameraSize_ + kZoomOut, kZoomSeconds);
    if (groundCollider) groundCollider->set_enabled(false);

    listKnots.clear();
    if (ropeSolver) {
        ropeSolver->gravity = kFlipGravity;
        engine::Transform* solverTransform = ropeSolver->transform();
        riseTween_ = engine::DOMoveY(solverTransform, solverTransform->position().y + kSolverLift, kSolverRiseSeconds);
        // This turn is not undone at the return: its 1.5 s span the 0.5 s wait and the 1 s after
        // it, and the board stays flipped.
        TurnLocalZ(solverTransform, kHalfTurn, kSolverTurnSeconds);
        // The knots of the ropes still on the board turn back against the
        // solver, so they keep facing the player.
        for (int i = 0; i < solverTransform->childCount(); ++i) {
            engine::Transform* child = solverTransform->GetChild(i);
            if (!child->gameObject()->activeInHierarchy()) continue;
            AbsRope* rope = child->gameObject()->GetComponent<AbsRope>();
            if (!rope) continue;
            for (KnotBase* knot : rope->Knots())
                if (knot) listKnots.emplace_back(knot);
        }
        // The knots' -180 cancels the solver's +180. They finish after 1 s and the solver after
        // 1.5 s, so the two match only at the end.
        for (const engine::Ref<KnotBase>& knot : listKnots)
            if (knot) TurnLocalZ(knot->transform(), -kHalfTurn, kTurnBackSeconds);
    }
    for (engine::Transform* model : holeModels) TurnLocalZ(model, -kHalfTurn, kTurnBackSeconds);
    if (controller) {
        if (engine::Transform* holder = controller->ObjectHolder())
            for (int i = 0; i < holder->childCount(); ++i)
                TurnLocalZ(holder->GetChild(i), -kHalfTurn, kTurnBackSeconds);
    }

    // The raw pointers taken above may be stale after the wait, so the code below asks the Refs
    // again.
    co_await engine::WaitForSeconds(kReturnAfter);

    // The board comes back; each movement takes over from the one it undoes.
    if (engine::RopeSolver* s = solver.get()) {
        KillTween(riseTween_);
        engine::Transform* solverTransform = s->transform();
        // The 0.1 s rise is over by now, so taking off the same lift lands on the starting height:
        // from 1 up to 3 and back to 1.
        engine::DOMoveY(solverTransform, solverTransform->position().y - kSolverLift, kSolverSinkSeconds);
        s->gravity = gravity_;
    }
    if (groundCollider) groundCollider->set_enabled(true);
    if (mapRota) {
        KillTween(mapTween_);
        mapTween_ = engine::DOMoveY(mapRota.get(), kMapRestY, kMapSeconds);
    }
    if (cameraMain) {
        KillTween(zoomTween_);
        zoomTween_ = ZoomTo(cameraMain, cameraSize_, kZoomSeconds);
    }

    co_await engine::WaitForSeconds(kEndAfterReturn);
    routine_ = 0;
    Finish();
}

void Shuffle::Finish() {
    start = true;
    // The callback is moved out before it runs, so one that stores a new callback does not lose
    // it. The booster flag falls last and is still set during the call.
    std::function<void()> complete = std::move(complete_);
    complete_ = nullptr;
    if (complete) complete();
    GameManager::IsBoosterPlay = false;
}

void Shuffle::OnDisable() {
    if (start) return;
    // The routine stops with this component; put back what it changed.
    routine_ = 0;
    if (engine::RopeSolver* s = solver.get()) s->gravity = gravity_;
    if (groundCollider) groundCollider->set_enabled(true);
    // The zoom has to stop before the size is written, or its next step would overwrite the
    // restored value.
    KillTween(zoomTween_);
    if (cameraMain) cameraMain->orthographicSize = cameraSize_;
    Finish();
}
