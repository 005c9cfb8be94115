// The SDK manager's services and the SDK records: the rating levels and the
// connection rule, the text forms of the more-games entries and the house
// ad, the notification data, the more-games cache, notifications handed over
// once per data version, the level hooks' events, the ad-click block of the
// resume ad, the test-device check, and the update, rate, no-connection and
// house-ad popups.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/MyOpenAdsOb.h"
#include "ads/NotifyObject.h"
#include "ads/PopupMyOpenAds.h"
#include "ads/PopupNoConnectionCtr.h"
#include "ads/PopupRateCtl.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/Screen.h"
#include "engine/render/FramePicture.h"
#include "engine/device/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "platform/services/Analytics.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/Level_type.h"
#include "engine/assets/Resources.h"
#include "online/LogEventApi.h"
#include <algorithm>
#include <deque>
#include "sdk/MoreGameOb.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkPopupTemplates.h"
#include "sdk/UpdateGameController.h"
#include "tests/support/Sandbox.h"

namespace {

using engine::PlayerPrefs;
using zentrik::sdk::GameHelper;
using zentrik::sdk::MoreGameOb;
using zentrik::sdk::SDKManager;

// Covers the SDK's plain records first and then the manager that uses them. The record tests need
// no engine: they write a text form, read it back and try malformed input. The service tests build
// a manager on a simulated Android device, call its entry points, step the engine by known times,
// and read the outcome from popups, preferences and recorded calls. Preferences and the waiting
// event list are shared state, so cases reset what they compare.
TEST(SdkRecordsTest, TextFormsReadBackWhatTheyWrite) {
    // The fields are name, icon, game id, the two number flags, the ad address and the store link.
    // The text form leaves the store link out when it is empty.
    MoreGameOb game{"Ropes", "https://cdn/i.png", "com.a.b", 1, 0, "https://cdn/p.html", ""};
    const std::string text = game.ToString();
    EXPECT_EQ(text, "name:Ropes,icon:https://cdn/i.png,gid:com.a.b,play:1,stic:0,ads:https://cdn/p.html");
    MoreGameOb back;
    // The addresses contain colons themselves, so reading must split a part at its first colon
    // only.
    ASSERT_TRUE(back.fromString(text));
    EXPECT_EQ(back.ToString(), text);
    EXPECT_TRUE(back.linkStore.empty());
    game.linkStore = "market://x";
    EXPECT_TRUE(back.fromString(game.ToString()));
    EXPECT_EQ(back.linkStore, "market://x");

    // Five parts are enough and leave the rest as it was; fewer, or a short text, are no record.
    MoreGameOb five;
    five.playAbleAds = "kept";
    EXPECT_TRUE(five.fromString("name:N,icon:I,gid:G,play:x,stic:1"));
    EXPECT_EQ(five.playAbleAds, "kept");
    EXPECT_EQ(five.playOnClient, 0) << "a number that does not read counts 0";
    EXPECT_EQ(five.isStatic, 1);
    EXPECT_FALSE(MoreGameOb{}.fromString("name:N,icon:I,gid:G,play:1"));
    EXPECT_FALSE(MoreGameOb{}.fromString("name:N,i:1"));
    // A comma separates the fields of a record and a semicolon separates records in the cache, so
    // a text holding either one cannot be stored.
    EXPECT_FALSE((MoreGameOb{"a,b", "", "", 0, 0, "", ""}.fitsTextForm()));
    EXPECT_FALSE((MoreGameOb{"a", "", "", 0, 0, "", "x;y"}.fitsTextForm()));

    zentrik::sdk::MyOpenAdsOb ad;
    ad.idOb = 42;
    ad.linkAds = "https://ad";
    ad.gameId = "com.house.game";
    zentrik::sdk::MyOpenAdsOb read;
    ASSERT_TRUE(read.fromString(ad.ToString()));
    EXPECT_EQ(read.idOb, 42);
    EXPECT_EQ(read.linkAds, "https://ad");
    EXPECT_EQ(read.gameId, "com.house.game");
    ad.gameId.clear();
    // An empty game id drops its part altogether, and the two remaining parts are still a complete
    // record.
    EXPECT_EQ(ad.ToString(), "id:42,link:https://ad");
    EXPECT_TRUE(read.fromString(ad.ToString()));
    // A part without a colon makes the whole text unreadable.
    EXPECT_FALSE(read.fromString("id:1,link"));
}

TEST(SdkRecordsTest, NotificationDataListsNoticesAndGroupsThemByTime) {
    const auto data = zentrik::sdk::NotifyObject::Parse(
        R"({"ver":3,"data":[{"id":1,"hour":9,"minus":5,"repeat":"d","titleNoti":"A","msgNoti":"a"},
                            {"id":2,"hour":9,"minus":5,"repeat":"d","titleNoti":"B","msgNoti":"b"}]})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->ver, 3);
    // Only the list is written, without the version and with the keys in a fixed order. This is
    // the text the plugin receives in the notification test below.
    EXPECT_EQ(data->data2String(),
              R"([{"id":1,"hour":9,"minus":5,"repeat":"d","titleNoti":"A","msgNoti":"a"},)"
              R"({"id":2,"hour":9,"minus":5,"repeat":"d","titleNoti":"B","msgNoti":"b"}])");
    const auto groups = data->getGroupNoti();
    ASSERT_EQ(groups.size(), 1u);
    // The key pads hour and minute to two digits, so 9 and 5 give "09:05". Both notices share it,
    // and the first one in the list represents the group.
    EXPECT_EQ(groups.begin()->first, "09:05");
    EXPECT_EQ(groups.begin()->second.titleNoti, "A");
    // No data gives an empty text, not an empty JSON list.
    EXPECT_EQ(zentrik::sdk::NotifyObject{}.data2String(), "");
    // Broken JSON and a list of the wrong type are both refused with an empty result.
    EXPECT_FALSE(zentrik::sdk::NotifyObject::Parse("{\"ver\":"));
    EXPECT_FALSE(zentrik::sdk::NotifyObject::Parse(R"({"data":5})"));
}

// Common ground for the manager tests: recorders for analytics and opened links, the popup
// templates and a Build that a test may call again after a relaunch.
class SdkServicesTest : public SandboxTest {
protected:
    // The Android device provides the simulated Java class whose calls are counted below, and it
    // goes with the expected market links.
    SdkServicesTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        platform::services::Analytics::Install(&analytics);
        platform::services::UrlOpener::Install(&opener);
        // Registered before any Build, because the popups are made from these templates when first
        // needed.
        SdkPopupTemplates::RegisterAll();
    }
    void TearDown() override {
        platform::services::Analytics::Install(nullptr);
        platform::services::UrlOpener::Install(nullptr);
        // The data path is global to the process, so it is put back. An empty dataPath_ means the
        // test never changed it.
        if (!dataPath_.empty()) engine::Application::SetDataPath(dataPath_);
    }

    // The SDK manager with its popup parent and update container, and the device component.
    void Build() {
        engine_.BeginBuild();
        engine::GameObject* root = engine::GameObject::Create("SDKManager");
        engine::ui::Node canvas = engine::ui::Canvas("LoadingCanvas", {1080.0f, 1920.0f}, 0.0f, 100, root->transform());
        engine::ui::Node overlay(canvas, "PopupShowFirstAds");
        overlay.Stretch().Active(false);
        engine::ui::Node update = engine::ui::Canvas("CanvasUpdate", {1080.0f, 1920.0f}, 0.0f, 150, root->transform());
        // The container starts switched off, so a popup below it is not visible until an update is
        // really shown.
        update.go()->SetActive(false);
        sdk = root->AddComponent<SDKManager>();
        // Both fields are assigned before the build ends, so the manager's first frame already
        // finds them.
        sdk->PopupShowFirstAds = overlay.go();
        sdk->canvasUpdate = update.go()->transform();
        engine::GameObject::Create("GameHelper")->AddComponent<GameHelper>();
        engine_.EndBuild();
        engine_.Step();
    }

    // Built-in data from a folder of the test's own.
    void UseDataFolder(const std::string& notifyJson) {
        const std::filesystem::path folder = sandbox.root() / "builtin";
        std::filesystem::create_directories(folder / "LocalNotify/Android");
        std::ofstream(folder / "LocalNotify/Android/dataNotify.json") << notifyJson;
        // Remembered only the first time. On a second call the current path is already the test
        // folder, and saving it would lose the real one.
        if (dataPath_.empty()) dataPath_ = engine::Application::dataPath();
        engine::Application::SetDataPath(folder.string());
    }

    // The analytics events sent since the last ClearEvents (the client is
    // not started here, so they wait in the analytics queue).
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& e : zentrik::sdk::FIRhelper::listWaitLog) names.push_back(e.eventName);
        return names;
    }
    // The list is static and survives a relaunch, so tests empty it just before the action whose
    // events they compare.
    static void ClearEvents() { zentrik::sdk::FIRhelper::listWaitLog.clear(); }
    // Calls accumulate in this record, so tests take a count before the action and compare the
    // difference.
    platform::android::SimulatedJavaClass& GameUtil() { return sandbox.device().gameUtil().java(); }

    platform::services::SimulatedAnalytics analytics;
    platform::services::SimulatedUrlOpener opener;
    SDKManager* sdk = nullptr;

private:
    std::string dataPath_;
};

TEST_F(SdkServicesTest, LevelsAskForARatingByTheirListWithOrWithoutOuterCommas) {
    // The list must be matched by whole entries: level 2 must not be found inside "4,22", while 22
    // must be found at the end without a closing comma.
    struct Case {
        const char* list;  // null: the default
        int level;
        bool asks;
    } cases[] = {{nullptr, 4, true}, {nullptr, 22, true}, {nullptr, 41, true}, {nullptr, 5, false},
                 {"4,22", 22, true},  {"4,22", 2, false},  {"4,22", 4, true},   {"", 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.list ? c.list : "default") + " " + std::to_string(c.level));
        // A stored empty list means that no level asks, whereas a missing key brings the default
        // list back; hence the deletion in the null case.
        if (c.list)
            PlayerPrefs::SetString(SDKManager::kKeyLevelsShowRate, c.list);
        else
            PlayerPrefs::DeleteKey(SDKManager::kKeyLevelsShowRate);
        EXPECT_EQ(SDKManager::isShowRate(c.level), c.asks);
    }
}

TEST_F(SdkServicesTest, OfflinePlayIsToleratedOnlyForNewPlayers) {
    Build();
    // Offline play passes only while both numbers are low: 3 sessions at level 12 pass, 10
    // sessions at level 12 do not, nor do 3 sessions at level 50. Online, even 100 and 100 pass.
    struct Case {
        engine::NetworkReachability net;
        int sessions;
        int level;
        bool passes;
    } cases[] = {{engine::NetworkReachability::ReachableViaLocalAreaNetwork, 100, 100, true},
                 {engine::NetworkReachability::NotReachable, 3, 12, true},
                 {engine::NetworkReachability::NotReachable, 10, 12, false},
                 {engine::NetworkReachability::NotReachable, 3, 50, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sessions) + "/" + std::to_string(c.level));
        engine::Application::SetInternetReachability(c.net);
        PlayerPrefs::SetInt(SDKManager::kKeyCountPlay, c.sessions);
        zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Common, c.level);
        EXPECT_EQ(sdk->checkConnection("No internet", "Please connect to go on"), c.passes);
        // The popup may not have been made yet while the checks pass, so a null pointer counts as
        // not shown.
        PopupNoConnectionCtr* popup = sdk->PopupLoseConnection.get();
        EXPECT_EQ(popup && popup->gameObject()->activeSelf(), !c.passes);
        // Hidden by hand, because the same popup would otherwise still be open in the next case.
        if (popup) popup->gameObject()->SetActive(false);
    }
    // Titles and messages under six characters give way to the defaults.
    sdk->showPopupNotConnection("Oops!", "short");
    EXPECT_EQ(sdk->PopupLoseConnection->title->text(), PopupNoConnectionCtr::kDefaultTitle);
    EXPECT_EQ(sdk->PopupLoseConnection->msgtxt->text(), PopupNoConnectionCtr::kDefaultMessage);
    sdk->showPopupNotConnection("Oops!!", "Try again later");
    EXPECT_EQ(sdk->PopupLoseConnection->title->text(), "Oops!!");
    EXPECT_EQ(sdk->PopupLoseConnection->msgtxt->text(), "Try again later");
}

TEST_F(SdkServicesTest, TheRatePopupCountsStarsAsksForAReviewAboveThreeAndIsOfferedUntilRated) {
    Build();
    struct Case {
        int stars;
        bool event;
        bool review;
    } cases[] = {{0, false, false}, {3, true, false}, {4, true, true}, {5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        // The previous case left the player marked as rated, and showRate would refuse.
        PlayerPrefs::DeleteKey(SDKManager::kKeyIsShowRate);
        ClearEvents();
        const int reviews = GameUtil().CallCount("appReview");
        ASSERT_TRUE(sdk->showRate());
        PopupRateCtl* rate = sdk->ratePopControl.get();
        ASSERT_NE(rate, nullptr);
        EXPECT_EQ(rate->countStar, 0) << "each showing starts from no star";
        for (const auto& star : rate->stars) EXPECT_FALSE(star->activeSelf());
        if (c.stars > 0) {
            // Star buttons count from 0, so three stars means button 2, which must light stars 0
            // to 2.
            ASSERT_TRUE(engine::ui::Click(rate->starButtons[static_cast<std::size_t>(c.stars - 1)]->gameObject(), 0.02f));
        }
        for (int i = 0; i < PopupRateCtl::kStarCount; ++i) EXPECT_EQ(rate->stars[static_cast<std::size_t>(i)]->activeSelf(), i < c.stars);
        ASSERT_TRUE(engine::ui::Click(rate->Rate->gameObject(), 0.02f));
        const auto names = EventNames();
        EXPECT_EQ(std::find(names.begin(), names.end(), "game_rate_" + std::to_string(c.stars)) != names.end(), c.event);
        EXPECT_EQ(GameUtil().CallCount("appReview") - reviews, c.review ? 1 : 0);
        // Sending marks the player as rated whatever the number of stars, even with none chosen.
        EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyIsShowRate, 0), 1);
        EXPECT_FALSE(rate->gameObject()->activeSelf());
        EXPECT_FALSE(sdk->showRate()) << "a rated player is not asked again";
    }
    // Closing leaves the player to be asked again.
    PlayerPrefs::DeleteKey(SDKManager::kKeyIsShowRate);
    ASSERT_TRUE(sdk->showRate());
    // The close button does not set the rated mark, so the next request shows the popup again.
    ASSERT_TRUE(engine::ui::Click(sdk->ratePopControl->Close->gameObject(), 0.02f));
    EXPECT_TRUE(sdk->showRate());
}

TEST_F(SdkServicesTest, TheUpdatePopupOpensTheLinkOrStoreAndAForcedOneStays) {
    Build();
    // Version 4 is not offered and 6 is. Status 1 can be closed and goes away after the update
    // click; status 2 has no close button and stays. A link such as "abc" is not opened, and the
    // store page of the package is used instead.
    struct Case {
        int verup;
        int status;
        const char* link;
        bool shown;
        bool closeShown;
        bool staysAfterUpdate;
        const char* opened;
    } cases[] = {
        {4, 2, "", false, false, false, nullptr},
        {6, 1, "", true, true, false, "market://details?id=com.other.game"},
        {6, 2, "", true, false, true, "market://details?id=com.other.game"},
        {6, 1, "https://example.org/get", true, true, false, "https://example.org/get"},
        {6, 2, "abc", true, false, true, "market://details?id=com.other.game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.verup) + "/" + std::to_string(c.status) + " " + c.link);
        opener.Clear();
        sdk->showUpdate(c.verup, c.status, "com.other.game", c.link, "New", "Better ropes and new levels");
        zentrik::sdk::UpdateGameController* popup = sdk->updateGameController.get();
        ASSERT_NE(popup, nullptr);
        // The whole hierarchy is asked, because the popup sits under the update container, which
        // may be what hides it.
        EXPECT_EQ(popup->gameObject()->activeInHierarchy(), c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(popup->btClose->activeSelf(), c.closeShown);
        EXPECT_EQ(popup->txtTitle->text(), "New version available") << "a title under four characters keeps the template's";
        EXPECT_EQ(popup->txtDes->text(), "Better ropes and new levels");
        ASSERT_TRUE(engine::ui::Click(popup->btUpdate->gameObject(), 0.02f));
        ASSERT_EQ(opener.opened().size(), 1u);
        EXPECT_EQ(opener.opened().front(), c.opened);
        EXPECT_EQ(popup->gameObject()->activeInHierarchy(), c.staysAfterUpdate);
        if (c.closeShown) {
            // The update click has already closed this popup, so it is shown again to try the
            // close button.
            sdk->showUpdate(c.verup, c.status, "com.other.game", c.link, "", "");
            ASSERT_TRUE(engine::ui::Click(popup->btClose.get(), 0.02f));
            EXPECT_FALSE(popup->gameObject()->activeInHierarchy());
            // Closing also switches the container off, so no empty canvas stays up.
            EXPECT_FALSE(sdk->canvasUpdate->gameObject()->activeSelf());
        }
        // A forced popup is still open here; calling the handler directly clears it for the next
        // case.
        popup->onclickClose();
    }
}

TEST_F(SdkServicesTest, TheMoreGamesCacheKeepsTheListAndSkipsPiecesThatDoNotRead) {
    Build();
    sdk->listMoreGame = {{"One", "https://127.0.0.1:1/a.png", "com.one", 0, 0, "", "market://one"},
                         {"Two", "https://127.0.0.1:1/b.png", "com.two", 1, 0, "https://127.0.0.1:1/p", ""}};
    sdk->saveMoreGame();
    const std::string saved = PlayerPrefs::GetString(SDKManager::kKeyMoreGameData, "");
    // Records are joined by a semicolon with none at the end.
    EXPECT_EQ(saved, sdk->listMoreGame[0].ToString() + ";" + sdk->listMoreGame[1].ToString());
    // Adds a piece without any field and one with only two of the five parts needed; neither may
    // cost the good records before them.
    PlayerPrefs::SetString(SDKManager::kKeyMoreGameData, saved + ";garbage;name:x,icon:y");
    // Emptied first, so that the entries checked below come from the preference.
    sdk->listMoreGame.clear();
    sdk->loadMoreGame();
    ASSERT_EQ(sdk->listMoreGame.size(), 2u);
    EXPECT_EQ(sdk->listMoreGame[0].gameName, "One");
    EXPECT_EQ(sdk->listMoreGame[0].linkStore, "market://one");
    EXPECT_EQ(sdk->listMoreGame[1].playOnClient, 1);
}

TEST_F(SdkServicesTest, NotificationsAreHandedToThePluginOncePerDataVersion) {
    // Version 2 over a stored 1 is handed over and stored; over a stored 2 nothing happens.
    // Version 3 with an empty list is stored without a hand-over, and data that cannot be read
    // leaves the stored 2 as it is.
    struct Case {
        const char* json;
        int storedBefore;
        int storedAfter;
        bool handed;
    } cases[] = {
        {R"({"ver":2,"data":[{"id":1,"hour":12,"minus":0,"repeat":"daily","titleNoti":"T","msgNoti":"M"}]})", 1, 2, true},
        {R"({"ver":2,"data":[{"id":1,"hour":12,"minus":0,"repeat":"daily","titleNoti":"T","msgNoti":"M"}]})", 2, 2, false},
        {R"({"ver":3,"data":[]})", 2, 3, false},
        {R"({"ver":9,"data":)", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        sandbox.Quit();
        sandbox.Wipe();
        sandbox.Launch();
        // The data file and the stored version must both be in place before Build, because the
        // manager compares them on its own after it starts.
        UseDataFolder(c.json);
        PlayerPrefs::SetInt(SDKManager::kKeyVerDataNoti, c.storedBefore);
        Build();
        const int handed = GameUtil().CallCount("setupPushNotify");
        // 110 frames of 0.1 s make 11 s, since the hand-over comes some time after start-up and
        // not in the first frame.
        engine_.RunFrames(11 * 10, 0.1f);
        EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyVerDataNoti, 0), c.storedAfter);
        EXPECT_EQ(GameUtil().CallCount("setupPushNotify") - handed, c.handed ? 1 : 0);
        if (c.handed) {
            const auto calls = GameUtil().CallsOf("setupPushNotify");
            // The list travels as the last argument, in the form data2String writes.
            EXPECT_EQ(calls.back().args.back().AsString().value_or(""),
                      R"([{"id":1,"hour":12,"minus":0,"repeat":"daily","titleNoti":"T","msgNoti":"M"}])");
        }
        // The notification environment is set up in every case, whether or not data is handed
        // over.
        EXPECT_GE(GameUtil().CallCount("setupEnviromentNotify"), 1);
    }
}

TEST_F(SdkServicesTest, TheGameShipsNotificationDataThatReads) {
    // No test folder is set here, so this reads the game's own data through the same resource name
    // the manager uses.
    const auto text = engine::Resources::LoadText(SDKManager::kNotifyData);
    ASSERT_TRUE(text);
    const auto data = zentrik::sdk::NotifyObject::Parse(*text);
    ASSERT_TRUE(data);
    EXPECT_GE(data->ver, 1);
    EXPECT_FALSE(data->data.empty());
}

TEST_F(SdkServicesTest, LevelHooksSendThePlayAndEndEventsAndALevelLeftOpenEndsAsTerminated) {
    Build();
    // A repeated result sends two events, the plain one and the repeated one: WinAgain gives win
    // and winagain. The name holds the mode and the level padded to three digits, as in
    // "level_pvp_007_win".
    struct Case {
        Myapi::LevelPassStatus end;
        std::vector<std::string> events;
    } cases[] = {
        {Myapi::LevelPassStatus::Win, {"level_pvp_007_win"}},
        {Myapi::LevelPassStatus::WinAgain, {"level_pvp_007_win", "level_pvp_007_winagain"}},
        {Myapi::LevelPassStatus::LoseAgain, {"level_pvp_007_lose", "level_pvp_007_loseagain"}},
        {Myapi::LevelPassStatus::Skip, {"level_pvp_007_skip"}},
        {Myapi::LevelPassStatus::End4Re, {"level_pvp_007_endother"}},
    };
    for (const Case& c : cases) {
        ClearEvents();
        sdk->onPlayGame(7, static_cast<int>(Myapi::LevelPassStatus::PlayAgain), "menu", "pvp", 1);
        EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_pvp_007_play", "level_pvp_007_playagain"}));
        // The value 1 marks a level as open in the preferences, and the end hook sets it back to
        // 0. A later start recognises an unfinished level by this mark.
        EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyStatusPlay, 0), 1);
        engine_.RunFrames(30, 0.1f);
        ClearEvents();
        sdk->onEndGame(static_cast<int>(c.end), "win_screen");
        EXPECT_EQ(EventNames(), c.events);
        EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyStatusPlay, 1), 0);
    }
    // Each of the five levels ran for 30 frames of 0.1 s, about 3 s. Requiring only 2 s each
    // leaves room for rounding to whole seconds.
    EXPECT_GE(PlayerPrefs::GetInt(SDKManager::kKeyTotalPlay, 0), 5 * 2) << "the seconds of play add up";
    // With an empty mode the name has no mode part, hence "level_012_endother" below.
    sdk->onPlayGame(12, 0, "menu", "", 1);
    engine_.RunFrames(30, 0.1f);
    // The game is killed with the level open: the next start ends it.
    sandbox.Quit();
    sandbox.Launch();
    platform::services::Analytics::Install(&analytics);
    ClearEvents();
    Build();
    const auto names = EventNames();
    // The event is searched for instead of comparing the whole list, because start-up may send
    // others as well.
    EXPECT_NE(std::find(names.begin(), names.end(), "level_012_endother"), names.end());
    EXPECT_EQ(PlayerPrefs::GetInt(SDKManager::kKeyStatusPlay, 1), 0);
}

TEST_F(SdkServicesTest, AnAdClickKeepsTheResumeAdAwayUntilItsLinkIsBack) {
    Build();
    GameHelper* device = GameHelper::Instance.get();
    // The player stays in the game: the block lifts after 2.5 s.
    sdk->onClickAd();
    EXPECT_FALSE(device->isAlowShowAppOpenAd);
    // 24 frames of 0.1 s are 2.4 s, just short of the limit; two more make 2.6 s.
    engine_.RunFrames(24, 0.1f);
    EXPECT_FALSE(device->isAlowShowAppOpenAd);
    engine_.RunFrames(2, 0.1f);
    EXPECT_TRUE(device->isAlowShowAppOpenAd);
    EXPECT_FALSE(sdk->isClickAd);

    // The click's link takes the player out: blocked until 0.35 s after the return.
    sdk->onClickAd();
    // Half a second passes before the pause, so the 2.5 s wait is still running when the player
    // leaves.
    engine_.RunFrames(5, 0.1f);
    engine_.SendApplicationPause(true);
    // Four seconds away exceed the 2.5 s of the other path, which must not lift the block while
    // the game is paused.
    engine_.RunFrames(40, 0.1f);
    EXPECT_FALSE(device->isAlowShowAppOpenAd);
    engine_.SendApplicationPause(false);
    // The click itself is settled as soon as the player returns, while the block lasts a little
    // longer: still there after 0.3 s and gone after 0.5 s.
    EXPECT_FALSE(sdk->isClickAd);
    engine_.RunFrames(3, 0.1f);
    EXPECT_FALSE(device->isAlowShowAppOpenAd);
    engine_.RunFrames(2, 0.1f);
    EXPECT_TRUE(device->isAlowShowAppOpenAd);
}

TEST_F(SdkServicesTest, ExactlyADeviceWithoutAnAdvertisingIdIsATestDevice) {
    // A missing id and one stored as empty must count the same, so both are tried before a real
    // value.
    PlayerPrefs::DeleteKey(GameHelper::kKeyAdsIdentify);
    EXPECT_TRUE(SDKManager::isDeviceTest());
    PlayerPrefs::SetString(GameHelper::kKeyAdsIdentify, "");
    EXPECT_TRUE(SDKManager::isDeviceTest());
    PlayerPrefs::SetString(GameHelper::kKeyAdsIdentify, "00000000-0000-4000-8000-000000000001");
    EXPECT_FALSE(SDKManager::isDeviceTest());
}

TEST_F(SdkServicesTest, TheHouseAdShowsItsCloseButtonAfterThreeSecondsAndOpensItsGame) {
    Build();
    // A web address is opened as it stands, a package name leads to its store page, and an empty
    // id opens nothing.
    struct Case {
        const char* gameId;
        const char* opened;  // null: only closes
    } cases[] = {{"https://house.example/game", "https://house.example/game"},
                 {"com.house.game", "market://details?id=com.house.game"},
                 {"", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameId);
        opener.Clear();
        engine::GameObject* made = engine::Instantiate(*engine::Prefabs::Find(SdkPopupTemplates::kMyOpenAdsTemplate),
                                                       sdk->PopupShowFirstAds->transform()->parent());
        auto* popup = made->GetComponent<PopupMyOpenAds>();
        // Collects what the show callback reports: 1 when the ad is shown and 2 when it ends.
        std::vector<int> states;
        zentrik::sdk::MyOpenAdsOb ad;
        ad.idOb = 1;
        ad.gameId = c.gameId;
        // The ad and the callback are set while the popup is still hidden, so they are there when
        // activation reports the showing.
        popup->initAds(ad, [&states](int s) { states.push_back(s); });
        made->SetActive(true);
        EXPECT_EQ(states, std::vector<int>{1});
        EXPECT_FALSE(popup->btClose->gameObject()->activeSelf());
        // 29 frames are 2.9 s, and the two that follow make 3.1 s, so the button must appear
        // between them.
        engine_.RunFrames(29, 0.1f);
        EXPECT_FALSE(popup->btClose->gameObject()->activeSelf());
        engine_.RunFrames(2, 0.1f);
        EXPECT_TRUE(popup->btClose->gameObject()->activeSelf());
        // The click goes to the ad's picture and not to the close button; it both opens the game
        // and ends the showing.
        ASSERT_TRUE(engine::ui::Click(popup->imgContent->gameObject(), 0.02f));
        EXPECT_FALSE(made->activeSelf());
        EXPECT_EQ(states, (std::vector<int>{1, 2}));
        if (c.opened) {
            EXPECT_EQ(opener.opened(), std::deque<std::string>{c.opened});
        } else {
            EXPECT_TRUE(opener.opened().empty());
        }
        // The callback refers to the list declared in this round, so the popup has to go before
        // the round ends. Its destruction must not report a second end.
        engine::Object::DestroyImmediate(made);
        EXPECT_EQ(states.size(), 2u) << "the show callback hears the end once";
    }
}

TEST_F(SdkServicesTest, ThePurchasesUnavailableMessageIsMadeOnceAndClosesOnOk) {
    Build();
    sdk->showNotSupportIAP();
    engine::GameObject* popup = sdk->PopupNotSupportIAP.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeSelf());
    engine_.Step();
    // Found by its path in the template, so renaming the panel or the button there breaks this
    // lookup.
    engine::Transform* ok = popup->transform()->Find("Panel/BtnOk");
    ASSERT_NE(ok, nullptr);
    engine::ui::EnsureEventSystem();
    ASSERT_TRUE(engine::ui::Click(ok->gameObject(), 0.02f));
    EXPECT_FALSE(popup->activeSelf());
    sdk->showNotSupportIAP();
    EXPECT_EQ(sdk->PopupNotSupportIAP.get(), popup) << "the popup is reused";
    EXPECT_TRUE(popup->activeSelf());
}

// The head of a PNG file of the given size, as a drawing back-end hands it back.
std::vector<std::uint8_t> PngHead(int width, int height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // Width comes first, then height, each as four bytes with the highest first: 1080 becomes 0,
    // 0, 4, 56.
    for (const int v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
    bytes.insert(bytes.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

TEST_F(SdkServicesTest, TheScreenshotComesAfterTheFrameAsTheWindowShowsIt) {
    Build();
    struct Case {
        const char* name;
        bool window;
        engine::ImageFileFormat format;
    };
    for (const Case c : {Case{"in a window", true, engine::ImageFileFormat::Png},
                         Case{"headless", false, engine::ImageFileFormat::None}}) {
        SCOPED_TRACE(c.name);
        int drawn = 0;
        // Only the windowed case installs a drawer. Without one the screenshot must still arrive,
        // blank but of the screen's size.
        if (c.window)
            engine::InstallFrameDrawer([&drawn](engine::SceneManager&) {
                ++drawn;
                return PngHead(engine::Screen::width(), engine::Screen::height());
            });
        std::shared_ptr<engine::Texture2D> picture;
        int calls = 0;
        sdk->Screenshot([&](std::shared_ptr<engine::Texture2D> p) {
            picture = std::move(p);
            ++calls;
        });
        EXPECT_EQ(calls, 0) << "not before the frame ends";
        engine_.Step();
        // Removed before the next round, because the drawer refers to this round's counter.
        engine::InstallFrameDrawer({});
        ASSERT_EQ(calls, 1);
        ASSERT_NE(picture, nullptr);
        // One request must cost exactly one drawing.
        EXPECT_EQ(drawn, c.window ? 1 : 0);
        EXPECT_EQ(picture->width(), engine::Screen::width());
        EXPECT_EQ(picture->height(), engine::Screen::height());
        EXPECT_EQ(picture->format(), c.format) << "without a window the picture is blank";
    }
}

TEST_F(SdkServicesTest, LowMemoryIsReportedAndTheIosConsentFormAsksThePlugin) {
    Build();
    ClearEvents();
    sdk->OnLowMemory();
    EXPECT_EQ(EventNames(), std::vector<std::string>{"app_low_mem"});
    engine::PlayerPrefs::DeleteKey(GameHelper::kKeyShowCmp);
    // The stored key and this static flag are both reset, so no earlier showing can keep the
    // request from reaching the plugin.
    GameHelper::isShowCMP = false;
    const int asked = GameUtil().CallCount("ShowconsentCMP");
    sdk->ShowCMPiOS();
    // The plugin works on its own thread, so the count is read only after that thread has run dry.
    sandbox.device().gameUtil().pluginThread().WaitIdle();
    EXPECT_EQ(GameUtil().CallCount("ShowconsentCMP") - asked, 1);
}

} // namespace
