// The promoted-game buttons: a game of several pictures animates once all
// have arrived (0.3 s a frame, the last held 3.8 s), one picture stays
// still, every showing with a picture records one impression, and a tap
// records the click, marks an ad click and opens the store. The rotating
// button keeps its game for 60 s and takes the next one at 90 s; a game
// whose first picture is not cached keeps it hidden. The row shows one
// button per game up to three, a picture that fails stays on the default
// sprite, and without a list the row hides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ads/ListOtherGame.h"
#include "ads/PromoGame.h"
#include "ads/WrapperBtOtherGame.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "platform/services/Attribution.h"
#include "platform/services/SimulatedAttribution.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "tests/game/level_data/download_cache_world.h"

namespace {

using zentrik::sdk::FIRhelper;
using zentrik::sdk::PromoGame;
using zentrik::sdk::PromoGameOb;

constexpr float kPromoDt = 0.05f;

class PromoGameTest : public DownloadCacheWorld {
protected:
    void SetUp() override {
        DownloadCacheWorld::SetUp();
        platform::services::Attribution::Install(&attribution);
        platform::services::UrlOpener::Install(&opener);
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        fir = engine::GameObject::Create("FIRhelper")->AddComponent<FIRhelper>();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        engine::ui::EnsureEventSystem();
        canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
    }
    void TearDown() override {
        platform::services::Attribution::Install(nullptr);
        platform::services::UrlOpener::Install(nullptr);
        DownloadCacheWorld::TearDown();
    }

    // Frame i of the test games: distinct addresses the server answers.
    std::string Frame(int i) { return server.Url("/img/icon.png?frame=" + std::to_string(i)); }

    static PromoGameOb Game(const std::string& pkg, const std::string& icons) {
        PromoGameOb game;
        game.name = pkg;
        game.pkg = pkg;
        game.appid = "id_" + pkg;
        game.setImg(icons);
        return game;
    }

    PromoGame* Button() {
        engine::ui::Node slot = engine::ui::Node(engine::ui::Node::Of(canvas), "Slot").Rect({0.5f, 0.5f}, {130.0f, 130.0f});
        return PromoGame::Build(slot, "Promo");
    }

    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kPromoDt + 0.5f), kPromoDt); }

    int Impressions() {
        int n = 0;
        for (const auto& call : attribution.calls()) n += call.name == "recordCrossPromoteImpression";
        return n;
    }

    // Stores a list of the given games (packages and icon texts).
    void StoreList(const std::vector<std::pair<std::string, std::string>>& games) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [pkg, icon] : games)
            list.push_back({{"name", pkg}, {"pkg", pkg}, {"appid", "id_" + pkg}, {"icon", icon}, {"link", ""}, {"des", ""}});
        engine::PlayerPrefs::SetString(FIRhelper::kKeyGamePromo, nlohmann::ordered_json{{"games", list}}.dump());
    }

    platform::services::SimulatedAttribution attribution;
    platform::services::SimulatedUrlOpener opener;
    FIRhelper* fir = nullptr;
    zentrik::sdk::SDKManager* sdk = nullptr;
    engine::GameObject* canvas = nullptr;
};

TEST_F(PromoGameTest, SeveralPicturesAnimateOnePictureStaysStill) {
    PromoGame* button = Button();
    button->gameObject()->SetActive(false);
    button->intitGame(Game("com.anim", Frame(0) + "," + Frame(1) + "," + Frame(2)));
    button->show();
    EXPECT_EQ(button->uiImg->sprite().name, PromoGame::kDefaultSprite) << "the default sprite while it loads";
    ASSERT_TRUE(StepUntil([button] { return button->isani; }));
    ASSERT_EQ(button->gameOb->ListTT.size(), 3u);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_EQ(Impressions(), 1);
    // The frames in turn: 0.3 s each, the last held 3.5 s more.
    std::vector<std::string> names;
    for (const auto& frame : button->gameOb->ListTT) names.push_back(frame.name);
    // How long each frame stays, over one full turn and into the next.
    std::vector<std::pair<std::string, float>> runs;
    for (int i = 0; i < static_cast<int>(5.0f / kPromoDt); ++i) {
        const std::string now = button->uiImg->sprite().name;
        if (runs.empty() || runs.back().first != now)
            runs.emplace_back(now, kPromoDt);
        else
            runs.back().second += kPromoDt;
        engine_.RunFrames(1, kPromoDt);
    }
    ASSERT_GE(runs.size(), 4u);
    // The first run began before the count; the next ones are whole.
    const std::size_t start = runs[0].first == names[0] ? 1 : 0;
    const std::vector<std::pair<std::string, float>> expected = {{names[1], 0.3f}, {names[2], 3.8f}, {names[0], 0.3f}};
    for (std::size_t k = 0; k < expected.size() && start + k + 1 < runs.size(); ++k) {
        EXPECT_EQ(runs[start + k].first, expected[k].first) << k;
        EXPECT_NEAR(runs[start + k].second, expected[k].second, kPromoDt + 0.001f) << k;
    }

    PromoGame* still = Button();
    still->intitGame(Game("com.still", Frame(3)));
    still->show();
    ASSERT_TRUE(StepUntil([still] { return still->isLoadOk; }));
    Run(1.0f);
    EXPECT_FALSE(still->isani);
    EXPECT_EQ(still->gameOb->ListTT.size(), 1u);
}

TEST_F(PromoGameTest, EachShowingRecordsOneImpressionAndATapOpensTheStore) {
    PromoGame* button = Button();
    button->intitGame(Game("com.tap.game", Frame(0)));
    button->show();
    ASSERT_TRUE(StepUntil([button] { return button->isLoadOk; }));
    EXPECT_EQ(Impressions(), 0) << "shown while already active";
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    button->gameObject()->SetActive(false);
    button->gameObject()->SetActive(true);
    EXPECT_EQ(Impressions(), 2);
    ASSERT_TRUE(engine::ui::Click(button->gameObject(), kPromoDt));
    ASSERT_EQ(opener.opened().size(), 1u);
    EXPECT_EQ(opener.opened().front(), "market://details?id=com.tap.game");
    EXPECT_TRUE(sdk->isClickAd);

    // A package that is no plain store id opens nothing.
    opener.Clear();
    button->intitGame(Game("com.x&id=evil", Frame(0)));
    ASSERT_TRUE(engine::ui::Click(button->gameObject(), kPromoDt));
    EXPECT_TRUE(opener.opened().empty());
}

TEST_F(PromoGameTest, APictureArrivingForAGameNoLongerShownIsDropped) {
    PromoGame* button = Button();
    button->intitGame(Game("com.first", Frame(0)));
    button->show();
    button->intitGame(Game("com.second", ""));
    Run(0.5f);
    StepUntil([this] { return std::filesystem::exists(CacheFile(Frame(0), 1)); });
    Run(0.2f);
    EXPECT_FALSE(button->isLoadOk);
    EXPECT_EQ(button->uiImg->sprite().name, PromoGame::kDefaultSprite);
}

TEST_F(PromoGameTest, TheRotatingButtonKeepsItsGameFor90SecondsAndNeedsACachedPicture) {
    // The first picture of each game is cached; "c" lists frames.
    StoreList({{"com.a", Frame(10)}, {"com.b", Frame(11)}, {"com.c", Frame(12) + "," + Frame(13)}});
    for (int i : {10, 11, 12}) zentrik::sdk::ImageLoader::loadImageTexture(Frame(i));
    ASSERT_TRUE(StepUntil([this] {
        return std::filesystem::exists(CacheFile(Frame(10), 1)) && std::filesystem::exists(CacheFile(Frame(11), 1)) &&
               std::filesystem::exists(CacheFile(Frame(12), 1));
    }));
    engine::ui::Node slot = engine::ui::Node(engine::ui::Node::Of(canvas), "OtherGame").Rect({0.5f, 0.5f}, {130.0f, 130.0f});
    WrapperBtOtherGame* wrapper = WrapperBtOtherGame::Build(slot);
    PromoGame* button = wrapper->gameOther.get();
    auto shows = [this, button](const std::string& pkg) {
        return StepUntil([button, &pkg] {
            return button->gameObject()->activeSelf() && button->isLoadOk && button->gameOb && button->gameOb->pkg == pkg;
        });
    };
    ASSERT_TRUE(shows("com.a"));
    auto reenable = [wrapper] {
        wrapper->gameObject()->SetActive(false);
        wrapper->gameObject()->SetActive(true);
    };
    clock.Advance(60'000);
    reenable();
    ASSERT_TRUE(shows("com.a")) << "60 s: the same game";
    clock.Advance(30'000);
    reenable();
    ASSERT_TRUE(shows("com.b")) << "90 s: the next game";
    // An animated game's first frame is cached ahead and shows.
    clock.Advance(90'000);
    reenable();
    ASSERT_TRUE(shows("com.c"));

    // A game without a cached first picture keeps the button hidden.
    StoreList({{"com.d", server.Url("/missing.png")}});
    fir->nextGamePromo();
    clock.Advance(90'000);
    reenable();
    Run(0.5f);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(PromoGameTest, TheRowShowsOneButtonPerGameAndHidesWithoutAList) {
    // Two games, the second one's picture fails.
    StoreList({{"com.a", Frame(20)}, {"com.b", server.Url("/missing.png")}});
    engine::ui::Node slot = engine::ui::Node(engine::ui::Node::Of(canvas), "Row").Rect({0.5f, 0.5f}, {430.0f, 130.0f});
    ListOtherGame* row = ListOtherGame::Build(slot);
    Run(0.1f);
    ASSERT_EQ(row->listGames.size(), 3u);
    PromoGame* first = row->listGames[0].get();
    PromoGame* second = row->listGames[1].get();
    PromoGame* third = row->listGames[2].get();
    ASSERT_TRUE(StepUntil([first] { return first->isLoadOk; }));
    Run(0.5f);
    EXPECT_TRUE(row->obList->activeSelf());
    EXPECT_EQ(first->gameOb->pkg, "com.a");
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_NE(first->uiImg->sprite().name, PromoGame::kDefaultSprite);
    ASSERT_TRUE(second->gameOb.has_value());
    EXPECT_EQ(second->gameOb->pkg, "com.b");
    EXPECT_TRUE(second->gameObject()->activeInHierarchy());
    EXPECT_FALSE(second->isLoadOk);
    EXPECT_EQ(second->uiImg->sprite().name, PromoGame::kDefaultSprite) << "a failed picture keeps the default";
    EXPECT_FALSE(third->gameObject()->activeInHierarchy()) << "no third game";
    EXPECT_EQ(Impressions(), 0) << "the buttons stood active before their pictures came";

    // The buttons stand side by side inside the row.
    const float x0 = first->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].x;
    const float x1 = second->gameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners()[0].x;
    EXPECT_NEAR(x1 - x0, ListOtherGame::kButtonSize + ListOtherGame::kButtonGap, 0.5f);

    // Shown again without a list, the row hides.
    engine::PlayerPrefs::DeleteKey(FIRhelper::kKeyGamePromo);
    row->gameObject()->SetActive(false);
    row->gameObject()->SetActive(true);
    EXPECT_FALSE(row->obList->activeSelf());
}

TEST(PromoGameObTest, EmptyPiecesAreKeptSoFramesFollowTheAddresses) {
    PromoGameOb game;
    game.setImg("a,,c");
    EXPECT_EQ(game.listImgs, (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(game.getImg(2), "c");
    EXPECT_EQ(game.getImg(3), "");
    EXPECT_EQ(game.getImgs(), "a,,c");
    game.setImg("");
    EXPECT_TRUE(game.listImgs.empty());
}

} // namespace
