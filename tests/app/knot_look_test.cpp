// How a knot model looks on the board: its pin head shows the rope colour
// asked of it (the latest one when several arrive before the head is
// built), the lock model shows its padlock over the colour, and knots of
// one template keep colours of their own.

#include <gtest/gtest.h>

#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "AppScreens.h"
#include "board/knots/KnotModels.h"
#include "board/knots/ModelKnot.h"
#include "board/knots/ModelKnotContainer.h"
#include "core/ConfigManager.h"
#include "engine/assets/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShownColor.h"
#include "level_data/AddressableSpawnGameObject.h"

namespace {

using app_test::AppScreens;
using app_test::Describe;
using app_test::Near;
using Vornic::KnotModels;

constexpr glm::vec4 kRed{0.9f, 0.2f, 0.2f, 1.0f};
constexpr glm::vec4 kBlue{0.2f, 0.4f, 0.9f, 1.0f};
constexpr glm::vec4 kGreen{0.2f, 0.8f, 0.3f, 1.0f};
// An orthographic camera looking straight down with this half height shows
// 80 pixels per board unit on the 480-pixel-high screen.
constexpr float kHalfHeight = 3.0f;
constexpr float kPixelsPerUnit = app_test::kHeight / (2.0f * kHalfHeight);

class KnotLookTest : public AppScreens {
protected:
    void SetUp() override {
        AppScreens::SetUp();
        renderer_->background = {0.0f, 0.0f, 0.0f, 1.0f};
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0.0f, 10.0f, 0.0f});
        cam->transform()->set_eulerAngles({90.0f, 0.0f, 0.0f});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = kHalfHeight;
    }
    // A model of the look at board point (x, 0, z).
    Vornic::ModelKnot* Place(const std::string& name, KnotModels::Look look, float x, float z) {
        engine::GameObject* go = engine::Instantiate(KnotModels::Model(name, look, 0, 0.35f));
        go->transform()->set_position({x, 0.0f, z});
        return go->GetComponent<Vornic::ModelKnot>();
    }

    // The pixel `right` board units right of and `up` units above a point.
    SDL_Color At(float x, float z, float right = 0.0f, float up = 0.0f) const {
        const int px = static_cast<int>(app_test::kWidth / 2.0f + (x + right) * kPixelsPerUnit);
        const int py = static_cast<int>(app_test::kHeight / 2.0f - (z + up) * kPixelsPerUnit);
        return Pixel(px, py);
    }
};

TEST_F(KnotLookTest, TheHeadWearsTheRopeColourAndTheLockShowsItsPadlock) {
    struct Case {
        KnotModels::Look look;
        float x;
        bool padlock;
    };
    const Case cases[] = {{KnotModels::Look::Pin, -0.8f, false}, {KnotModels::Look::Lock, 0.8f, true}};
    for (const Case& c : cases) Place(c.padlock ? "PinLock" : "Pin_0", c.look, c.x, 0.0f)->ChangeColor(kRed);
    Frames(2);  // the heads are built in a later frame
    Shot("knots");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.padlock ? "lock" : "pin");
        // Off the centre, below the padlock and away from the shine: the colour.
        EXPECT_TRUE(Near(At(c.x, 0.0f, 0.17f, -0.1f), kRed)) << Describe(At(c.x, 0.0f, 0.17f, -0.1f));
        // Just outside the head: the dark rim.
        EXPECT_LT(At(c.x, 0.0f, KnotModels::kHeadRadius + 0.04f).r, 60);
        // The centre: the colour on a pin, the dark padlock on a lock.
        const SDL_Color centre = At(c.x, 0.0f, 0.0f, -0.05f);
        EXPECT_EQ(Near(centre, kRed), !c.padlock) << Describe(centre);
        if (c.padlock) {
            EXPECT_LT(centre.r, 80) << Describe(centre);
        }
    }
}

TEST_F(KnotLookTest, TheLatestColourWinsAndAShownHeadIsRetintedAtOnce) {
    Vornic::ModelKnot* first = Place("Pin_0", KnotModels::Look::Pin, -0.8f, 0.0f);
    Vornic::ModelKnot* second = Place("Pin_0", KnotModels::Look::Pin, 0.8f, 0.0f);
    // Asked twice before the head exists: one build, the later colour.
    first->ChangeColor(kRed);
    first->ChangeColor(kBlue);
    second->ChangeColor(kGreen);
    Frames(2);
    Shot("latest");
    EXPECT_TRUE(Near(At(-0.8f, 0.0f), kBlue)) << Describe(At(-0.8f, 0.0f));
    // Two knots of one template keep their own colours.
    EXPECT_TRUE(Near(At(0.8f, 0.0f), kGreen)) << Describe(At(0.8f, 0.0f));
    ASSERT_TRUE(first->spawner->CurrentInstance);
    EXPECT_EQ(first->spawner->CurrentInstance->transform()->parent(), first->transform());

    // A head that is shown takes a new colour without waiting for a frame.
    first->ChangeColor(kGreen);
    Shot("retinted");
    EXPECT_TRUE(Near(At(-0.8f, 0.0f), kGreen)) << Describe(At(-0.8f, 0.0f));
}

TEST_F(KnotLookTest, TheMaterialTestPutsItsMaterialInTheTintedSlot) {
    Vornic::ModelKnot* model = Place("Pin_0", KnotModels::Look::Pin, 0.0f, 0.0f);
    model->ChangeColor(kRed);
    Frames(2);
    auto* container = model->spawner->CurrentInstance->GetComponent<Vornic::ModelKnotContainer>();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->renderers.size(), 1u);
    engine::MeshRenderer* head = container->renderers[0].get();
    EXPECT_EQ(head->material()->name, "Head");

    container->materialAbTest = std::make_shared<engine::Material>("RopeTest");
    ConfigManager::CF_ABTestMaterialRope(true);
    container->ChangeColor(kBlue);
    ConfigManager::CF_ABTestMaterialRope(false);
    EXPECT_EQ(head->material()->name, "RopeTest");
    EXPECT_EQ(head->material()->GetColor(engine::kColorProperty), kBlue);
    // The test material itself is never coloured: the slot holds a copy.
    EXPECT_FALSE(container->materialAbTest->HasColor(engine::kColorProperty));

    // Without renderers nothing happens.
    engine::GameObject::Create("Bare")->AddComponent<Vornic::ModelKnotContainer>()->ChangeColor(kRed);
}

} // namespace
