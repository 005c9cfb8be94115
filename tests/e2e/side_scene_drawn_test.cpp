// A side scene over the board is drawn: each decorative rope in view
// shows its board rope's colour.

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/SdlRenderer.h"
#include "tests/support/side_scene_world.h"

namespace {

using Vornic::RopeInfo;

class SideSceneDrawnTest : public SideSceneWorld {};

TEST_F(SideSceneDrawnTest, TheSideSceneIsDrawn) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_TRUE(run_->Start(3));
    run_->Idle(0.5f);
    engine::SdlRenderer renderer;
    renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "side_scene.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    // Each copy on screen shows its rope's colour at its centre.
    int seen = 0;
    for (const RopeInfo& info : scene_->listRopeInfo) {
        const glm::vec3 s = board_.camera->WorldToScreenPoint(info.rope->transform()->position());
        if (s.x < 0 || s.y < 0 || s.x >= kWidth || s.y >= kHeight) continue;
        const SDL_Color c = renderer.PixelAt(static_cast<int>(s.x), kHeight - static_cast<int>(s.y));
        const glm::vec4 want = info.rope->renderers[0]->material()->GetColor(engine::kColorProperty);
        EXPECT_NEAR(c.r, want.r * 255.0f, 40.0f);
        EXPECT_NEAR(c.g, want.g * 255.0f, 40.0f);
        EXPECT_NEAR(c.b, want.b * 255.0f, 40.0f);
        ++seen;
    }
    EXPECT_GT(seen, 0);
}

} // namespace
