/*
 * Builds a playable board in SetUp and lets a test act on it with gestures instead of direct
 * calls. Each gesture turns a world point into screen coordinates through the camera, injects a
 * pointer event and runs frames, so the input code handles it inside the normal frame loop. What
 * happened is read back from the controller's state and from the events that SetUp's subscriptions
 * collect in vectors and counters. A derived fixture must run SetUp before it adds holes, knots or
 * ropes, since those helpers use the controller and the solver created there.
 */
#pragma once
// A small board for the touch input: a camera straight above the board, a
// controller whose input can be switched off and which counts moves, holes
// with colliders on a hole layer, real ropes stepped by the rope solver, and
// knots whose models carry colliders on a knot layer. The pointer is driven
// through injected input, one engine frame per step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/building/CameraManager.h"
#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelHandleFreeRope.h"
#include "board/controllers/LevelHandleSelect.h"
#include "board/knots/Knot.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/Rope.h"
#include "board/ropes/RopeLengthController.h"
#include "core/Observer.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopeCursor.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeStepper.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "mechanics/boosters/UIUnlockSlotPopup.h"
#include "tests/support/Sandbox.h"
#include "tests/support/StubLevelController.h"
#include "ui/UIManager.h"

// A controller whose input gate the test sets and which counts accepted moves.
class SelectController : public StubLevelController {
    COMPONENT(, SelectController)
public:
    // While false, a press picks nothing and a drag under way stands still without being
    // cancelled. A release made in that time takes effect in the first frame after this turns true
    // again.
    bool canSelect = true;
    int moves = 0;
    bool CanHandleSelect() override { return canSelect; }
    // Raises OnKnotMoved itself, so an accepted move shows up twice: in moves here and in the
    // fixture's knotMoved through its subscription. Dropping the Raise would leave knotMoved at 0.
    void DecreaseMoveCount() override {
        ++moves;
        OnKnotMoved.Raise();
    }
};

// A free-rope detector that only counts how often its scan was stopped.
class ScanRecorder : public Vornic::AbsLevelHandleFreeRope {
    COMPONENT(, ScanRecorder)
public:
    int stops = 0;
    void Initialized(Vornic::AbsLevelController*) override {}
    void Setup() override {}
    void Clear() override {}
    // The detector's one observable effect. The tests expect a single stop when the first knot is
    // picked and none while input is closed.
    void StopScan() override { ++stops; }
};

class SelectWorld : public SandboxTest {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    // Knots and holes sit on different layers so that their masks never overlap: 1u << 10 is 1024
    // and 1u << 11 is 2048. A cast limited to one mask cannot hit the other kind of collider, even
    // where a knot covers its hole.
    static constexpr int kKnotLayer = 10;
    static constexpr int kHoleLayer = 11;
    static constexpr float kHoleRadius = 0.3f;
    static constexpr float kKnotRadius = 0.35f;

    void SetUp() override {
        // Both limits are static and some tests lower them, so they are set again for each test.
        // At 3.2 the reach covers the 2.8 between an anchor at x = -2 and a hole at x = 0.8; with
        // a RADIUS of 2.5 the knot would be held short of that hole.
        Vornic::AbsRope::MAX_LENGTH = 5.0f;
        Vornic::AbsRope::RADIUS = 3.2f;

        BuildInterface();

        engine::GameObject* level = engine::GameObject::Create("LevelController");
        controller = level->AddComponent<SelectController>();
        controller->RootPosition = level->transform();
        controller->pinLayer = 1u << kHoleLayer;
        // Leaving these bounds cancels a drag. They are wide enough for the ordinary drags, and a
        // test that wants a cancel swaps in a smaller box.
        controller->bounds = engine::Bounds{glm::vec3(0.0f), glm::vec3(4.0f, 5.0f, 4.0f)};
        engine::GameObject* solverObject = engine::GameObject::Create("Solver", level->transform());
        solver = solverObject->AddComponent<engine::RopeSolver>();
        solverObject->AddComponent<engine::RopeStepper>();
        controller->ropeSolver = solver;
        scans = engine::GameObject::Create("FreeRope")->AddComponent<ScanRecorder>();
        controller->handleFreeRope = scans;

        camera = engine::GameObject::Create("MainCamera")->AddComponent<engine::Camera>();
        camera->transform()->set_position(glm::vec3(0.0f, 12.0f, 0.0f));
        // A quarter turn about X points the camera straight down, so a drag on screen becomes a
        // move in the board's XZ plane.
        camera->transform()->set_eulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        cameras = engine::GameObject::Create("CameraManager")->AddComponent<Vornic::CameraManager>();
        cameras->mainCamera = camera;

        input = engine::GameObject::Create("HandleSelect")->AddComponent<Vornic::LevelHandleSelect>();
        input->knotLayer = 1u << kKnotLayer;
        // Comes after the controller has its layers, bounds, solver and free-rope recorder and the
        // main camera is in place, so the input starts on a complete board.
        input->Initialized(controller);

        knotToken_ = master::Observer::GetObservable(master::ObserverName::select_knot)
                         .Subscribe([this](const master::ObserverValue& v) {
                             // A pick delivers the knot and the end of a drag delivers null, so
                             // one full gesture is recorded as {knot, nullptr}.
                             selected.push_back(v.AsObject<Vornic::KnotBase>());
                         });
        releaseToken_ = master::Observer::GetObservable(master::ObserverName::release_knot)
                            .Subscribe([this](const master::ObserverValue& v) {
                                released.push_back(v.AsObject<Vornic::KnotBase>());
                            });
        movedToken_ = Vornic::AbsLevelController::OnKnotMoved.Subscribe([this] { ++knotMoved; });
        pauseToken_ = GameManager::OnPause.Subscribe([this] { ++pauses; });
        resumeToken_ = GameManager::OnResume.Subscribe([this] { ++resumes; });
        Step(1);
        // Drops whatever was recorded while subscribing or during the first frame. The tests
        // compare these vectors as a whole, so a leftover entry would fail them.
        selected.clear();
        released.clear();
    }

    void TearDown() override {
        // The callbacks capture this fixture, while the observables are reached through static
        // access and outlive it. A subscription left behind would call into a destroyed object
        // during a later test.
        master::Observer::getReactiveProperty(master::ObserverName::select_knot).Unsubscribe(knotToken_);
        master::Observer::getReactiveProperty(master::ObserverName::release_knot).Unsubscribe(releaseToken_);
        Vornic::AbsLevelController::OnKnotMoved.Unsubscribe(movedToken_);
        GameManager::OnPause.Unsubscribe(pauseToken_);
        GameManager::OnResume.Unsubscribe(resumeToken_);
    }

    // The interface: a canvas with a popup holder, the UI manager with the
    // unlock popup's template row, and an event system for the UI ray casts.
    void BuildInterface() {
        // Only makes the template available under its name. The popup row below refers to the same
        // name, and nothing is loaded until LoadUnlockPopup runs; one test relies on that gap to
        // check the tap on a locked hole with no popup ready.
        engine::Prefabs::Register({"tpl_unlock_slot", [](engine::Transform* parent) {
                                       engine::ui::Node node(parent, "built");
                                       node.Stretch();
                                       node.go()->AddComponent<UIUnlockSlotPopup>()->isCache = true;
                                       return node.go();
                                   }});
        canvasRoot_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        engine::ui::Node screens(canvasRoot_, "ScreenHolder");
        screens.Stretch();
        engine::ui::Node popups(canvasRoot_, "PopupHolder");
        popups.Stretch();
        ui = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        ui->canvas = canvasRoot_.Get<engine::Canvas>();
        ui->screenHolder = screens.rect();
        ui->popupHolder = popups.rect();
        ui->PopupRefs = {{"UIUnlockSlotPopup", engine::AssetReference("tpl_unlock_slot"), true, {}}};
        // The canvas, both holders and the popup rows have to be assigned before this call, which
        // sets the manager up from them.
        ui->Initialize();
        engine::ui::EnsureEventSystem();
    }

    // A panel of the interface across the top of the screen.
    void AddTopPanel() {
        engine::ui::Node(canvasRoot_, "TopBar").Rect({0.5f, 1.0f}, {1080.0f, 300.0f}, {0.0f, -150.0f}).Image();
    }

    // Call this before expecting the unlock offer to open. The name must match the row in
    // PopupRefs, and the extra frame gives the preload time to finish.
    void LoadUnlockPopup() {
        ui->PreloadHandlePopup({"UIUnlockSlotPopup"});
        Step(1);
    }

    Vornic::PinPoint* AddHole(glm::vec3 position) {
        engine::GameObject* go = engine::GameObject::Create("PinPoint");
        go->set_layer(kHoleLayer);
        go->transform()->set_position(position);
        auto* hole = go->AddComponent<Vornic::PinPoint>();
        hole->highlightObj = engine::GameObject::Create("Highlight", go->transform());
        // Starts dark, so a lit hole in a test can only come from the input code.
        hole->highlightObj->SetActive(false);
        hole->lockObj = engine::GameObject::Create("Lock", go->transform());
        go->AddComponent<engine::SphereCollider>()->radius = kHoleRadius;
        // Registers the hole with the controller. The returned raw pointer is for the test's
        // comparisons and does not own the hole.
        controller->listPoint.emplace_back(hole);
        return hole;
    }

    // Shows a model with a pick collider on the knot layer.
    static void GiveModel(Vornic::KnotBase* knot) {
        engine::GameObject* model = engine::GameObject::Create("Model");
        engine::GameObject* colliderObject = engine::GameObject::Create("Collider", model->transform());
        // Only the child that carries the collider goes on the knot layer, matching the input's
        // knotLayer mask. A knot without this model has no collider from this fixture to be picked
        // by.
        colliderObject->set_layer(kKnotLayer);
        auto* collider = colliderObject->AddComponent<engine::SphereCollider>();
        collider->radius = kKnotRadius;
        knot->SetModel(model, collider);
    }

    struct Strung {
        Vornic::Rope* rope = nullptr;
        Vornic::Knot* first = nullptr;
        Vornic::Knot* second = nullptr;
    };
    // A straight rope from a to b on two new holes, each end on a knot.
    Strung String(const std::string& name, glm::vec3 a, glm::vec3 b) {
        // The holes are made first, at exactly the positions of the knots. This helper never links
        // a knot to its hole explicitly, yet tests read the hole from the knot's ListPinPoint once
        // the rope is set up.
        AddHole(a);
        AddHole(b);
        Strung s;
        s.first = AddKnot(name + "_knotA", a);
        s.second = AddKnot(name + "_knotB", b);
        engine::GameObject* go = engine::GameObject::Create(name, solver->transform());
        go->AddComponent<engine::RopeActor>();
        go->AddComponent<engine::RopeCursor>();
        go->AddComponent<Vornic::RopeLengthController>();
        s.rope = go->AddComponent<Vornic::Rope>();
        s.rope->bp.thickness = 0.1f;
        s.rope->bp.resolution = 1.0f;
        s.rope->bp.pooledParticles = 60;
        // Copied after the three settings above, so the low variant carries the same values.
        s.rope->bpLow = s.rope->bp;
        s.rope->SetRopeProperty(s.first, s.second);
        DB_Rope data;
        data.set_colorid(2);
        DB_ParticleWrapper* path = data.add_listparticles();
        constexpr int kSegments = 4;
        // Runs to kSegments inclusive, giving five points with both ends among them. From x = -2
        // to x = -0.2 they lie at -2, -1.55, -1.1, -0.65 and -0.2.
        for (int i = 0; i <= kSegments; ++i) {
            const glm::vec3 p = a + (b - a) * (static_cast<float>(i) / kSegments);
            DB_Vector3float* v = path->add_particles()->mutable_position();
            v->set_x(p.x);
            v->set_y(p.y);
            v->set_z(p.z);
        }
        // The number is taken before the rope joins listRope, so the first rope gets 1 and the
        // second 2.
        s.rope->Initialize(static_cast<int>(controller->listRope.size()) + 1, controller, data, nullptr,
                           glm::vec4(0.0f, 0.5f, 1.0f, 1.0f));
        controller->listRope.emplace_back(s.rope);
        GiveModel(s.first);
        GiveModel(s.second);
        return s;
    }

    Vornic::Knot* AddKnot(const std::string& name, glm::vec3 position) {
        engine::GameObject* go = engine::GameObject::Create(name, solver->transform());
        go->transform()->set_position(position);
        return go->AddComponent<Vornic::Knot>();
    }

    // ---- the pointer ----
    glm::vec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    void Step(int frames) { engine_.RunFrames(frames, kDt); }
    // Rounds to the nearest frame, since plain truncation could lose one to float error: 0.5 s
    // gives 30 frames and 1.2 s gives 72.
    void Seconds(float s) { Step(static_cast<int>(s / kDt + 0.5f)); }
    // Press over a world point: the frame of the press.
    void PressAt(glm::vec3 world) {
        pointer_ = ScreenOf(world);
        engine::Input::InjectPointerDown(pointer_);
        Step(1);
    }
    // Moves the held pointer to a world point in equal steps, a frame each,
    // then holds it there for `settle` more frames.
    void MoveTo(glm::vec3 world, int steps = 10, int settle = 20) { MoveToScreen(ScreenOf(world), steps, settle); }
    void MoveToScreen(glm::vec2 to, int steps = 10, int settle = 20) {
        // Kept apart because pointer_ changes in the loop. With 4 steps from x = 100 to x = 500
        // the pointer visits 200, 300, 400 and 500. The step count must be at least 1, or the
        // pointer stays where it was and only the settle frames run.
        const glm::vec2 from = pointer_;
        for (int i = 1; i <= steps; ++i) {
            pointer_ = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            engine::Input::InjectPointerMove(pointer_);
            Step(1);
        }
        Step(settle);
    }
    // Lets go where the pointer is: the frame of the release.
    void Release() {
        // Uses the last position set by a press or move, so letting go elsewhere needs a move
        // first.
        engine::Input::InjectPointerUp(pointer_);
        Step(1);
    }
    // Picks the knot, drags it to a world point, lets go and waits out the glide.
    void DragAndDrop(Vornic::KnotBase* knot, glm::vec3 to) {
        PressAt(knot->position());
        MoveTo(to);
        Release();
        Seconds(0.5f);
    }

    static glm::vec2 XZ(glm::vec3 p) { return {p.x, p.z}; }
    static bool Highlighted(const Vornic::PinPoint* hole) { return hole->highlightObj->activeSelf(); }
    std::vector<Vornic::PinPoint*> Hovered() const {
        std::vector<Vornic::PinPoint*> out;
        // Keeps the controller's order, which tests compare directly; for a knot with two
        // attachment points that is the order of the points.
        for (const auto& hole : controller->ListSelectPinPoint) out.push_back(hole.get());
        return out;
    }

    SelectController* controller = nullptr;
    engine::RopeSolver* solver = nullptr;
    ScanRecorder* scans = nullptr;
    engine::Camera* camera = nullptr;
    Vornic::CameraManager* cameras = nullptr;
    Vornic::LevelHandleSelect* input = nullptr;
    UIManager* ui = nullptr;
    std::vector<Vornic::KnotBase*> selected;
    std::vector<Vornic::KnotBase*> released;
    int knotMoved = 0;
    int pauses = 0;
    int resumes = 0;

private:
    // An empty node until BuildInterface assigns the canvas, so AddTopPanel is only usable after
    // SetUp.
    engine::ui::Node canvasRoot_ = engine::ui::Node::Of(nullptr);
    glm::vec2 pointer_{0.0f};
    engine::EventToken knotToken_{};
    engine::EventToken releaseToken_{};
    engine::EventToken movedToken_{};
    engine::EventToken pauseToken_{};
    engine::EventToken resumeToken_{};
};
