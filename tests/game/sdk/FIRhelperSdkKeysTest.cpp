// The SDK's own keys of a remote-configuration activation: the cross-promotion
// list (rewritten only for a higher version or a new package, stored as JSON
// that reads back), the update notice, the more-games list by its serial
// number, the SDK settings with their clamps and live consumers, and a bad
// document that ends only its own reader.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ad_networks/AdsAFbMy.h"
#include "ad_networks/AdsAdmobMy.h"
#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/SplashScene.h"
#include "platform/android/AndroidSimulation.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/SDKManager.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using zentrik::sdk::FIRhelper;
using Values = zentrik::sdk::FIRParserOtherConfig::ActivatedValues;

namespace {

// Each test hands the static parserConfig a map made by hand, as if it had just been activated,
// and reads the outcome back from three places: the stored preferences, the static fields of
// FIRhelper, and the live components built in SetUp. No FIRhelper component is created and nothing
// is fetched.
class SdkKeysTest : public SandboxTest {
protected:
    // SetUp and TearDown reach the simulated Android device through the sandbox, so the sandbox
    // has to be made with one.
    SdkKeysTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // Held before any component exists, so an answer on the plugin's own thread cannot slip in
        // between the steps of a test.
        sandbox.device().gameUtil().pluginThread().Hold();
        engine_.BeginBuild();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<zentrik::sdk::SDKManager>();
        engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        facade = SplashScene::BuildAds(nullptr);
        engine_.EndBuild();
        // Start runs on the frame after creation, so this frame lets the new components start
        // before a test parses anything.
        engine_.Step();
    }
    void TearDown() override { sandbox.device().gameUtil().pluginThread().Stop(); }

    // Packages of the stored promo list, in stored order. Call it after a list was written: an
    // absent key gives empty text, which the JSON parser rejects with an exception, and at()
    // throws for a missing member.
    static std::vector<std::string> StoredPackages() {
        const nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString("cf_game_promo", ""));
        std::vector<std::string> packages;
        for (const auto& game : stored.at("games")) packages.push_back(game.at("pkg").get<std::string>());
        return packages;
    }

    // Both pointers are borrowed. The objects belong to the scene, and SetUp fills the pointers
    // again for each test.
    zentrik::sdk::SDKManager* sdk = nullptr;
    zentrik::sdk::AdsHelper* facade = nullptr;
};

// Builds a promo document as one line of JSON. Every field but des follows from the package:
// "p.one" gives the name "Game p.one" and the appid "idp.one". The ordered JSON type keeps members
// as written, with pkg before name, whereas the stored form puts name first, so the parser's own
// order shows.
std::string Promo(int version, const std::vector<std::string>& packages, const std::string& des = "fun") {
    nlohmann::ordered_json games = nlohmann::ordered_json::array();
    for (const std::string& pkg : packages)
        games.push_back({{"pkg", pkg}, {"name", "Game " + pkg}, {"appid", "id" + pkg}, {"icon", "a.png,b.png"},
                         {"link", ""}, {"des", des}, {"ad_h", "h.png"}, {"ad_v", "v"}});
    return nlohmann::ordered_json{{"ver", version}, {"games", games}}.dump();
}

} // namespace

// The four calls build on each other: each one is judged against the version and the packages that
// the earlier ones left in the preferences.
TEST_F(SdkKeysTest, ThePromoListIsRewrittenOnlyForAHigherVersionOrANewPackage) {
    FIRhelper::parserConfig(Values{{"cf_game_promo_android", Promo(2, {"p.one", "p.two"})}});
    EXPECT_EQ(PlayerPrefs::GetInt("mem_ver_gamepromo", 0), 2);
    // The stored form: members in order, the vertical creative of 1 character left out.
    EXPECT_EQ(PlayerPrefs::GetString("cf_game_promo", ""),
              R"({"games":[{"name":"Game p.one","pkg":"p.one","appid":"idp.one","icon":"a.png,b.png","link":"",)"
              R"("ad_h":"h.png","des":"fun"},{"name":"Game p.two","pkg":"p.two","appid":"idp.two",)"
              R"("icon":"a.png,b.png","link":"","ad_h":"h.png","des":"fun"}]})");

    // Same version, same packages in another order and an edited text: kept as it is.
    const std::string before = PlayerPrefs::GetString("cf_game_promo", "");
    // Both the order and the text differ from the stored list, so a comparison by position or by
    // whole text would cause a rewrite. The unchanged string shows that the packages are compared
    // as a set.
    FIRhelper::parserConfig(Values{{"cf_game_promo_android", Promo(2, {"p.two", "p.one"}, "edited")}});
    EXPECT_EQ(PlayerPrefs::GetString("cf_game_promo", ""), before);

    // Same version with one new package: written anew.
    FIRhelper::parserConfig(Values{{"cf_game_promo_android", Promo(2, {"p.one", "p.three"})}});
    // p.two is gone, so the new list replaces the old one and is not merged into it.
    EXPECT_EQ(StoredPackages(), (std::vector<std::string>{"p.one", "p.three"}));

    // A higher version clears the planned games and writes the list in full, quotes kept readable.
    PlayerPrefs::SetString("mem_game_will_promo", "p.one");
    // Both planned-game keys are filled first, otherwise their clearing could not be seen.
    PlayerPrefs::SetString("mem_game_will_ntpromo", "p.three");
    // p.one is already stored, so there is no new package here and the rewrite can come from
    // version 3 being above 2 alone.
    FIRhelper::parserConfig(Values{{"cf_game_promo_android", Promo(3, {"p.one"}, R"(the "best" game)")}});
    EXPECT_EQ(PlayerPrefs::GetInt("mem_ver_gamepromo", 0), 3);
    // The default "x" would come back for a missing key, so this asks for a key that is present
    // and holds empty text.
    EXPECT_EQ(PlayerPrefs::GetString("mem_game_will_promo", "x"), "");
    EXPECT_EQ(PlayerPrefs::GetString("mem_game_will_ntpromo", "x"), "");
    const nlohmann::json stored = nlohmann::json::parse(PlayerPrefs::GetString("cf_game_promo", ""));
    // Read through the parser and not as raw text: the quotes survive if they were escaped
    // correctly when stored.
    EXPECT_EQ(stored.at("games").at(0).at("des"), R"(the "best" game)");
}

TEST_F(SdkKeysTest, TheUpdateNoticeIsStoredWithItsDefaultsAndNeedsStatusAndVersion) {
    // A forced update (status 2, here as numeric text) stays stored after its check.
    FIRhelper::parserConfig(Values{{"cf_game_update_android", R"({"status": "2", "version": 9, "title": "New"})"}});
    // The default of -1 in these reads tells a stored value from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateStatus, -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateVer, -1), 9);
    // The document names no day count, so this 0 was written by the parser as a default.
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateDayCf, -1), 0);
    // The game id is missing too and falls back to the application's own identifier.
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyUpdateGameId, ""), engine::Application::identifier());
    EXPECT_EQ(PlayerPrefs::GetString(FIRhelper::kKeyUpdateTitle, ""), "New");

    // Without a status the entry changes nothing; the later keys still apply.
    FIRhelper::parserConfig(Values{{"cf_game_update_android", R"({"version": 12})"}, {"cf_lv_checkcon", "70"}});
    // Version 12 came without a status, so the 9 of the earlier notice stays.
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateVer, -1), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_lv_checkcon", 0), 70);
}

TEST_F(SdkKeysTest, TheMoreGamesListAppliesOnlyAHigherSerialNumber) {
    const char* list = R"({"id": 4, "btMore": "1,2", "games": [
        {"name": "A", "icon": "a.png", "gameId": "g.a", "playAbleAds": "", "linkStore": "s.a", "isStatic": 1},
        {"name": "B", "icon": "b.png", "gameId": "g.b", "playAbleAds": "pa", "linkStore": "s.b", "isStatic": 0}]})";
    FIRhelper::parserConfig(Values{{"cf_more_game_android", list}});
    // Fatal on purpose, because the next lines index the list.
    ASSERT_EQ(sdk->listMoreGame.size(), 2u);
    EXPECT_EQ(sdk->listMoreGame[0].gameName, "A");
    EXPECT_EQ(sdk->listMoreGame[0].isStatic, 1);
    EXPECT_EQ(sdk->listMoreGame[1].playAbleAds, "pa");
    EXPECT_EQ(PlayerPrefs::GetString("my_more_game_btmore_mem", ""), "1,2");
    EXPECT_EQ(PlayerPrefs::GetInt("my_more_game_id_mem", 0), 4);

    // The same number again is ignored; a higher one without games empties the list.
    FIRhelper::parserConfig(Values{{"cf_more_game_android", R"({"id": 4})"}});
    // This document has no games, so accepting it would have emptied the list. Two entries left
    // show that an id equal to the stored 4 stops the reader before it touches the list.
    EXPECT_EQ(sdk->listMoreGame.size(), 2u);
    FIRhelper::parserConfig(Values{{"cf_more_game_android", R"({"id": 5})"}});
    EXPECT_TRUE(sdk->listMoreGame.empty());
    EXPECT_EQ(PlayerPrefs::GetInt("my_more_game_id_mem", 0), 5);
}

TEST_F(SdkKeysTest, SdkSettingsReachTheirMirrorsAndConsumersWithTheirClamps) {
    struct Case {
        const char* splash;
        float splashFactor;
        const char* full2;
        float full2Factor;
    } cases[] = {{"250", 2.5f, "250", 1.0f}, {"20000", 100.0f, "40", 0.4f}, {"-5", 0.0f, "-5", 0.0f}};
    // Both values are percentages divided by 100 and held at 0 or above, but their upper limits
    // differ. For the splash, 250 gives 2.5 and 20000 gives 200, cut to 100. For full2, 250 gives
    // 2.5, cut to 1, and 40 gives 0.4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.splash);
        FIRhelper::parserConfig(Values{{"cf_post_ad_ntsplash", c.splash}, {"cf_post_ad_ntfull2", c.full2}});
        EXPECT_FLOAT_EQ(FIRhelper::perPostAdsNtSplash, c.splashFactor);
        // The preference holds the clamped factor, not the percentage that came in.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("cf_post_ad_ntsplash", -1.0f), c.splashFactor);
        EXPECT_FLOAT_EQ(FIRhelper::perPostAdsNtFull2, c.full2Factor);
    }

    FIRhelper::parserConfig(Values{{"cf_threshold_troas", "55"},
                                   {"level_show_request_IDFA_iOS", "7"},
                                   {"cf_use_native_cl", "0"},
                                   {"cf_ntcl_closeclick", "1"},
                                   {"time_splash_scr", "6"},
                                   {"cf_splash_vn", "1"},
                                   {"cf_fb_per_post_ads", "8"},
                                   {"LvShowRate", ",5,9,"},
                                   {"cf_url_mylog", "https://log.example"},
                                   {"cf_per_post_adva", "80"}});
    // The threshold arrives in ten-thousandths: 55 / 10000 = 0.0055.
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.0055f);
    EXPECT_EQ(PlayerPrefs::GetInt("lv_show_request_idfa", 0), 7);
    // The live ads object changes within the same call, without a frame or a restart.
    EXPECT_EQ(facade->useNativeCollapse, 0);
    EXPECT_EQ(facade->isNtclCloseWhenClick, 1);
    // The preference has another name than the remote key cf_ntcl_closeclick, so a search for one
    // does not find the other.
    EXPECT_EQ(PlayerPrefs::GetInt("cf_ntcl_clos_w_click", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(zentrik::sdk::SDKManager::kKeyTimeSplash, 0), 6);
    EXPECT_EQ(SplashLoadingCtr::CFShowSplashVN(), 1);
    // The live field is a float, while the preference below keeps the same value as a whole
    // number.
    EXPECT_FLOAT_EQ(zentrik::sdk::AdsAFbMy::FbPerPost, 8.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("fb_mem_per_post", 0), 8);
    EXPECT_EQ(PlayerPrefs::GetString("mem_lv_showrate", ""), ",5,9,");
    EXPECT_EQ(PlayerPrefs::GetString("mem_url_log", ""), "https://log.example");
    EXPECT_EQ(FIRhelper::perPostAdVa, 80);
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyPerPostAdVa, 0), 80);

    // The tracking request level is stored only until the request was made.
    for (const int asked : {-1, 0}) {
        // A stored -1 or 0 blocks the new level 9, while the call above could still store 7
        // because neither value was there.
        PlayerPrefs::SetInt("lv_show_request_idfa", asked);
        FIRhelper::parserConfig(Values{{"level_show_request_IDFA_iOS", "9"}});
        EXPECT_EQ(PlayerPrefs::GetInt("lv_show_request_idfa", 5), asked);
    }
    // Unset keys leave their mirrors alone.
    FIRhelper::parserConfig(Values{{"cf_lv_checkcon", ""}});
    // Empty text counts as unset. Nothing was stored under this key before, so the caller's
    // default of 50 comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("cf_lv_checkcon", 50), 50);
}

// All five keys go through one call: one text that is no JSON, one list with a wrong type, and
// three good values that must still arrive.
TEST_F(SdkKeysTest, ABadListEndsOnlyItsOwnReader) {
    FIRhelper::parserConfig(Values{{"cf_game_promo_android", "{not json"},
                                   {"cf_more_game_android", R"({"id": 2, "games": [{"name": 3}]})"},
                                   {"cf_game_update_android", R"({"status": 2, "version": 7})"},
                                   {"cf_count_open_checkcon", "12"},
                                   {"cf_theme", "2"}});
    EXPECT_EQ(PlayerPrefs::GetString("cf_game_promo", "none"), "none");
    // The serial number stays 0 although the document says 2, so it is not recorded for a list
    // that failed. A repaired list with id 2 would still count as higher.
    EXPECT_EQ(PlayerPrefs::GetInt("my_more_game_id_mem", 0), 0) << "a game whose name is no text";
    EXPECT_EQ(PlayerPrefs::GetInt(FIRhelper::kKeyUpdateStatus, 0), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_count_open_checkcon", 0), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("cf_theme", 0), 2) << "the game keys follow";
}
