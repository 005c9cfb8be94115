/*
 * Splits the board's holes into stages and opens the front stage whenever none of its holes
 * carries a knot. SetupData must run first, since it sets the door type by which the holes are
 * grouped. After that, a knot event, a rope leaving or the end of a scroll leads to
 * CheckMoveRollingDoor, which starts the camera scroll, drops the stage from the shared list and
 * fades its holes. The isMoveRoll flag keeps openings apart: it is raised for the length of a
 * scroll, and the scroll's end lowers it and checks the next stage.
 */
#include "mechanics/board_mechanics/RollingDoorMechanicManager.h"

#include <algorithm>
#include <cmath>

#include "board/building/CameraManager.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "level_data/DB_Level.pb.h"

using Vornic::PinPoint;
using HoleRow = std::vector<engine::Ref<PinPoint>>;

void RollingDoorMechanicManager::SetupData(const DB_Map* dataMap, Vornic::LevelController* controller) {
    levelController = controller;
    isActiveEvent = false;
    stageCurrent = 0;
    // Emptied so that the first opening of this level takes the camera's own starting coordinate
    // instead of the previous level's.
    fittedCoordinate_.reset();
    typeRolling = ERollingDoor::NONE;
    listRowsPinPoint.clear();
    if (!dataMap || dataMap->typescroll() < 1 || dataMap->numberopen() < 1) return;
    isActiveEvent = true;
    // Set before SetListVisual, which switches on it. A type other than TOP or LEFT leaves the
    // stage list empty, and CheckMoveRollingDoor then returns at once.
    typeRolling = static_cast<ERollingDoor>(dataMap->typescroll());
    SetListVisual(controller, dataMap->numberopen());
}

void RollingDoorMechanicManager::SetListVisual(Vornic::LevelController* controller, int numberOpen) {
    if (!controller) return;
    // The board's rows, from the holes still on the board, in list order.
    std::vector<HoleRow> rows;
    for (const engine::Ref<PinPoint>& ref : controller->listPoint) {
        PinPoint* hole = ref.get();
        if (!hole || !hole->gameObject()->activeInHierarchy()) continue;
        const float z = hole->position().z;
        // Each hole is measured against the row's first hole, so small differences cannot add up
        // along a row. With a first hole at Z 2.0, a hole at 2.005 joins the row and one at 2.02
        // starts another.
        auto row = std::find_if(rows.begin(), rows.end(), [z](const HoleRow& r) {
            return std::abs(r.front()->position().z - z) < kRowTolerance;
        });
        if (row == rows.end()) rows.push_back({ref});
        else row->push_back(ref);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const HoleRow& a, const HoleRow& b) {
        return a.front()->position().z < b.front()->position().z;
    });
    // LEFT picks holes by their place in the row, so each row must run from smallest X to largest.
    for (HoleRow& row : rows)
        std::stable_sort(row.begin(), row.end(), [](const engine::Ref<PinPoint>& a, const engine::Ref<PinPoint>& b) {
            return a->position().x < b->position().x;
        });

    const std::size_t stages = static_cast<std::size_t>(numberOpen);
    switch (typeRolling) {
    case ERollingDoor::TOP:
        if (rows.size() < stages)
            engine::Log::Error(engine::Format("RollingDoorMechanicManager: {0} door stages but {1} rows of holes",
                                              numberOpen, rows.size()));
        for (std::size_t i = 0; i < std::min(stages, rows.size()); ++i) listRowsPinPoint.push_back(rows[i]);
        break;
    case ERollingDoor::LEFT: {
        bool shortRow = false;
        // Stage i takes the hole at place i of every row, counted along the row and not by X. With
        // rows of 4 and 2 holes and 3 stages, the third stage holds one hole, and the shortage is
        // logged once after the loop.
        for (std::size_t i = 0; i < stages; ++i) {
            HoleRow column;
            for (const HoleRow& row : rows) {
                if (i < row.size()) column.push_back(row[i]);
                else shortRow = true;
            }
            listRowsPinPoint.push_back(std::move(column));
        }
        if (shortRow)
            engine::Log::Error(engine::Format(
                "RollingDoorMechanicManager: {0} door stages but a row of holes is shorter", numberOpen));
        break;
    }
    default: break;
    }
}

void RollingDoorMechanicManager::OnEnable() {
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    subMoveKnot = master::Observer::GetObservable(master::ObserverName::select_knot)
                      .Subscribe([this](const master::ObserverValue& v) { OnKnotPutDown(v); });
    ropePullToken_ = Vornic::AbsRope::OnRopePullComplete.Subscribe([this](Vornic::AbsRope*) { OnRopePullBack(); });
}

// The kill by id stops a running scroll before its completion callback, so isMoveRoll is lowered
// by hand; left raised, it would make every later check return early.
void RollingDoorMechanicManager::OnDisable() {
    if (hasRegisterEvent) {
        hasRegisterEvent = false;
        master::Observer::GetObservable(master::ObserverName::select_knot).Unsubscribe(subMoveKnot);
        Vornic::AbsRope::OnRopePullComplete.Unsubscribe(ropePullToken_);
        subMoveKnot = ropePullToken_ = engine::kNoEventToken;
    }
    engine::DOTween::Kill(this);
    isMoveRoll = false;
}

// An event that carries a knot is ignored; one without a knot means a hole may have come free.
void RollingDoorMechanicManager::OnKnotPutDown(const master::ObserverValue& value) {
    if (value.AsObject<Vornic::KnotBase>() || !isActiveEvent) return;
    CheckMoveRollingDoor();
}

void RollingDoorMechanicManager::OnRopePullBack() {
    if (isActiveEvent) CheckMoveRollingDoor();
}

void RollingDoorMechanicManager::CheckMoveRollingDoor() {
    // A check that arrives during a scroll is dropped without loss, because the scroll's
    // completion checks again.
    if (typeRolling == ERollingDoor::NONE || listRowsPinPoint.empty() || isMoveRoll) return;
    const HoleRow& first = listRowsPinPoint.front();
    for (const engine::Ref<PinPoint>& hole : first)
        if (hole && hole->knot) return;
    // Counted before MoveCamera, which works out its target from the number of stages opened, this
    // one included.
    ++stageCurrent;
    if (!cameraManagerCache) cameraManagerCache = Vornic::CameraManager::Instance();
    Vornic::CameraManager* cameras = cameraManagerCache.get();
    MoveCamera(cameras ? cameras->mainCamera.get() : nullptr, typeRolling);
    // The stage leaves the list before its holes fade: a fade may finish at once.
    const HoleRow opened = std::move(listRowsPinPoint.front());
    listRowsPinPoint.erase(listRowsPinPoint.begin());
    for (const engine::Ref<PinPoint>& hole : opened)
        if (PinPoint* h = hole.get()) h->FadePinHolder();
    if (listRowsPinPoint.empty()) {
        if (!uiInGameCache) uiInGameCache = UIIngameScreen::Current();
        if (UIIngameScreen* screen = uiInGameCache.get()) screen->MoveRollingDoorUI(typeRolling);
    }
}

void RollingDoorMechanicManager::MoveCamera(engine::Camera* camera, ERollingDoor typeMove) {
    isMoveRoll = true;
    tweenMoveCamera.Kill();
    engine::Transform* moving = camera ? camera->transform() : nullptr;
    if (moving && (typeMove == ERollingDoor::LEFT || typeMove == ERollingDoor::TOP)) {
        // The camera fit put the board's middle in the middle of the view
        // between the bars, a little off the board's own axis: the door
        // scrolls from there, so the board stays centred as it rolls.
        const glm::vec3 at = moving->position();
        const float coordinate = typeMove == ERollingDoor::LEFT ? at.x : at.z;
        // Targets are measured from the fitted coordinate, not from where the camera is now, so a
        // scroll cut short adds no error. With a fit of 0.3, stage 1 goes to 1.3 and stage 2 to
        // 2.3.
        if (!fittedCoordinate_) fittedCoordinate_ = coordinate - static_cast<float>(stageCurrent - 1);
        const float target = *fittedCoordinate_ + static_cast<float>(stageCurrent);
        tweenMoveCamera = typeMove == ERollingDoor::LEFT ? engine::DOMoveX(moving, target, kScrollSeconds)
                                                         : engine::DOMoveZ(moving, target, kScrollSeconds);
        tweenMoveCamera.SetEase(engine::Ease::Linear).SetId(this).OnComplete([this] {
            // Lowered before the check, which would otherwise return at once. This is how a run of
            // empty stages opens, one scroll after another.
            isMoveRoll = false;
            CheckMoveRollingDoor();
        });
    } else {
        // No tween runs here, so no callback would lower the flag later.
        isMoveRoll = false;
    }
    SetBounds(levelController.get(), typeMove);
}

void RollingDoorMechanicManager::SetBounds(Vornic::LevelController* controller, ERollingDoor typeMove) {
    if (!controller) return;
    if (typeMove == ERollingDoor::LEFT) controller->bounds.center.x += 1.0f;
    else if (typeMove == ERollingDoor::TOP) controller->bounds.center.z += 1.0f;
}
