// The rotating promoted game on the home tab, in the running game. The
// remote configuration (on a loopback server, as --remote-config names it)
// lists three games whose pictures the same server serves. The first launch
// stores the list and caches the pictures ahead; the next launch shows the
// planned game's picture on the home tab's button (drawn in the window) and
// records its impression. After a level played 90 s later (device clock),
// the next game shows; a tap on it records the click, marks an ad click and
// opens its store page. The settings page carries the row of three
// promoted games, each with its picture; a tap on one opens its store page.
// With the pack switch off in the remote configuration, the win screen's
// native panel shows a promoted game's horizontal creative, its name and
// "INSTALL"; a tap on it opens the game's store page.

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "ads/ListOtherGame.h"
#include "ads/AdsNativeObject.h"
#include "ads/AdsNativeWrapper.h"
#include "ads/PromoGame.h"
#include "ads/UINativeAds.h"
#include "ads/WrapperBtOtherGame.h"
#include "core/ConfigManager.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpritePalette.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/level_screens/UIWinScreen.h"
#include "level_data/cache/DownLoadUtil.h"
#include "level_data/cache/ImageLoader.h"
#include "platform/services/Attribution.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SimulatedAttribution.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "sdk/FIRhelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/PngFile.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"

namespace {

constexpr const char* kPromoRemotePath = "/remote-config.json";
constexpr int kPromoShotHeight = 1920;

class PromoButtonRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        auto& s = server.server();
        s.Get(kPromoRemotePath, [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(Document(), "application/json");
        });
        s.Get(R"(/img/(.+)\.png)", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(testnet::PngFile(100, 100), "image/png");
        });
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        remote.SetSource(server.Url(kPromoRemotePath));
        platform::services::RemoteConfig::Install(&remote);
        platform::services::UrlOpener::Install(&opener);
        platform::services::Attribution::Install(&attribution);
    }
    void TearDown() override {
        StopApp();
        platform::services::Attribution::Install(nullptr);
        platform::services::UrlOpener::Install(nullptr);
        platform::services::RemoteConfig::Install(nullptr);
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    std::string Picture(const std::string& name) { return server.Url("/img/" + name + ".png"); }

    std::string Document() {
        const std::string list =
            R"({"ver":1,"games":[)"
            R"({"name":"Promo One","pkg":"com.promo.one","appid":"id_one","icon":")" + Picture("one") +
            R"(","link":"","des":"first","ad_h":")" + Picture("one_h") + R"("},)"
            R"({"name":"Promo Two","pkg":"com.promo.two","appid":"id_two","icon":")" + Picture("two") +
            R"(","link":"","des":"second"},)"
            R"({"name":"Promo Three","pkg":"com.promo.three","appid":"id_three","icon":")" + Picture("three") +
            R"(","link":"","des":"third"}]})";
        nlohmann::json document{{"cf_game_promo_android", list}};
        if (nativePanels) document["cf_use_pack_replace_native_ads"] = 0;
        return document.dump();
    }

    bool Cached(const std::string& name) {
        return std::filesystem::exists(std::filesystem::path(zentrik::sdk::DownLoadUtil::pathCache()) /
                                       zentrik::sdk::ImageLoader::url2nameData(Picture(name), 1));
    }

    WrapperBtOtherGame* Wrapper() { return engine::FindObjectOfType<WrapperBtOtherGame>(true); }

    // Steps until the rotating button shows the game of that package.
    bool ShowsGame(const std::string& pkg) {
        return testnet::StepUntil(engine_, [this, &pkg] {
            WrapperBtOtherGame* wrapper = Wrapper();
            zentrik::sdk::PromoGame* button = wrapper ? wrapper->gameOther.get() : nullptr;
            return button && button->gameObject()->activeInHierarchy() && button->gameOb &&
                   button->gameOb->pkg == pkg && button->isLoadOk;
        });
    }

    int Impressions(const std::string& appid) {
        int n = 0;
        for (const auto& call : attribution.calls())
            if (call.name == "recordCrossPromoteImpression" && !call.args.empty() && call.args[0] == appid) ++n;
        return n;
    }

    // The first launch stores the list and caches the pictures ahead; the
    // second comes to the menu with the list.
    MainScreenUI* SecondLaunch() {
        ReturningPlayer(3);
        if (!StartOnMenu(30)) return nullptr;
        if (!testnet::StepUntil(engine_, [this] { return Cached("one") && Cached("two") && Cached("three"); }))
            return nullptr;
        StopApp();
        StartApp();
        if (!RunThroughSplash()) return nullptr;
        return WaitForMenu();
    }

    // Whether the drawn frame shows the image's sprite in its middle.
    static void ExpectDrawn(const engine::SdlRenderer& renderer, const engine::Image& image) {
        const auto* box = image.gameObject()->GetComponent<engine::RectTransform>();
        const auto corners = box->GetWorldCorners();
        const glm::vec2 middle = (engine::RectTransformUtility::WorldToScreenPoint(corners[0]) +
                                  engine::RectTransformUtility::WorldToScreenPoint(corners[2])) / 2.0f;
        const SDL_Color pixel =
            renderer.PixelAt(static_cast<int>(middle.x), kPromoShotHeight - static_cast<int>(middle.y));
        const glm::vec4 expected = engine::LookOfSprite(image.sprite().name).color;
        EXPECT_NEAR(pixel.r, expected.r * 255.0f, 3.0f) << image.sprite().name;
        EXPECT_NEAR(pixel.g, expected.g * 255.0f, 3.0f) << image.sprite().name;
        EXPECT_NEAR(pixel.b, expected.b * 255.0f, 3.0f) << image.sprite().name;
    }

    // The remote configuration turns the pack switch off.
    bool nativePanels = false;
    testnet::TestHttpsServer server;
    platform::services::SimulatedRemoteConfig remote;
    platform::services::SimulatedUrlOpener opener;
    platform::services::SimulatedAttribution attribution;
    engine::HttpClientSettings previous_;
};

TEST_F(PromoButtonRoadTest, TheHomeTabShowsRotatesAndOpensThePromotedGames) {
    ReturningPlayer(3);
    // The first launch stores the list and caches the pictures ahead.
    ASSERT_NE(StartOnMenu(30), nullptr);
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] { return Cached("one") && Cached("two") && Cached("three"); }));
    EXPECT_NE(engine::PlayerPrefs::GetString("cf_game_promo", "").find("com.promo.three"), std::string::npos);
    StopApp();

    // The next launch shows the planned game from the download cache.
    const int downloads = server.Count("/img/two.png");
    // Every win goes back to the menu.
    ConfigManager::CF_BackToMenu(1);
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    MainScreenUI* menu = WaitForMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(ShowsGame("com.promo.two"));
    EXPECT_EQ(server.Count("/img/two.png"), downloads) << "the picture comes from the cache";
    EXPECT_EQ(Impressions("id_two"), 1);
    zentrik::sdk::PromoGame* button = Wrapper()->gameOther.get();
    const std::string shown = button->uiImg->sprite().name;
    EXPECT_NE(shown.find(zentrik::sdk::ImageLoader::url2nameData(Picture("two"), 1)), std::string::npos) << shown;

    // The home tab as the player sees it: the picture inside the button.
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);
    engine_.RunFrames(30, kDt);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "promo_home.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    const auto* picture = button->uiImg->gameObject()->GetComponent<engine::RectTransform>();
    const auto corners = picture->GetWorldCorners();
    const glm::vec2 middle = (engine::RectTransformUtility::WorldToScreenPoint(corners[0]) +
                              engine::RectTransformUtility::WorldToScreenPoint(corners[2])) / 2.0f;
    const SDL_Color pixel = renderer.PixelAt(static_cast<int>(middle.x), kPromoShotHeight - static_cast<int>(middle.y));
    const glm::vec4 expected = engine::LookOfSprite(shown).color;
    EXPECT_NEAR(pixel.r, expected.r * 255.0f, 3.0f);
    EXPECT_NEAR(pixel.g, expected.g * 255.0f, 3.0f);
    EXPECT_NEAR(pixel.b, expected.b * 255.0f, 3.0f);

    // A level played 90 s later: back home the next game shows.
    clock.Advance(WrapperBtOtherGame::kRotationMs);
    Vornic::LevelController* board = PlayFromHome();
    ASSERT_NE(board, nullptr);
    WinAndContinue(board);
    if (!WaitForMenu()) Shot("promo_after_level");
    ASSERT_NE(WaitForMenu(), nullptr);
    ASSERT_TRUE(ShowsGame("com.promo.three"));
    EXPECT_EQ(Impressions("id_three"), 1);

    // A tap records the click, marks an ad click and opens the store page.
    zentrik::sdk::SDKManager* sdk = zentrik::sdk::SDKManager::Instance.get();
    ASSERT_NE(sdk, nullptr);
    opener.Clear();
    ASSERT_TRUE(engine::ui::Click(Wrapper()->gameOther->gameObject(), kDt));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front(), "market://details?id=com.promo.three");
    EXPECT_NE(engine::PlayerPrefs::GetString(zentrik::sdk::FIRhelper::kKeyGamePromoClick, "").find(";com.promo.three,"),
              std::string::npos);
    EXPECT_TRUE(sdk->isClickAd);
    bool attributed = false;
    for (const auto& call : attribution.calls())
        if (call.name == "attributeAndOpenStore" && !call.args.empty() && call.args[0] == "id_three") attributed = true;
    EXPECT_TRUE(attributed);
}

TEST_F(PromoButtonRoadTest, TheSettingsPageShowsTheRowOfPromotedGamesAndATapOpensOne) {
    MainScreenUI* menu = SecondLaunch();
    ASSERT_NE(menu, nullptr);
    engine_.RunFrames(30, kDt);
    pack_offers::CloseAll(engine_, kDt);
    ASSERT_TRUE(engine::ui::Click(menu->gameObject()->transform()->Find("TabBar/Tab_Settings")->gameObject(), kDt));
    ListOtherGame* row = engine::FindObjectOfType<ListOtherGame>(true);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->listGames.size(), 3u);
    // Every button of the row shows a game of the list with its picture.
    ASSERT_TRUE(testnet::StepUntil(engine_, [row] {
        for (const auto& ref : row->listGames)
            if (!ref || !ref->gameObject()->activeInHierarchy() || !ref->gameOb || !ref->isLoadOk) return false;
        return true;
    }));
    engine_.RunFrames(60, kDt);
    std::set<std::string> shown;
    for (const auto& ref : row->listGames) {
        shown.insert(ref->gameOb->pkg);
        const std::string sprite = ref->uiImg->sprite().name;
        EXPECT_NE(sprite.find(zentrik::sdk::ImageLoader::url2nameData(ref->gameOb->getImg(0), 1)), std::string::npos)
            << sprite;
    }
    EXPECT_EQ(shown, (std::set<std::string>{"com.promo.one", "com.promo.two", "com.promo.three"}));

    // The page as the player sees it: the three pictures side by side.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "promo_row_settings.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    for (const auto& ref : row->listGames) ExpectDrawn(renderer, *ref->uiImg);

    // A tap on the middle game records the click, marks an ad click and
    // opens its store page.
    zentrik::sdk::SDKManager* sdk = zentrik::sdk::SDKManager::Instance.get();
    ASSERT_NE(sdk, nullptr);
    opener.Clear();
    zentrik::sdk::PromoGame* middle = row->listGames[1].get();
    const std::string pkg = middle->gameOb->pkg;
    ASSERT_TRUE(engine::ui::Click(middle->gameObject(), kDt));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front(), "market://details?id=" + pkg);
    EXPECT_NE(engine::PlayerPrefs::GetString(zentrik::sdk::FIRhelper::kKeyGamePromoClick, "").find(";" + pkg + ","),
              std::string::npos);
    EXPECT_TRUE(sdk->isClickAd);
}

TEST_F(PromoButtonRoadTest, TheWinScreensNativePanelShowsThePromotedGameAndATapOpensIt) {
    nativePanels = true;
    ASSERT_NE(SecondLaunch(), nullptr);
    EXPECT_FALSE(ConfigManager::CF_UsePackReplaceNativeAds());
    Vornic::LevelController* board = PlayFromHome();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(HandsOn(board).Play(300.0f).outcome, autoplay::Outcome::Won);
    UIWinScreen* win = WaitForWinScreen();
    ASSERT_NE(win, nullptr);
    UINativeAds* panel = win->gameObject()->GetComponentInChildren<UINativeAds>(true);
    ASSERT_NE(panel, nullptr);
    zentrik::sdk::AdsNativeWrapper* view = panel->wrapNativeAdObj.get();
    ASSERT_EQ(view->placementName(), "nt_win");
    ASSERT_TRUE(testnet::StepUntil(engine_, [view] { return view->isPromoShown(); }));
    zentrik::sdk::AdsNativeObject* binder = panel->nativeAdObj.get();
    EXPECT_TRUE(binder->gameObject()->activeInHierarchy());
    EXPECT_EQ(binder->headlineTxt->text(), "Promo One");
    EXPECT_EQ(binder->callActionTxt->text(), "INSTALL");
    // The horizontal creative, downloaded now; the icon, cached ahead.
    EXPECT_NE(binder->contentImg->sprite().name.find("one_h"), std::string::npos) << binder->contentImg->sprite().name;
    EXPECT_NE(binder->iconImg->sprite().name.find(zentrik::sdk::ImageLoader::url2nameData(Picture("one"), 1)),
              std::string::npos)
        << binder->iconImg->sprite().name;

    // The win screen as the player sees it: the creative and the icon in the panel.
    engine_.RunFrames(30, kDt);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    engine::SdlRenderer renderer;
    renderer.Render(engine_.sceneManager());
    const std::filesystem::path file = sandbox.root() / "promo_native_win.png";
    ASSERT_TRUE(renderer.SaveScreenshot(file.string()));
    if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    ExpectDrawn(renderer, *binder->contentImg);
    ExpectDrawn(renderer, *binder->iconImg);

    // A tap records the native click, marks an ad click and opens the store page.
    opener.Clear();
    ASSERT_TRUE(engine::ui::Click(binder->gameObject(), kDt));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front(), "market://details?id=com.promo.one");
    bool attributed = false;
    for (const auto& call : attribution.calls())
        if (call.name == "attributeAndOpenStore" && !call.args.empty() && call.args[0] == "id_one") attributed = true;
    EXPECT_TRUE(attributed) << "the click reaches the attribution client";
    EXPECT_TRUE(zentrik::sdk::SDKManager::Instance->isClickAd);
}

} // namespace
