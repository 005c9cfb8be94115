// The banner in the running game: a returning player's home tab asks for
// the "home" banner, the ad network fills it once the networks are ready,
// and a strip naming "bn_home" is drawn across the bottom of the window; the
// level started from the play button shows the level's banner in its place.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ad_networks/SimulatedBannerStrip.h"
#include "ads/AdsHelper.h"
#include "engine/core/Find.h"
#include "engine/device/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

using platform::ads::SimulatedAdNetwork;

constexpr int kWidth = 270;
constexpr int kHeight = 480;

class BannerStripRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(kWidth, kHeight, false);
        net.Reset();
        net.SetFormatScript("banner", {.fill = true, .loadSeconds = 1.0f});
    }
    void TearDown() override {
        StopApp();
        net.Reset();
    }

    void Start() {
        StartApp();
        ASSERT_TRUE(engine_.RunUntil([] { return zentrik::sdk::AdsHelper::Instance.get() != nullptr; }, 60, kDt));
        ASSERT_TRUE(RunThroughSplash());
        pack_offers::CloseAll(engine_, kDt);
    }

    // Runs frames with the device clock moving along (the network's answers
    // are due on it) until the strip names the placement; the strip then.
    zentrik::sdk::SimulatedBannerStrip* WaitForStrip(const std::string& label) {
        zentrik::sdk::SimulatedBannerStrip* strip = nullptr;
        engine_.RunUntil(
            [&] {
                net.thread().WaitIdle();
                clock.Advance(static_cast<std::int64_t>(kDt * 1000.0f));
                strip = engine::FindObjectOfType<zentrik::sdk::SimulatedBannerStrip>(true);
                return strip && strip->strip->activeInHierarchy() && strip->label->text() == label;
            },
            900, kDt);
        return strip && strip->strip->activeInHierarchy() && strip->label->text() == label ? strip : nullptr;
    }

    SimulatedAdNetwork& net = SimulatedAdNetwork::Default();
};

TEST_F(BannerStripRoadTest, TheHomeTabAndTheLevelShowTheirBannerAtTheBottom) {
    ReturningPlayer(4);
    Start();
    MainScreenUI* menu = engine::FindObjectOfType<MainScreenUI>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->currentIndex, MainScreenUI::kHomePanel);

    zentrik::sdk::SimulatedBannerStrip* strip = WaitForStrip("Ad  bn_home");
    ASSERT_NE(strip, nullptr) << "the home tab's banner is drawn";
    const auto views = net.BannerViews();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].position, 1) << "at the bottom";

    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "home_banner_strip.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // The strip's light band fills the bottom edge, beside its text.
    const SDL_Color bottom = renderer.PixelAt(4, kHeight - 4);
    EXPECT_GT(bottom.r, 200);
    EXPECT_GT(bottom.g, 200);
    EXPECT_GT(bottom.b, 200);

    // The level started from the home tab shows its own banner.
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    EXPECT_NE(WaitForStrip("Ad  bn_open_game"), nullptr);
}

} // namespace
