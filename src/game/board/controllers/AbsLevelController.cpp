#include "board/controllers/AbsLevelController.h"

#include <algorithm>
#include <cmath>

#include "board/building/CameraManager.h"
#include "board/controllers/FPSController.h"
#include "core/ConfigManager.h"
#include "core/EBoosterType.h"
#include "core/Observer.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/rope/RopeStepper.h"
#include "flow/GameManager.h"
#include "sdk/TrackingController.h"

namespace Vornic {

PinPoint* AbsLevelController::GetPoint(const glm::vec3& position) const {
    const glm::vec3 origin = RootPosition ? RootPosition->position() : glm::vec3(0.0f);
    for (const engine::Ref<PinPoint>& ref : listPoint) {
        PinPoint* hole = ref.get();
        if (!hole) continue;
        const glm::vec3 local = hole->position() - origin;
        if (std::abs(local.x - position.x) <= kPointTolerance && std::abs(local.z - position.z) <= kPointTolerance)
            return hole;
    }
    return nullptr;
}

engine::RopeSolver* AbsLevelController::NewSolver(const engine::Prefab* solverTemplate, engine::Transform* parent) {
    engine::RopeSolver* solver = nullptr;
    if (solverTemplate) solver = engine::Instantiate<engine::RopeSolver>(*solverTemplate, parent);
    if (!solver) {
        engine::GameObject* go = engine::GameObject::Create("RopeSolver", parent);
        solver = go->AddComponent<engine::RopeSolver>();
        go->AddComponent<engine::RopeStepper>();
    }
    if (CameraManager* cameras = CameraManager::Instance()) solver->referenceCamera = cameras->mainCamera.get();
    return solver;
}

void AbsLevelController::SetSolverStepping(bool enabled) {
    if (!ropeSolver) return;
    if (auto* stepper = ropeSolver->GetComponent<engine::RopeStepper>()) stepper->set_enabled(enabled);
}

void AbsLevelController::AddRopeSequence(int index) {
    if (std::find(listRopeSequence.begin(), listRopeSequence.end(), index) == listRopeSequence.end())
        listRopeSequence.push_back(index);
}

void AbsLevelController::UpdateTimer() {
    if (SlowTimer > 0.0f) return;
    const float frameTime = engine::Time::deltaTime();
    if (!GameManager::IsStopTime) LevelTimer -= frameTime;
    UpdateTime.Raise(-frameTime);
}

void AbsLevelController::StartTime() {
    if (IsStarted) return;
    IsStarted = true;
    TrackingController::StartCountTime();
    FPSController::Instance()->StartTracking(TotalRope, ropeSolver.get());
}

void AbsLevelController::SlowTime() {
    const float seconds = static_cast<float>(ConfigManager::Instance()->GetTimeFreeze());
    SlowTimer = seconds;
    bonusTime += seconds;
}

void AbsLevelController::ShuffleMap() {
    OnShuffle.Raise(true);
    engine::Ref<AbsLevelController> self(this);
    auto done = [self] {
        master::Observer::Notify(master::ObserverName::OnFinishBooster, static_cast<int>(EBoosterType::FlipBoard), true);
        if (self) self->IsBlockAction = false;
        OnShuffle.Raise(false);
    };
    if (!handleShuffle) {
        // Without a shuffle part the board stays as it is; the booster still
        // ends so the board is not left blocked.
        engine::Log::Error("AbsLevelController: no shuffle part to flip the board");
        done();
        return;
    }
    handleShuffle->ShuffleMap(done);
}

template <typename Pred>
KnotBase* AbsLevelController::FirstActiveKnot(Pred pred) const {
    for (const engine::Ref<AbsRope>& ref : listRope) {
        AbsRope* rope = ref.get();
        if (!rope) continue;
        for (KnotBase* knot : rope->Knots())
            if (knot && knot->gameObject()->activeInHierarchy() && pred(*knot)) return knot;
    }
    return nullptr;
}

KnotBase* AbsLevelController::GetIceKnotExist() const {
    return FirstActiveKnot([](const KnotBase& knot) { return knot.isFreeze; });
}

KnotBase* AbsLevelController::GetBombKnotExist() const {
    return FirstActiveKnot([](const KnotBase& knot) { return knot.isBomb(); });
}

KnotBase* AbsLevelController::GetLockedKnotExist() const {
    return FirstActiveKnot([](const KnotBase& knot) { return knot.isLocked; });
}

KnotBase* AbsLevelController::GetKnotLockedInRope(int ropeIndex, int knotIndex) const {
    if (ropeIndex < 0 || ropeIndex >= static_cast<int>(listRope.size())) return nullptr;
    AbsRope* rope = listRope[static_cast<std::size_t>(ropeIndex)].get();
    if (!rope || !rope->IsActive()) return nullptr;
    const std::vector<KnotBase*> knots = rope->Knots();
    if (knotIndex < 0 || knotIndex >= static_cast<int>(knots.size())) return nullptr;
    KnotBase* knot = knots[static_cast<std::size_t>(knotIndex)];
    if (!knot || !knot->gameObject()->activeInHierarchy() || !knot->isLocked) return nullptr;
    return knot;
}

void AbsLevelController::EnableHightLightLockedKnotExist(bool isActive) {
    for (const engine::Ref<AbsRope>& ref : listRope) {
        AbsRope* rope = ref.get();
        if (!rope) continue;
        for (KnotBase* knot : rope->Knots())
            if (knot && knot->gameObject()->activeInHierarchy() && knot->isLocked) knot->ActiveHighLight(isActive);
    }
}

} // namespace Vornic
