/*
 * Builds a side scene on top of the board that WindowBoardWorld sets up and joins the two through
 * a driver component. The board reaches the scene by two paths: the static load and rope-pull
 * events are passed on as they fire, while the frame update hands over the controller until Finish
 * stops it. The base class must set up first, since the driver takes its controller from that
 * board. The character and the registered skeleton data are tied together only by the shared
 * skeleton name.
 */
#pragma once
// A small test scene around the classic board: the first side scene stands
// upright over the board facing its camera, with a character whose
// skeleton knows the scene's animations, and a driver that calls the scene
// from the controller's events as a level's scene owner would.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "board/ropes/AbsRope.h"
#include "board/side_scenes/ActionSceneOne.h"
#include "engine/anim/SkeletonData.h"
#include "engine/render/Material.h"
#include "engine/render/ShownColor.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "tests/support/autoplay_world.h"

namespace side_scene {

using Vornic::ActionSceneOne;
using Vornic::RopeInfo;
using Vornic::RopeOnScene;

inline constexpr const char* kCharacterSkeleton = "SideSceneCharacter";
inline constexpr float kDt = autoplay::AutoPlayer::kFrame;

// Calls the scene from the controller's events, as a level's scene owner would.
class SideSceneDriver : public engine::Component {
    COMPONENT(, SideSceneDriver)
public:
    // Both references are filled in after the component has been added, so each use tests them
    // first; with no scene the events are dropped.
    engine::Ref<Vornic::ActionScene> scene;
    engine::Ref<Vornic::AbsLevelController> controller;

    // The level has ended: the scene plays its end and is updated no more.
    void Finish(bool won, std::function<void()> complete) {
        // The flag goes up before the scene is called, so Update stays quiet from here until a
        // level loads or the driver is enabled again. Without a scene, complete is never called.
        finished_ = true;
        if (scene) scene->OnFinishLevel(won, std::move(complete));
    }

protected:
    void OnEnable() override {
        finished_ = false;
        loaded_ = Vornic::AbsLevelController::OnLoadLevelComplete.Subscribe([this](Vornic::AbsLevelController* c) {
            // A newly loaded level lifts the stop left by Finish, so one driver can serve several
            // levels in a row.
            finished_ = false;
            if (scene) scene->OnLoadLevel(c);
        });
        pulled_ = Vornic::AbsRope::OnRopePull.Subscribe([this](Vornic::AbsRope* rope) {
            if (scene) scene->OnPullRope(rope);
        });
    }
    void OnDisable() override {
        // The handlers capture this and the events are static, so a subscription left behind could
        // call into a driver that is gone.
        Vornic::AbsLevelController::OnLoadLevelComplete.Unsubscribe(loaded_);
        Vornic::AbsRope::OnRopePull.Unsubscribe(pulled_);
    }
    void Update() override {
        if (scene && controller && !finished_) scene->OnUpdate(controller.get());
    }

private:
    bool finished_ = false;
    engine::EventToken loaded_ = engine::kNoEventToken;
    engine::EventToken pulled_ = engine::kNoEventToken;
};

// A decorative rope: an upright strip in the rope's colour.
inline engine::Prefab RopeTemplate() {
    return {"RopeOnScene", [](engine::Transform* parent) {
                engine::GameObject* go = engine::GameObject::Create("RopeOnScene", parent);
                auto* rope = go->AddComponent<RopeOnScene>();
                engine::GameObject* strip = engine::GameObject::Create("Strip", go->transform());
                auto mesh = std::make_shared<engine::Mesh>();
                // A quad 0.4 wide and 3 high, centred on the origin; its two triangles share the
                // diagonal from corner 0 to corner 2.
                mesh->vertices = {{-0.2f, -1.5f, 0.0f}, {-0.2f, 1.5f, 0.0f}, {0.2f, 1.5f, 0.0f}, {0.2f, -1.5f, 0.0f}};
                mesh->triangles = {0, 1, 2, 2, 3, 0};
                mesh->RecalculateBounds();
                strip->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
                auto* renderer = strip->AddComponent<engine::MeshRenderer>();
                renderer->sortingOrder = 20;
                rope->renderers = {renderer};
                // Handed out inactive, so a rope stays unseen until its user switches it on.
                go->SetActive(false);
                return go;
            }};
}

inline AnimationHandle* Character(engine::Transform* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::SkeletonAnimation>()->skeletonDataName = kCharacterSkeleton;
    return go->AddComponent<AnimationHandle>();
}

// Reads track 0. A missing character, skeleton or entry gives an empty string, so a test can
// compare names without null checks.
inline std::string Playing(AnimationHandle* character) {
    engine::SkeletonAnimation* skeleton = character ? character->skeletonAnimation() : nullptr;
    if (!skeleton) return "";
    const auto entry = skeleton->AnimationState().GetCurrent(0);
    return entry ? entry->AnimationName() : "";
}

} // namespace side_scene

class SideSceneWorld : public WindowBoardWorld {
protected:
    void SetUp() override {
        WindowBoardWorld::SetUp();
        auto built = engine::SkeletonData::FromJson(side_scene::kCharacterSkeleton, nlohmann::json::parse(R"({
            "animations": [ {"name": "Idle", "duration": 1.0}, {"name": "Run", "duration": 0.5},
                            {"name": "Lose", "duration": 0.5}, {"name": "Idle_Lose", "duration": 1.0},
                            {"name": "superbuondai", "duration": 0.5} ] })"));
        // Registered before the character below is made, under the same name that Character gives
        // its skeleton.
        engine::SkeletonData::Register(std::make_shared<const engine::SkeletonData>(std::move(*built)));

        // The scene stands upright over the board, facing the board camera.
        engine::GameObject* root = engine::GameObject::Create("SideScene");
        // A quarter turn about x lays local y along world z. With the position and scale below,
        // the target's local (10, -3, 0) lands at (4.5, 1, -1.2).
        root->transform()->set_localEulerAngles(glm::vec3(90.0f, 0.0f, 0.0f));
        root->transform()->set_position(glm::vec3(0.5f, 1.0f, 0.0f));
        root->transform()->set_localScale(glm::vec3(0.4f));
        scene_ = root->AddComponent<Vornic::ActionSceneOne>();
        scene_->ropeOnSceneTemplate = side_scene::RopeTemplate();
        scene_->animationHandle = side_scene::Character(root->transform(), "Character");
        target_ = engine::GameObject::Create("Target", root->transform())->transform();
        target_->set_localPosition(glm::vec3(10.0f, -3.0f, 0.0f));
        scene_->target = target_;
        scene_->characterComplete = engine::GameObject::Create("CharacterComplete", root->transform());
        auto* driver = root->AddComponent<side_scene::SideSceneDriver>();
        driver->scene = scene_;
        driver->controller = board_.controller;
        driver_ = driver;
        root_ = root;
    }

    void TearDown() override {
        // The scene goes first, while the board its driver refers to is still there.
        engine::Object::DestroyImmediate(root_);
        WindowBoardWorld::TearDown();
    }

    // These point into the tree under root_, so they are dead once TearDown has destroyed it.
    Vornic::ActionSceneOne* scene_ = nullptr;
    side_scene::SideSceneDriver* driver_ = nullptr;
    engine::Transform* target_ = nullptr;
    engine::GameObject* root_ = nullptr;
};

