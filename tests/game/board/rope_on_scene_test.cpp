// The decorative rope of a side scene takes its colour on a copy of each
// renderer's material, so the shared material keeps its own.

#include <gtest/gtest.h>

#include <memory>

#include "board/ropes/RopeOnScene.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "tests/support/Sandbox.h"

TEST(RopeOnSceneTest, SetColorTintsACopyOfEachRenderersMaterial) {
    Sandbox sandbox;
    engine::GameObject* go = engine::GameObject::Create("RopeOnScene");
    auto* rope = go->AddComponent<Vornic::RopeOnScene>();
    auto shared = std::make_shared<engine::Material>("RopeShared");
    shared->SetColor("_Color", glm::vec4(1.0f));
    auto* first = engine::GameObject::Create("A", go->transform())->AddComponent<engine::MeshRenderer>();
    auto* second = engine::GameObject::Create("B", go->transform())->AddComponent<engine::MeshRenderer>();
    first->materials = {shared};
    rope->renderers = {first, second, nullptr};

    const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
    rope->SetColor(red);
    ASSERT_NE(first->material(), shared.get());
    EXPECT_EQ(first->material()->GetColor("_Color"), red);
    EXPECT_EQ(shared->GetColor("_Color"), glm::vec4(1.0f));
    ASSERT_NE(second->material(), nullptr);
    EXPECT_EQ(second->material()->GetColor("_Color"), red);
    // Without an animator the animation call does nothing.
    rope->PlayAnimation("RopeIdle", 0.1f);
}
