// The cross-promotion selection: the button rotates through the unclicked
// games with a planned next one, the list of other games continues where
// the last one stopped and fills up with clicked games, native slots take
// only games with a creative of their orientation, and a click is
// remembered, attributed and opens the game. The more-games list of a
// remote configuration is cached and its icons come from the network.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/Attribution.h"
#include "platform/services/SimulatedAttribution.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "tests/game/level_data/download_cache_world.h"
#include "tests/support/Sandbox.h"

namespace {

using engine::PlayerPrefs;
using zentrik::sdk::FIRhelper;

// A stored list of games "g0", "g1", ... (packages com.g0, ...); creatives as given.
void StoreGames(int count, const std::vector<std::string>& creatives = {}) {
    // The ordered JSON type keeps games and fields in the order written, and the rotation tests
    // depend on the order of the games.
    nlohmann::ordered_json games = nlohmann::ordered_json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::ordered_json g = {{"name", "g" + std::to_string(i)}, {"pkg", "com.g" + std::to_string(i)},
                                    {"appid", "id" + std::to_string(i)}, {"icon", "https://127.0.0.1:1/i" + std::to_string(i) + ".png"},
                                    {"link", ""}};
        // The list of creatives may be shorter than the games, and an empty entry means none. The
        // text itself becomes the field name, so "ad_v" gives that game a vertical creative.
        if (static_cast<std::size_t>(i) < creatives.size() && !creatives[static_cast<std::size_t>(i)].empty())
            g[creatives[static_cast<std::size_t>(i)]] = "https://127.0.0.1:1/c.png";
        g["des"] = "a game";
        games.push_back(g);
    }
    // Written to the preference that FIRhelper reads, so a test can store or replace the list
    // after the component exists.
    PlayerPrefs::SetString(FIRhelper::kKeyGamePromo, nlohmann::ordered_json{{"games", games}}.dump());
}

// Gives each test a fresh FIRhelper on a simulated Android device, with attribution and link
// opening replaced by recorders. The tests steer the selection purely through preferences: the
// list, the planned next game, the click memory and the list index.
class PromoSelectionTest : public SandboxTest {
protected:
    PromoSelectionTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    void SetUp() override {
        // The services are given plain pointers to members of this fixture, which keeps ownership.
        // They are installed before the components are created, so the components find the
        // simulated ones.
        platform::services::Attribution::Install(&attribution);
        platform::services::UrlOpener::Install(&opener);
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        fir = engine::GameObject::Create("FIRhelper")->AddComponent<FIRhelper>();
    }
    void TearDown() override {
        // Uninstalled before the members are destroyed; otherwise the global services would keep
        // dangling pointers.
        platform::services::Attribution::Install(nullptr);
        platform::services::UrlOpener::Install(nullptr);
    }
    static std::vector<std::string> Names(const std::vector<zentrik::sdk::PromoGameOb>& games) {
        std::vector<std::string> names;
        for (const auto& g : games) names.push_back(g.name);
        return names;
    }
    platform::services::SimulatedAttribution attribution;
    platform::services::SimulatedUrlOpener opener;
    FIRhelper* fir = nullptr;
};

TEST_F(PromoSelectionTest, TheButtonRotatesThroughTheGamesWithAPlannedNextOne) {
    EXPECT_FALSE(fir->getGamePromo()) << "no list, no game";
    StoreGames(3);
    ASSERT_TRUE(fir->getGamePromo());
    // Asking again does not advance: the first call already chose g0, and the plan stays at
    // com.g1. Only nextGamePromo moves to the planned game and plans the one after it, wrapping
    // from g2 back to g0.
    EXPECT_EQ(fir->getGamePromo()->name, "g0");
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyGameWillPromo, ""), "com.g1");
    EXPECT_EQ(fir->nextGamePromo()->name, "g1");
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyGameWillPromo, ""), "com.g2");
    EXPECT_EQ(fir->nextGamePromo()->name, "g2");
    EXPECT_EQ(fir->nextGamePromo()->name, "g0");

    // A clicked planned game: the first unclicked one shows and the plan stays.
    PlayerPrefs::SetString(FIRhelper::kKeyGameWillPromo, "com.g1");
    // The click memory is a run of entries, each a semicolon, the package, a comma and a number.
    PlayerPrefs::SetString(FIRhelper::kKeyGamePromoClick, ";com.g1,5");
    EXPECT_EQ(fir->nextGamePromo()->name, "g0");
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyGameWillPromo, ""), "com.g1");
    // Every game clicked: none.
    PlayerPrefs::SetString(FIRhelper::kKeyGamePromoClick, ";com.g0,1;com.g1,2;com.g2,3");
    EXPECT_FALSE(fir->nextGamePromo());
}

TEST_F(PromoSelectionTest, TheListOfOtherGamesGoesOnWhereItStoppedAndFillsUpWithClickedGames) {
    StoreGames(4);
    PlayerPrefs::SetString(FIRhelper::kKeyGamePromoClick, ";com.g1,5");
    // From index 0 the list takes g0, skips the clicked g1 and takes g2, leaving index 3. The next
    // call takes g3, wraps round to g0 and leaves index 1.
    EXPECT_EQ(Names(fir->getListGamePromo(2)), (std::vector<std::string>{"g0", "g2"}));
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyIdxPromo, -1), 3);
    EXPECT_EQ(Names(fir->getListGamePromo(2)), (std::vector<std::string>{"g3", "g0"}));
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyIdxPromo, -1), 1);

    PlayerPrefs::SetInt(FIRhelper::kKeyIdxPromo, 0);
    PlayerPrefs::SetString(FIRhelper::kKeyGamePromoClick, ";com.g0,1;com.g1,2;com.g3,3");
    // Only g2 is unclicked and comes first. The remaining two places go to clicked games in list
    // order, g0 and g1, so g3 is not reached.
    EXPECT_EQ(Names(fir->getListGamePromo(3)), (std::vector<std::string>{"g2", "g0", "g1"}));
    PlayerPrefs::SetString(FIRhelper::kKeyGamePromo, "{\"games\":");
    EXPECT_TRUE(fir->getListGamePromo(2).empty()) << "a list that does not read gives none";
}

TEST_F(PromoSelectionTest, NativeSlotsTakeGamesWithACreativeOfTheirOrientation) {
    StoreGames(4, {"ad_h", "ad_v", "ad_h", "ad_v"});
    // g1 is the first game with a vertical creative. The plan then names com.g2, simply the next
    // in the list, although its creative is horizontal.
    auto vertical = fir->getGame4Native(FIRhelper::MyAdNativeOrient::Vertical);
    ASSERT_TRUE(vertical);
    EXPECT_EQ(vertical->name, "g1");
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyGameWillNtPromo, ""), "com.g2");
    // For the first 10 s the slot keeps its game.
    EXPECT_EQ(fir->getGame4Native(FIRhelper::MyAdNativeOrient::Horizontal)->name, "g1");
    // The time is in milliseconds: 11 s gets past the hold, and the planned g2 fits the horizontal
    // request.
    clock.Advance(11'000);
    EXPECT_EQ(fir->getGame4Native(FIRhelper::MyAdNativeOrient::Horizontal)->name, "g2");
    // Every eligible game clicked: the memory starts over.
    PlayerPrefs::SetString(FIRhelper::kKeyGameNtPromoClick, ";com.g1,1;com.g3,2");
    // Without a plan the search starts at the front of the list, which makes g1 the expected
    // answer.
    PlayerPrefs::SetString(FIRhelper::kKeyGameWillNtPromo, "");
    EXPECT_EQ(fir->getGame4Native(FIRhelper::MyAdNativeOrient::Vertical)->name, "g1");
    // The default "x" separates a memory stored as empty from a missing one.
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyGameNtPromoClick, "x"), "");
}

TEST_F(PromoSelectionTest, AClickIsRememberedAttributedAndOpensTheGame) {
    StoreGames(3);
    const auto current = fir->getGamePromo();
    ASSERT_TRUE(current);
    fir->onClickPromoGame(current);
    // Only the text up to the comma is compared, since the number after it is not fixed by the
    // test.
    EXPECT_NE(PlayerPrefs::GetString(FIRhelper::kKeyGamePromoClick, "").find(";com.g0,"), std::string::npos);
    ASSERT_EQ(opener.opened().size(), 1u);
    // The stored link is empty, so the store page is built from the package name.
    EXPECT_EQ(opener.opened().front(), "market://details?id=com.g0");
    EXPECT_EQ(fir->getGamePromo()->name, "g1") << "the clicked game gives way";
    // An empty choice is ignored: nothing more is opened.
    fir->onClickPromoGame(std::nullopt);
    EXPECT_EQ(opener.opened().size(), 1u);
}

// Takes its local server, its cache paths and its stepping from DownloadCacheWorld, because the
// icon has to travel through a real download.
class MoreGamesDownloadTest : public DownloadCacheWorld {};

TEST_F(MoreGamesDownloadTest, ARemoteListIsCachedAndItsIconsLandInTheDownloadCache) {
    // The manager has to exist before the configuration is parsed, since the games end up in its
    // listMoreGame.
    auto* sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
    const std::string icon = server.Url("/img/icon.png");
    // The two games differ in name and id. The comma in the second name would split its field in
    // the cached text, so that game is left out.
    nlohmann::ordered_json list = {
        {"id", 5},
        {"games",
         {{{"name", "Ropes Two"}, {"icon", icon}, {"gameId", "com.ropes.two"}, {"playAbleAds", ""},
           {"linkStore", ""}, {"isStatic", 0}},
          {{"name", "Bad, name"}, {"icon", icon}, {"gameId", "com.bad"}, {"playAbleAds", ""},
           {"linkStore", ""}, {"isStatic", 0}}}}};
    FIRhelper::parserConfig(zentrik::sdk::FIRParserOtherConfig::ActivatedValues{{"cf_more_game_android", list.dump()}});
    ASSERT_EQ(sdk->listMoreGame.size(), 1u) << "a text the cache cannot carry drops its game";
    // With a single game left there is no separator, so the cache equals that game's own text.
    EXPECT_EQ(PlayerPrefs::GetString(zentrik::sdk::SDKManager::kKeyMoreGameData, ""),
              sdk->listMoreGame[0].ToString());
    // The download finishes some frames later, so the engine is stepped until the file appears.
    EXPECT_TRUE(StepUntil([&] { return std::filesystem::exists(CacheFile(icon, 1)); }));
}

} // namespace
