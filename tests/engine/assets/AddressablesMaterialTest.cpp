// Loading a code-built material by the key of an AssetReference, and the
// shader property ids property blocks are addressed with.

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/assets/Materials.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Shader.h"
#include "tests/support/Sandbox.h"
#include "engine/loop/Engine.h"

namespace {

using engine::Addressables;
using engine::AssetReference;
using engine::AsyncOperationStatus;
using engine::Material;
using engine::Materials;

class AddressablesMaterialTest : public SandboxTest {};

TEST_F(AddressablesMaterialTest, ARegisteredMaterialLoadsByItsNameAnUnknownOneFails) {
    // Registration reports success by its return value, so the first call for this name gives true
    // and the repeat below gives false.
    EXPECT_TRUE(Materials::Register(Material("Materials/Rope_3")));
    {
        // The inner scope ends this capture before the next one opens, so the warning about the
        // duplicate name is counted on its own.
        engine::LogCapture log;
        EXPECT_FALSE(Materials::Register(Material("Materials/Rope_3")));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    // The baseline is read before either load starts, so the last check holds whatever handles
    // were already live.
    const std::size_t base = Addressables::LiveHandleCount();
    const auto found = Addressables::LoadAssetAsync<Material>(AssetReference("Materials/Rope_3"));
    const auto missing = Addressables::LoadAssetAsync<Material>(AssetReference("Materials/Nope"));
    EXPECT_FALSE(found.IsDone());
    // The capture opens after both loads were requested and before the step. The one error it
    // counts therefore comes from completing the missing key, not from asking for it.
    engine::LogCapture log;
    engine_.Step();
    ASSERT_EQ(found.Status(), AsyncOperationStatus::Succeeded);
    ASSERT_NE(found.Asset<Material>(), nullptr);
    EXPECT_EQ(found.Asset<Material>()->name, "Materials/Rope_3");
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    EXPECT_EQ(missing.Asset<Material>(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Materials/Nope"));
    Addressables::Release(found);
    // A failed load still occupies a handle. Without this release the live count would end one
    // above the baseline.
    Addressables::Release(missing);
    EXPECT_EQ(Addressables::LiveHandleCount(), base);
}

TEST(ShaderPropertyTest, ANameAlwaysGivesTheSameIdAndBlocksTakeEither) {
    const int base = engine::Shader::PropertyToID("_BaseColor");
    EXPECT_EQ(engine::Shader::PropertyToID("_BaseColor"), base);
    EXPECT_NE(engine::Shader::PropertyToID("_OutlineWidth"), base);
    engine::MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    block.SetColor(base, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    // The colour was stored by id and is read back by name, which works because both forms lead to
    // the same property.
    EXPECT_EQ(block.GetColor("_BaseColor"), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(block.GetColor("_Other"), glm::vec4(1.0f)) << "an unset colour reads white";
    block.Clear();
    EXPECT_FALSE(block.HasColor(base));
}

}  // namespace
