// The banner in the running game: a returning player's home tab asks for
// the "home" banner, the ad network fills it once the networks are ready,
// and a strip naming "bn_home" is drawn across the bottom of the window; the
// level started from the play button shows the level's banner in its place.
// In the three window shapes of phones and tablets the screens keep the
// banner's room free: no button lies under it, the tab bar and the booster
// bar sit above it and take their taps, and so does the reward panel's
// claim button on the menu.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ad_networks/SimulatedBannerStrip.h"
#include "ads/AdsHelper.h"
#include "board/building/CameraManager.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/RewardClaimPanel.h"
#include "economy/RewardReceivedHub.h"
#include "economy/UIReceiveGift.h"
#include "events/JourneyManager.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/Find.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/device/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "mechanics/boosters/UIBoosterPanel.h"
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

namespace {

// The window shapes a phone or tablet gives the game, portrait.
struct WindowShape {
    const char* name;
    int width;
    int height;
};

constexpr WindowShape kShapes[] = {
    {"9x16", 540, 960},
    {"9x19_5", 540, 1170},
    {"3x4", 720, 960},
};

// The banner keeps its room: on the home tab and in a level, in every window
// shape, nothing a player can tap lies under the strip, and what sat at the
// bottom (the tab bar, the booster bar) ends above it and still takes taps.
class BannerRoomRoadTest : public BannerStripRoadTest, public ::testing::WithParamInterface<WindowShape> {
protected:
    void SetUp() override {
        BannerStripRoadTest::SetUp();
        engine::Screen::SetResolution(GetParam().width, GetParam().height, false);
    }

    // Screen pixels, from the bottom edge.
    static float Bottom(const engine::GameObject* object) {
        return object->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].y;
    }
    static float Top(const engine::GameObject* object) {
        return object->GetComponent<engine::RectTransform>()->GetWorldCorners()[1].y;
    }

    // The game's button a tap at the point would reach past the banner
    // strip; null when the tap reaches none.
    static engine::Button* GameButtonUnder(glm::vec2 point, const engine::GameObject* strip) {
        for (const engine::RaycastResult& hit : engine::EventSystem::current()->RaycastAll(point)) {
            const engine::GameObject* object = hit.gameObject.get();
            if (!object) continue;
            bool onStrip = false;
            for (const engine::Transform* t = object->transform(); t && !onStrip; t = t->parent())
                onStrip = t->gameObject() == strip;
            if (onStrip) continue;
            // The first of the game's pictures under the point takes the tap.
            for (engine::Transform* t = object->transform(); t; t = t->parent())
                if (auto* button = t->gameObject()->GetComponent<engine::Button>(); button && button->IsInteractable())
                    return button;
            return nullptr;
        }
        return nullptr;
    }

    // Every point of a grid over the strip reaches no button of the game.
    void ExpectNothingTappableUnder(const zentrik::sdk::SimulatedBannerStrip& strip, const std::string& where) {
        const engine::GameObject* band = strip.strip.get();
        const auto corners = band->GetComponent<engine::RectTransform>()->GetWorldCorners();
        constexpr int kColumns = 24;
        constexpr int kRows = 5;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const glm::vec2 point(corners[0].x + (corners[2].x - corners[0].x) * (static_cast<float>(column) + 0.5f) / static_cast<float>(kColumns),
                                      corners[0].y + (corners[2].y - corners[0].y) * (static_cast<float>(row) + 0.5f) / static_cast<float>(kRows));
                const engine::Button* button = GameButtonUnder(point, band);
                EXPECT_EQ(button, nullptr) << where << ": " << (button ? button->gameObject()->name() : "")
                                           << " under the banner at " << point.x << ", " << point.y;
            }
    }
};

TEST_P(BannerRoomRoadTest, NothingTappableLiesUnderTheBannerOnTheHomeTabNorInALevel) {
    const WindowShape shape = GetParam();
    ReturningPlayer(4);
    Start();
    MainScreenUI* menu = engine::FindObjectOfType<MainScreenUI>();
    ASSERT_NE(menu, nullptr);
    zentrik::sdk::SimulatedBannerStrip* strip = WaitForStrip("Ad  bn_home");
    ASSERT_NE(strip, nullptr);
    engine_.RunFrames(30, kDt);
    const float bannerTop = Top(strip->strip.get());
    EXPECT_NEAR(bannerTop, strip->HeightOnScreen(), 1.0f);
    EXPECT_GT(bannerTop, 0.0f);

    // The home tab: the tab bar sits on the banner, each tab takes its tap.
    ExpectNothingTappableUnder(*strip, "home");
    engine::GameObject* bar = menu->gameObject()->transform()->Find("TabBar")->gameObject();
    EXPECT_GE(Bottom(bar), bannerTop - 0.5f) << "the tab bar ends above the banner";
    for (const char* tab : {"TabBar/Tab_Shop", "TabBar/Tab_Journey", "TabBar/Tab_Settings", "TabBar/Tab_Home"}) {
        engine::GameObject* button = menu->gameObject()->transform()->Find(tab)->gameObject();
        EXPECT_TRUE(engine::ui::IsTopmostAt(button)) << tab;
    }
    Shot(std::string("banner_home_") + shape.name);
    engine::GameObject* shopTab = menu->gameObject()->transform()->Find("TabBar/Tab_Shop")->gameObject();
    ASSERT_TRUE(engine::ui::Click(shopTab, kDt));
    ASSERT_TRUE(engine_.RunUntil([menu] { return menu->currentIndex == 0; }, 120, kDt)) << "the shop tab took its tap";
    engine_.RunFrames(40, kDt);
    ExpectNothingTappableUnder(*strip, "shop");
    engine::GameObject* homeTab = menu->gameObject()->transform()->Find("TabBar/Tab_Home")->gameObject();
    ASSERT_TRUE(engine::ui::Click(homeTab, kDt));
    ASSERT_TRUE(engine_.RunUntil([menu] { return menu->currentIndex == MainScreenUI::kHomePanel; }, 120, kDt));
    engine_.RunFrames(40, kDt);

    // A level: the booster bar and the board's part end above its banner.
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    strip = WaitForStrip("Ad  bn_open_game");
    ASSERT_NE(strip, nullptr);
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    auto* ingame = engine::FindObjectOfType<UIIngameScreen>();
    ASSERT_NE(ingame, nullptr);
    ExpectNothingTappableUnder(*strip, "level");
    for (const engine::Ref<UIBoosterButton>& booster : ingame->boosterPanel->boosterButtons) {
        EXPECT_GE(Bottom(booster->gameObject()), bannerTop - 0.5f) << booster->gameObject()->name();
        if (!booster->IsLocked()) {
            EXPECT_TRUE(engine::ui::IsTopmostAt(booster->gameObject())) << booster->gameObject()->name();
        }
    }
    EXPECT_GE(Bottom(ingame->RectView->gameObject()), bannerTop - 0.5f) << "the board keeps above the banner";
    engine::Camera* camera = engine::FindObjectOfType<Vornic::CameraManager>()->mainCamera.get();
    for (const auto& rope : controller->listRope)
        for (Vornic::KnotBase* knot : rope->Knots()) {
            const glm::vec3 at = camera->WorldToScreenPoint(knot->transform()->position());
            EXPECT_GT(at.y, bannerTop) << "a knot under the banner";
        }
    Shot(std::string("banner_level_") + shape.name);
    // The level plays to its win with the banner up.
    EXPECT_EQ(HandsOn(controller).Play(300.0f).outcome, autoplay::Outcome::Won);
}

// A milestone one win away that pays gold, claimed on the menu.
constexpr const char* kClaimTrack =
    R"({"DataReward":{"IsActiveAnimationText":true,"LevelUnlock":1,"DataRewards":[)"
    R"({"Level":0,"isReward":false,"IDSprite":0,"LevelMin":1,"LevelMax":2},)"
    R"({"Level":2,"isReward":true,"dataResources":[{"resType":0,"amount":100}]},)"
    R"({"Level":3,"isReward":false,"IDSprite":1,"LevelMin":3,"LevelMax":30}]}})";

class BannerClaimRoadTest : public BannerRoomRoadTest {};

// Back on the menu after a win, the journey's gift is claimed in the reward
// panel, whose claim button stands above the banner's room.
TEST_P(BannerClaimRoadTest, TheRewardPanelsClaimButtonStandsAboveTheBanner) {
    ReturningPlayer(3);
    EventJourney::JourneyManager::CF_EventJourney(kClaimTrack);
    ConfigManager::CF_BackToMenu(1);
    Start();
    zentrik::sdk::SimulatedBannerStrip* strip = WaitForStrip("Ad  bn_home");
    ASSERT_NE(strip, nullptr);
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt));
    Vornic::LevelController* controller = ReadyBoard();
    ASSERT_NE(controller, nullptr);
    WinAndContinue(controller);
    ASSERT_NE(WaitForPopup<UIReceiveGift>(), nullptr);
    RewardClaimPanel* panel = engine::FindObjectOfType<RewardReceivedHub>()->rewardClaimPanel.get();
    ASSERT_TRUE(engine_.RunUntil([panel] { return panel->claimBtn->gameObject()->activeInHierarchy(); }, 300, kDt));
    engine_.RunFrames(30, kDt);
    const float room = strip->HeightOnScreen();
    EXPECT_GE(Bottom(panel->claimBtn->gameObject()), room - 0.5f) << "the claim button ends above the banner";
    ExpectNothingTappableUnder(*strip, "reward panel");
    Shot(std::string("banner_claim_") + GetParam().name);
    const int gold = DataManager::Gold();
    ASSERT_TRUE(ClaimOnRewardPanel()) << "the claim button takes its tap";
    EXPECT_EQ(DataManager::Gold(), gold) << "granted when the claim began";
}

INSTANTIATE_TEST_SUITE_P(PhoneShape, BannerClaimRoadTest, ::testing::Values(kShapes[0]),
                         [](const ::testing::TestParamInfo<WindowShape>& shape) { return std::string(shape.param.name); });

INSTANTIATE_TEST_SUITE_P(WindowShapes, BannerRoomRoadTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<WindowShape>& shape) { return std::string(shape.param.name); });

} // namespace
