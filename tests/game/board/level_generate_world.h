#pragma once
// A board for the builder: the hole pool, a level controller with its rope
// solver at the origin and its hole and object holders under it, the board
// camera, a data manager with two rope skins and a pin skin, and the
// builder registered and initialised on the controller. Levels are made in
// code on the 4 x 6 grid of map 1 (holes 1 apart, x from -1.5 to 1.5, z
// from -2.5 to 2.5; hole index = row * 4 + column).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "board/building/BoardTemplates.h"
#include "board/building/CameraManager.h"
#include "board/building/LevelGenerate.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/ModelKnot.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemPinObjectSO.h"
#include "core/ItemRopeObjectSO.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Materials.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rope/RopeSolver.h"
#include "engine/rope/RopeStepper.h"
#include "engine/tween/DOTween.h"
#include "flow/GameManager.h"
#include "level_data/DB_Level.pb.h"
#include "tests/support/BoardWorld.h"
#include "tests/support/StubLevelController.h"

// A level controller whose holders sit under its solver, as the game's do.
class GenLevelController : public StubLevelController {
    COMPONENT(, GenLevelController)
public:
    engine::Ref<engine::Transform> pointHolder;
    engine::Ref<engine::Transform> objectHolder;

    engine::Transform* ObjectHolder() override { return objectHolder.get(); }
    engine::Transform* PointHolder() override { return pointHolder.get(); }
};

class LevelGenerateWorld : public BoardWorld {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kSkinId = 7;

    void SetUp() override {
        BoardWorld::SetUp();
        Vornic::AbsRope::MAX_LENGTH = 5.0f;
        Vornic::AbsRope::RADIUS = 3.2f;

        data_ = engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        data_->PinLock = ModelTemplate("Lock");
        auto pin = std::make_shared<Vornic::ItemPinObjectSO>();
        pin->ID = 0;
        pin->itemType = ItemType::Pin;
        pin->model = ModelTemplate("Pin0");
        data_->pinObjectContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
        data_->pinObjectContainer->container.push_back(pin);
        data_->ropeMaterialContainer = std::make_shared<Vornic::ItemObjectContainerSO>();
        for (int id : {0, kSkinId}) {
            auto rope = std::make_shared<Vornic::ItemRopeObjectSO>();
            rope->ID = id;
            rope->itemType = ItemType::Rope;
            rope->materialReference = engine::AssetReference("Materials/Rope_" + std::to_string(id));
            data_->ropeMaterialContainer->container.push_back(rope);
        }

        engine::GameObject* cameraObject = engine::GameObject::Create("CameraManager");
        camera_ = cameraObject->AddComponent<Vornic::CameraManager>();
        camera_->mainCamera = engine::GameObject::Create("Main Camera", cameraObject->transform())
                                  ->AddComponent<engine::Camera>();

        engine::GameObject* level = engine::GameObject::Create("LevelController");
        controller_ = level->AddComponent<GenLevelController>();
        controller_->RootPosition = level->transform();
        controller_->colorRopeContainer.listColors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        engine::GameObject* solverObject = engine::GameObject::Create("Solver", level->transform());
        solver_ = solverObject->AddComponent<engine::RopeSolver>();
        solverObject->AddComponent<engine::RopeStepper>();
        controller_->ropeSolver = solver_;
        controller_->pointHolder = engine::GameObject::Create("PointHolder", solverObject->transform())->transform();
        controller_->objectHolder = engine::GameObject::Create("ObjectHolder", solverObject->transform())->transform();
        builder_ = level->AddComponent<Vornic::LevelGenerate>();
        builder_->Initialized(controller_);
    }

    void TearDown() override {
        for (engine::AddressablesHandle* handle :
             {&data_->HandlePinBomb, &data_->HandlePinFreeze, &data_->HandleRopeFreeze})
            if (handle->IsValid()) engine::Addressables::Release(*handle);
    }

    // A pin model: a tint component and a collider child.
    static engine::Prefab ModelTemplate(const std::string& name) {
        return engine::Prefab{name, [name](engine::Transform* parent) {
                                  engine::GameObject* go = engine::GameObject::Create(name, parent);
                                  go->AddComponent<Vornic::ModelKnot>();
                                  engine::GameObject::Create(name + "Collider", go->transform())
                                      ->AddComponent<engine::SphereCollider>();
                                  return go;
                              }};
    }

    // Position of hole `index` of the map-1 grid.
    static glm::vec3 Hole(int index) {
        return {static_cast<float>(index % 4) - 1.5f, 0.0f, static_cast<float>(index / 4) - 2.5f};
    }

    static void Set(DB_Vector3float* v, const glm::vec3& p) {
        v->set_x(p.x);
        v->set_y(p.y);
        v->set_z(p.z);
    }

    // A straight single rope from hole a to hole b with `middle` particles between.
    static DB_Rope& AddRope(DB_Level& level, int a, int b, int colorId = 0, int middle = 3) {
        DB_Rope& rope = *level.add_ropesdata();
        rope.set_colorid(colorId);
        DB_ParticleWrapper* path = rope.add_listparticles();
        const glm::vec3 pa = Hole(a), pb = Hole(b);
        for (int i = 0; i <= middle + 1; ++i)
            Set(path->add_particles()->mutable_position(), pa + (pb - pa) * (static_cast<float>(i) / static_cast<float>(middle + 1)));
        return rope;
    }

    static DB_Level Level(int mapId = 1) {
        DB_Level level;
        level.set_mapid(mapId);
        return level;
    }

    // Starts the build and steps frames until onDone (at most maxFrames);
    // the number of onDone calls.
    int Build(const DB_Level& level, int maxFrames = 60) {
        int calls = 0;
        builder_->GenerateLevel(level, [&calls] { ++calls; });
        engine_.RunUntil([&calls] { return calls > 0; }, maxFrames, kFrame);
        engine_.RunFrames(2, kFrame);
        return calls;
    }

    // Clears the board as the controller does between levels.
    void ClearBoard() {
        builder_->Clear();
        controller_->listPoint.clear();
        controller_->listRope.clear();
        if (engine::Transform* holder = controller_->ObjectHolder())
            for (const auto& child : holder->gameObject()->children()) engine::Object::Destroy(child.get());
        engine_.RunFrames(1, kFrame);
    }

    void Frames(int n) { engine_.RunFrames(n, kFrame); }

    DataManager* data_ = nullptr;
    Vornic::CameraManager* camera_ = nullptr;
    GenLevelController* controller_ = nullptr;
    engine::RopeSolver* solver_ = nullptr;
    Vornic::LevelGenerate* builder_ = nullptr;
};
