#pragma once
// A rope board ready for the flip board: the level's solver with two ropes
// (the second already off the board), a hole with a pin model, a column in
// the controller's object holder, the board camera, the map under the board
// and the solver's ground collider, and the flip-board effect set up for the
// level.

#include <memory>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "board/building/CameraManager.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "flow/GameManager.h"
#include "mechanics/boosters/Shuffle.h"
#include "tests/support/rope_world.h"

class ShuffleWorld : public RopeWorld {
protected:
    void SetUp() override {
        RopeWorld::SetUp();
        // A column of the board in the controller's object holder.
        column = engine::GameObject::Create("Column", controller->ObjectHolder())->transform();

        live = String("live", glm::vec3(-1.0f, 0.0f, 0.0f), glm::vec3(1.0f, 0.0f, 0.0f));
        gone = String("gone", glm::vec3(-1.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 1.0f), 2);
        gone.rope->gameObject()->SetActive(false);
        Vornic::PinPoint* hole = controller->listPoint.front().get();
        hole->model = engine::GameObject::Create("PinModelDaily", hole->transform());
        holeModel = hole->model->transform();

        engine::GameObject* cameraObject = engine::GameObject::Create("MainCamera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 5.0f;
        cameraObject->AddComponent<Vornic::CameraManager>()->mainCamera = camera;

        map = engine::GameObject::Create("Map")->transform();
        map->set_position(glm::vec3(0.0f, -0.1f, 0.0f));
        ground = engine::GameObject::Create("Ground", solver->transform())->AddComponent<engine::BoxCollider>();

        engine::GameObject* effectObject = engine::GameObject::Create("Shuffle");
        shuffle = effectObject->AddComponent<Shuffle>();
        shuffle->mapRota = map;
        shuffle->groundCollider = ground;
        shuffle->soundShuffle = std::make_shared<engine::AudioClip>("SFX_Booster_Shuffle", 1.0f);
        gravity = solver->gravity;
    }

    // Where a transform's up axis points in the world / relative to its parent.
    static glm::vec3 WorldUp(const engine::Transform* t) { return t->rotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    static glm::vec3 LocalUp(const engine::Transform* t) { return t->localRotation() * glm::vec3(0.0f, 1.0f, 0.0f); }
    static void ExpectNear(const glm::vec3& a, const glm::vec3& b, const char* what = "") {
        EXPECT_LT(glm::distance(a, b), 1e-3f) << what << ": " << a.x << "," << a.y << "," << a.z;
    }

    int PlaysOf(const std::string& clip) const {
        int n = 0;
        for (const auto& r : engine::AudioSettings::Recorder()->plays()) n += r.clip == clip;
        return n;
    }

    Strung live;
    Strung gone;
    engine::Transform* column = nullptr;
    engine::Transform* holeModel = nullptr;
    engine::Camera* camera = nullptr;
    engine::Transform* map = nullptr;
    engine::BoxCollider* ground = nullptr;
    Shuffle* shuffle = nullptr;
    glm::vec3 gravity{0.0f};
};
