// The device component: the device facts read at creation and start-up,
// country detection and the region flag, the plugin's answers on the
// main-thread queue, vibration, links, consent, notifications and the first
// app-open ad. The advertising id never reaches the log.

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameHelper.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "GameHelperFixture.h"
#include "ad_networks/AdsFbEcpmDF.h"
#include "ads/AdsBase.h"
#include "tests/support/NullAdsAdapter.h"
#include "ads/AdsHelper.h"
#include "ads/GameAdsHelperBridge.h"
#include "core/MutilLanguage.h"
#include "engine/device/Application.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "platform/android/NativeMessageRouter.h"
#include "sdk/SDKManager.h"

using engine::LogCapture;
using engine::PlayerPrefs;
using platform::android::JType;
using platform::android::JValue;
using namespace zentrik::sdk;

namespace {

// Drives the component against a scripted plugin: a test sets answers or failures through
// GameUtil(), creates the component with AddHelper(), then reads preferences, the captured log and
// the recorded calls. Results of creation are there as soon as AddHelper() returns, while those of
// start-up and of the main-thread queue need engine_.Step(), so stored facts must be written
// before the component exists. GameHelper::Instance keeps the first component, so tests that
// create one after another have to drop the earlier one. The app-open tests add an SDKManager, a
// cover object and the ads facade with a fake network, whose kept callback lets the test play the
// end of an ad itself.
constexpr const char* kStoredAdsId = "38400000-8cf0-11bd-b23e-10b96e40000d";

// A lower-floor interstitial network that records its shows.
class FakeLowerNetwork : public NullAdsAdapter {
    COMPONENT(, FakeLowerNetwork)
public:
    // What showFull() returns. A test changes it between shows to decide whether the chain of ad
    // sources stops at this network or goes on to the next one.
    bool answer = false;
    int shows = 0;
    std::string placement;
    // Kept and not run by showFull(), so the test sends the ad states itself, in the order it
    // needs.
    AdCallBack callback;

    void hideBanner() override {}
    void destroyBanner() override {}
    bool showFull(const std::string& pl, float timeDelay, bool isShow2, AdCallBack cb) override {
        // A refused request counts too, so shows tells how often the network was asked, not how
        // often an ad was up.
        ++shows;
        placement = pl;
        callback = std::move(cb);
        return answer;
    }
};

class GameHelperTest : public GameHelperFixture {
protected:
    // Destroys the component, so the next one created is the first again.
    void DropHelper(GameHelper* helper) {
        engine::Object::Destroy(helper->gameObject());
        engine_.Step();
        // A failing ASSERT returns from DropHelper() alone; the loop of the calling test still
        // goes on to its next row.
        ASSERT_FALSE(GameHelper::Instance);
    }
};

// --- creation and start-up ---

TEST_F(GameHelperTest, CreationReadsTheStoredFactsAndTheDeviceLanguage) {
    PlayerPrefs::SetString(GameHelper::kKeyCountryCode, "fr");
    PlayerPrefs::SetString(GameHelper::kKeyAdsIdentify, kStoredAdsId);
    // The answer is in upper case, while the field, the preference and the language tables are all
    // expected to hold "pt".
    GameUtil().SetResult("getLanguageCode", JValue("PT"));
    LogCapture log;

    GameHelper* helper = AddHelper();
    EXPECT_EQ(GameHelper::Instance.get(), helper);
    EXPECT_EQ(helper->deviceid, engine::SystemInfo::deviceUniqueIdentifier());
    // 32 hex digits and 4 hyphens make the 36 characters.
    EXPECT_EQ(helper->deviceid.size(), 36u) << "a GUID";
    EXPECT_EQ(helper->countryCode(), "fr");
    EXPECT_EQ(helper->AdsIdentify(), kStoredAdsId);
    EXPECT_TRUE(helper->isAlowShowAppOpenAd);
    EXPECT_EQ(helper->languageCode, "pt");
    EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyLanguageCode, "?"), "pt");
    EXPECT_EQ(MutilLanguage::Instance().deviceLanguageCode(), "pt") << "the tables learn the device language";
    EXPECT_EQ(FIRhelper::IdxTier, 0) << "the stored country's tier";
    EXPECT_TRUE(log.Contains("travok: GameHelper getLanguageCode=pt"));
    EXPECT_TRUE(log.Contains("travok: GameHelper AdsIdentify=<set>"));

    // A second component changes nothing.
    GameHelper* second = AddHelper();
    EXPECT_EQ(GameHelper::Instance.get(), helper);
    // An empty device id shows that the second component skipped the reads done at creation.
    EXPECT_TRUE(second->deviceid.empty());
    // The capture began before the first AddHelper(), so this covers the lines both components
    // wrote while being created.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kStoredAdsId), std::string::npos) << line.text;
}

TEST_F(GameHelperTest, NoLanguageFromThePluginMeansTheDefaultTable) {
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case c : {Case{"no answer", false}, Case{"a failing call", true}}) {
        SCOPED_TRACE(c.name);
        // An older value is stored first, so the empty string expected below proves an overwrite
        // and not just a missing key.
        PlayerPrefs::SetString(GameHelper::kKeyLanguageCode, "de");
        if (c.fails)
            GameUtil().SetThrow("getLanguageCode", "no locale");
        else
            GameUtil().SetResult("getLanguageCode", JValue::Null(JType::String));
        LogCapture log;
        GameHelper* helper = AddHelper();
        EXPECT_EQ(helper->languageCode, GameHelper::CountryDefault);
        // The "?" default separates a stored empty string from an absent key. The field falls back
        // to the default name, but that fallback is not what gets stored.
        EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyLanguageCode, "?"), "") << "the preference keeps the plugin's answer";
        EXPECT_EQ(MutilLanguage::Instance().deviceLanguageCode(), MutilLanguage::langDefault);
        // A null answer counts as normal and logs no warning; a call that throws logs exactly one.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.fails ? 1 : 0);
        GameUtil().ClearScript("getLanguageCode");
        // Without this the next row's component would be a second one, which reads nothing at
        // creation.
        DropHelper(helper);
    }
}

TEST_F(GameHelperTest, AZeroedAdsIdIsEmptyAndStartUpAsksForANewOne) {
    PlayerPrefs::SetString(GameHelper::kKeyAdsIdentify, "00000000-0000-0000-0000-000000000000");
    PlayerPrefs::SetString(GameHelper::kKeyCountryCode, "us");
    LogCapture log;
    GameHelper* helper = AddHelper();
    EXPECT_EQ(helper->AdsIdentify(), "");
    // With no usable id the line is left out altogether, rather than written with an empty value.
    EXPECT_FALSE(log.Contains("travok: GameHelper AdsIdentify="));
    EXPECT_EQ(GameUtil().CallCount("getAdsIdentify"), 0) << "start-up asks, not creation";
    engine_.Step();
    EXPECT_EQ(GameUtil().CallCount("getAdsIdentify"), 1);
    EXPECT_TRUE(log.Contains("travok: GameHelper call getAdsIdentify"));
}

TEST_F(GameHelperTest, StartUpWithAKnownCountryOrAnIdSkipsThePlugin) {
    PlayerPrefs::SetString(GameHelper::kKeyAdsIdentify, kStoredAdsId);
    PlayerPrefs::SetString(GameHelper::kKeyCountryCode, "vn");
    // The facade has to exist before the frame step, because start-up hands it the default eCPM of
    // the stored country.
    AdsHelper* ads = engine::GameObject::Create("AdsHelper")->AddComponent<AdsHelper>();
    LogCapture log;
    AddHelper();
    engine_.Step();
    EXPECT_EQ(GameUtil().CallCount("getDetectedCountryCode"), 0);
    EXPECT_EQ(GameUtil().CallCount("getAdsIdentify"), 0);
    EXPECT_FLOAT_EQ(ads->FbntFullECPMdefault, AdsFbEcpmDF::getDefault("vn"));
    // Tier 2 for "vn", where "fr" gave 0 in the creation test, so this value cannot be mistaken
    // for that one.
    EXPECT_EQ(FIRhelper::IdxTier, 2);
    EXPECT_TRUE(log.Contains("travok: GameHelper Start countryCode=vn"));
}

TEST_F(GameHelperTest, StartUpWithoutACountryDetectsIt) {
    // An empty string and the word "default" both count as no country, so either one leads to
    // detection.
    for (const char* stored : {"", "default"}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString(GameHelper::kKeyCountryCode, stored);
        // Call counts add up across passes; without this the second pass would find two detections
        // instead of one.
        GameUtil().ClearCalls();
        GameUtil().SetResult("getDetectedCountryCode", JValue("BR"));
        GameHelper* helper = AddHelper();
        engine_.Step();
        EXPECT_EQ(GameUtil().CallCount("getDetectedCountryCode"), 1);
        EXPECT_EQ(helper->countryCode(), "br");
        // With "default" stored, memory holds "br" while the preference still says "default", so a
        // later start would detect the country again.
        EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyCountryCode, "?"), stored) << "detection does not store the code";
        DropHelper(helper);
    }
}

// --- country detection and the region flag ---

TEST_F(GameHelperTest, VietnamOnFirstDetectionSetsTheFlagAndLaterDetectionsSkipTheRegionCheck) {
    GameHelper* helper = AddHelper();
    // No frame has been stepped, so start-up has not run and the detections below are just the
    // direct calls.
    EXPECT_EQ(GameHelper::getFlagVn(), GameHelper::kFlagVnNeverAsked);
    GameUtil().SetResult("getDetectedCountryCode", JValue("VN"));
    LogCapture log;
    helper->getCountryCode();
    EXPECT_EQ(helper->countryCode(), "vn");
    EXPECT_EQ(GameHelper::getFlagVn(), 1);
    EXPECT_EQ(GameUtil().CallCount("isVn"), 0);
    // The event name ends in the country code and the new flag value: "vn" and 1 here, "us" with 0
    // and then 1 in the next test.
    EXPECT_EQ(customAnalytics.EventNames(), std::vector<std::string>{"check_isvna1vn_1"});
    EXPECT_TRUE(log.Contains("travok: GameHelper getCountryCode countryCode=vn"));
    EXPECT_TRUE(log.Contains("travok: GameHelper getCountryCode iam=1"));

    // Elsewhere later: the flag holds 1, so the plugin is not asked again.
    GameUtil().SetResult("getDetectedCountryCode", JValue("us"));
    // Scripted as 0 so that asking the plugin would show: the flag would drop from 1 to 0 and the
    // call count would rise.
    GameUtil().SetResult("isVn", JValue(0));
    helper->getCountryCode();
    EXPECT_EQ(helper->countryCode(), "us");
    EXPECT_EQ(GameHelper::getFlagVn(), 1);
    EXPECT_EQ(GameUtil().CallCount("isVn"), 0);
    // A skipped region check sends no event, so the one from the first detection is still alone.
    EXPECT_EQ(customAnalytics.EventNames().size(), 1u);
}

TEST_F(GameHelperTest, ElsewhereTheRegionCheckIsAskedEachTime) {
    GameHelper* helper = AddHelper();
    GameUtil().SetResult("getDetectedCountryCode", JValue("US"));
    GameUtil().SetResult("isVn", JValue(0));
    helper->getCountryCode();
    EXPECT_EQ(GameHelper::getFlagVn(), 0);
    GameUtil().SetResult("isVn", JValue(1));  // the plugin places the device in Vietnam after all
    helper->getCountryCode();
    EXPECT_EQ(GameHelper::getFlagVn(), 1);
    // A stored 0 does not settle the question as a stored 1 does: two detections made two calls,
    // and the second could raise the flag.
    EXPECT_EQ(GameUtil().CallCount("isVn"), 2);
    EXPECT_EQ(customAnalytics.EventNames(), (std::vector<std::string>{"check_isvna2us_0", "check_isvna2us_1"}));

    // A failing region check leaves the flag and asks again next time.
    engine::PlayerPrefs::DeleteKey(GameHelper::kKeyFlagVn);
    GameUtil().SetThrow("isVn", "no telephony");
    LogCapture log;
    helper->getCountryCode();
    EXPECT_EQ(GameHelper::getFlagVn(), GameHelper::kFlagVnNeverAsked);
    // The never-asked value is also what a missing key reads as, so the key itself is checked: a
    // failed call must not write anything.
    EXPECT_FALSE(PlayerPrefs::HasKey(GameHelper::kKeyFlagVn));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(GameHelperTest, ADeliveredCountryCodeIsSetAtOnceAndAppliedOnTheMainThread) {
    PlayerPrefs::SetString(GameHelper::kKeyCountryCode, "us");
    AdsHelper* ads = engine::GameObject::Create("AdsHelper")->AddComponent<AdsHelper>();
    GameHelper* helper = AddHelper();
    engine_.Step();
    // Overwrites what start-up applied for "us", so a new value can come only from the delivered
    // code.
    ads->FbntFullECPMdefault = -1.0f;
    LogCapture log;

    // The router finds the component by object and method name and runs the handler within this
    // call, before any frame is stepped.
    ASSERT_TRUE(platform::android::NativeMessageRouter::Send(GameHelper::kObjectName, GameHelper::kMethodCountryCode, "JP"));
    EXPECT_EQ(helper->countryCode(), "jp");
    EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyCountryCode, "?"), "us") << "written only by the queue";
    EXPECT_FLOAT_EQ(ads->FbntFullECPMdefault, -1.0f);
    // The log line waits for the queue along with the preference and the eCPM; just the code in
    // memory changes at once.
    EXPECT_FALSE(log.Contains("HandleGetCountryCode"));

    engine_.Step();
    EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyCountryCode, "?"), "jp");
    EXPECT_FLOAT_EQ(ads->FbntFullECPMdefault, AdsFbEcpmDF::getDefault("jp"));
    EXPECT_EQ(FIRhelper::IdxTier, 0);
    EXPECT_TRUE(log.Contains("travok: GameHelper HandleGetCountryCode countryCode=jp"));

    // The ad configuration is applied again only for a changed country (it
    // stores its values when applied).
    const char* kAppliedMark = "cf_open_ad_showat";
    // Removing the key turns its return into a signal. Going from "jp" to "jp" leaves it missing,
    // and going from "jp" to "kr" writes it again.
    PlayerPrefs::DeleteKey(kAppliedMark);
    helper->HandleGetCountryCode("jp");
    engine_.Step();
    EXPECT_FALSE(PlayerPrefs::HasKey(kAppliedMark));
    helper->HandleGetCountryCode("kr");
    engine_.Step();
    EXPECT_TRUE(PlayerPrefs::HasKey(kAppliedMark));
}

TEST_F(GameHelperTest, AnAnswerWithoutAQueueIsKeptInMemoryAndTheWriteIsDroppedWithOneLine) {
    GameHelper* helper = AddHelper();
    // With the dispatcher gone there is nothing to carry the preference write to the main thread.
    engine::Object::Destroy(engine::FindObjectOfType<MainThreadDispatcher>()->gameObject());
    engine_.Step();
    LogCapture log;
    helper->HandleGetAdsIdentify(kStoredAdsId);
    EXPECT_EQ(helper->AdsIdentify(), kStoredAdsId);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameHelper::kKeyAdsIdentify));
    // The lost write is reported once as an error and does not undo the id already held in memory.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("travok: GameHelper HandleGetAdsIdentify AdsIdentify=<set>"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(kStoredAdsId), std::string::npos) << line.text;
}

// --- vibration ---

TEST_F(GameHelperTest, VibrationSendsTheKindsAmplitudeAndDuration) {
    GameHelper* helper = AddHelper();
    struct Row {
        int kind;
        int amplitude;
        int duration;
    };
    // Each row is kind, amplitude, duration. Kinds 8 and -1 are expected to give the same 60 and
    // 35 as kind 7, so an unlisted number still vibrates.
    const Row rows[] = {{0, 100, 200}, {1, -1, 70}, {2, -1, 60}, {3, -1, 50}, {4, 70, 40},
                        {5, 85, 55},   {6, 100, 70}, {7, 60, 35}, {8, 60, 35}, {-1, 60, 35}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        GameUtil().ClearCalls();
        helper->Vibrate(static_cast<Type_vibreate>(r.kind));
        const auto calls = GameUtil().CallsOf("vibrate");
        // Stops the test before calls[0] is read from an empty list.
        ASSERT_EQ(calls.size(), 1u);
        // The whole argument list is compared, so the order counts too: activity, amplitude,
        // duration. Kind 4 must send 70 before 40.
        EXPECT_EQ(calls[0].args, (std::vector<JValue>{Activity(), JValue(r.amplitude), JValue(r.duration)}));
    }
}

TEST_F(GameHelperTest, VibrationOffMakesNoPluginCallAndErrorsAreSwallowed) {
    GameHelper* helper = AddHelper();
    GameHelper::ChangeSettingVibrate(0);
    // The default of 1 makes a missing key read as on, so 0 proves that the setting was stored.
    EXPECT_EQ(PlayerPrefs::GetInt(GameHelper::KeyConfigVibrate, 1), 0);
    GameUtil().ClearCalls();
    helper->Vibrate(Type_vibreate::Vib_Max);
    EXPECT_EQ(GameUtil().CallCount("vibrate"), 0);

    GameHelper::ChangeSettingVibrate(2);  // any value but 0 is on
    GameUtil().SetThrow("vibrate", "no vibrator");
    helper->Vibrate(Type_vibreate::Vib_Light);
    // The count shows that the plugin was reached and threw; coming back from Vibrate() at all
    // shows that the exception stayed inside.
    EXPECT_EQ(GameUtil().CallCount("vibrate"), 1);
}

// --- links ---

TEST_F(GameHelperTest, LinksOpenOnlyHttpsAndStoreAddresses) {
    GameHelper* helper = AddHelper();
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme is matched without regard to case, and a bare scheme with nothing after it is
    // refused like a foreign one.
    const Case cases[] = {
        {"https://example.com/page?x=1", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"market://details?id=com.other.game", true},
        {"http://example.com", false},
        {"javascript:alert(1)", false},
        {"file:///data/data/secret", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opener.Clear();
        LogCapture log;
        helper->gotoLink(c.url);
        // Exactly one of two things happens for a link: it is opened without a warning, or it is
        // refused with one warning.
        EXPECT_EQ(opener.opened().size(), c.opened ? 1u : 0u);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.opened ? 0 : 1);
    }

    opener.Clear();
    helper->gotoStore("com.other.game");
    helper->openFanpage("12345");
    EXPECT_EQ(opener.opened(), (std::deque<std::string>{"market://details?id=com.other.game",
                                                        "https://www.facebook.com/12345"}));
    // The two link getters use the running application's own identifier, while gotoStore() takes
    // the package it is given.
    EXPECT_EQ(helper->getlinkStore(), "market://details?id=" + engine::Application::identifier());
    EXPECT_EQ(helper->getlinkHttpStore(),
              "https://play.google.com/store/apps/details?id=" + engine::Application::identifier());
}

// --- review, notifications, consent, tracking permission ---

TEST_F(GameHelperTest, ReviewNotificationsAndSmallDeviceServices) {
    GameHelper* helper = AddHelper();
    EXPECT_TRUE(helper->appReview());
    GameUtil().SetThrow("appReview", "no store");
    EXPECT_FALSE(helper->appReview());
    helper->rate();
    // Two direct calls and one through rate(). The last one still reaches the plugin after a
    // failure, and rate() lets no exception out.
    EXPECT_EQ(GameUtil().CallCount("appReview"), 3);

    LogCapture log;
    GameUtil().SetResult("pushNoti", JValue(41));
    EXPECT_EQ(GameHelper::pushNotify(3600, "Hearts full", "Come back"), 41);
    EXPECT_TRUE(log.Contains("travok: GameHelper pushNotify when=3600, title=Hearts full, msg=Come back"));
    GameHelper::cancelNoti("3,41");
    EXPECT_TRUE(log.Contains("travok: GameHelper cancelNoti idsNoti=3,41"));
    // The id list travels as one string; it is not split into numbers before the plugin gets it.
    EXPECT_EQ(GameUtil().CallsOf("cancelNoti").at(0).args, (std::vector<JValue>{Activity(), JValue("3,41")}));
    GameUtil().SetThrow("pushNoti", "no channel");
    // A failed call gives -1 instead of an id, so a caller that stores ids for cancelNoti() has to
    // tell the two apart.
    EXPECT_EQ(GameHelper::pushNotify(10, "a", "b"), -1);

    EXPECT_FALSE(GameHelper::isRequestIDFA());
    GameHelper::requestIDFA();
    EXPECT_EQ(PlayerPrefs::GetInt(GameHelper::kKeyRequestIdfa, 0), -1);
    GameHelper::isRequestIDFA();
    EXPECT_TRUE(log.Contains("travok: GameHelper requestIDFA lvshowrequest=-1"));

    EXPECT_EQ(GameHelper::getFreeDisk(), 10000);
    EXPECT_TRUE(GameHelper::checkLvXaDu());
    EXPECT_FLOAT_EQ(GameHelper::getScreenWidth(), static_cast<float>(engine::Screen::width()));
    EXPECT_FALSE(helper->checkPackageAppIsPresent("com.facebook.katana"));
    EXPECT_FALSE(helper->shareImage2Imessage("a.png", {1, 2, 3}));
    EXPECT_EQ(GameHelper::CurrentTimeMilisReal(), clock.NowUnixMs());
}

TEST_F(GameHelperTest, TheConsentFormOpensOncePerProcessUnlessItIsNotToBeShown) {
    AddHelper();
    int notices = 0;
    // The handler counts notices and insists on state 0, which is what callers waiting for consent
    // receive when no form will answer them.
    auto token = GameAdsHelperBridge::CBRequestGDPR.Subscribe([&](int state, std::string) {
        EXPECT_EQ(state, 0);
        ++notices;
    });

    // A stored 1 means the form is not to be shown: the notice goes out at once and the plugin is
    // not called.
    PlayerPrefs::SetInt(GameHelper::kKeyShowCmp, 1);
    EXPECT_FALSE(GameHelper::showCMP());
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(GameUtil().CallCount("ShowconsentCMP"), 0);

    PlayerPrefs::SetInt(GameHelper::kKeyShowCmp, 0);
    GameUtil().SetThrow("ShowconsentCMP", "no consent service");
    EXPECT_FALSE(GameHelper::showCMP()) << "a form that did not open is not waited for";
    EXPECT_EQ(notices, 2);
    // The flag must stay false after a failure; otherwise the later call could not open the form
    // in this process.
    EXPECT_FALSE(GameHelper::isShowCMP);

    GameUtil().ClearScript("ShowconsentCMP");
    EXPECT_TRUE(GameHelper::showCMP());
    EXPECT_TRUE(GameHelper::isShowCMP);
    EXPECT_EQ(GameUtil().CallsOf("ShowconsentCMP").back().args, (std::vector<JValue>{Activity(), JValue(false)}));
    EXPECT_FALSE(GameHelper::showCMP());
    // Four calls have been made and three returned false: the preference, the failed plugin call
    // and the repeat after the form opened. The notices match those three.
    EXPECT_EQ(notices, 3);
    // The handler refers to the local notices. The event is static and outlives the test, so a
    // handler left behind would write to a dead variable.
    GameAdsHelperBridge::CBRequestGDPR.Unsubscribe(token);
}

// --- the first app-open ad ---

class FirstAppOpenAdTest : public GameHelperFixture {
protected:
    void SetUp() override {
        GameHelperFixture::SetUp();
        sdk = engine::GameObject::Create("SDKManager")->AddComponent<SDKManager>();
        cover = engine::GameObject::Create("PopupShowFirstAds");
        sdk->PopupShowFirstAds = cover;
        // Together with the time scale of 0 set below, this is the state of a game held still
        // behind the cover, which the end of an ad has to undo.
        sdk->flagTimeScale = 1;
        sdk->counSessionGame = 1;
        sdk->CBPauseGame = [this](bool paused) { pauses.push_back(paused); };
        ads = engine::GameObject::Create("AdsHelper")->AddComponent<AdsHelper>();
        // The fake sits on the facade's own object and is also its lower network, so it goes away
        // when that object is destroyed.
        lower = ads->gameObject()->AddComponent<FakeLowerNetwork>();
        ads->adsAdmobMyLower = lower;
        // Open ads allowed from the first session, level and second.
        ads->currConfig.OpenAdShowat = 1;
        ads->currConfig.OpenAdIsShowFirstOpen = 1;
        ads->currConfig.OpenAdTimeShowStart = 0;
        ads->currConfig.OpenadLvshow = 0;
        // Created after the manager and the facade, so both are in place when the component first
        // runs.
        helper = AddHelper();
        engine::Time::set_timeScale(0.0f);
    }
    void TearDown() override {
        // The time scale is global; left at 0 it would stop game time in whatever test runs next.
        engine::Time::set_timeScale(1.0f);
        GameHelperFixture::TearDown();
    }

    SDKManager* sdk = nullptr;
    engine::GameObject* cover = nullptr;
    AdsHelper* ads = nullptr;
    FakeLowerNetwork* lower = nullptr;
    GameHelper* helper = nullptr;
    // The arguments passed to CBPauseGame, in call order; false means the game was told to go on.
    std::vector<bool> pauses;
};

TEST_F(FirstAppOpenAdTest, TheGateRefusesAndReopens) {
    // The closed gate refuses one request and is true again afterwards, so the refusals below come
    // from the configuration and not from this flag.
    helper->isAlowShowAppOpenAd = false;
    EXPECT_FALSE(helper->showAppOpenAdFirst(1, true));
    EXPECT_TRUE(helper->isAlowShowAppOpenAd) << "the gate opens again for the next time";
    ads->currConfig.OpenAdShowat = 0;  // the facade's rule says no
    EXPECT_FALSE(helper->showAppOpenAdFirst(1, true));
    ads->currConfig.OpenAdShowat = 1;
    // The first setting is back at 1, so this one alone has to be enough for a refusal.
    ads->currConfig.OpenAdIsShowFirstOpen = 0;
    EXPECT_FALSE(helper->showAppOpenAdFirst(1, true));
    // Read before the facade is destroyed, because the fake network goes with it.
    EXPECT_EQ(lower->shows, 0);
    EXPECT_EQ(GameUtil().CallCount("showAppOpenAd"), 0);

    engine::Object::Destroy(ads->gameObject());
    engine_.Step();
    // Flag 0 asks no facade for an ad, yet a missing facade still refuses, so the check comes
    // before any choice of ad source.
    EXPECT_FALSE(helper->showAppOpenAdFirst(0, true)) << "no facade";
    EXPECT_EQ(GameUtil().CallCount("showAppOpenAd"), 0);
}

TEST_F(FirstAppOpenAdTest, FlagZeroGoesStraightToThePluginsAppOpenAd) {
    GameUtil().SetResult("showAppOpenAd", JValue(true));
    LogCapture log;
    EXPECT_TRUE(helper->showAppOpenAdFirst(0, true));
    EXPECT_EQ(lower->shows, 0);
    EXPECT_FALSE(log.Contains("travok: ads full full_splash")) << "the facade is not asked";
    EXPECT_EQ(GameUtil().CallCount("showAppOpenAd"), 1);
    EXPECT_EQ(sdk->currPlacement, "full_splash");
    // The second argument is logged as low2, and booleans are written with a capital letter.
    EXPECT_TRUE(log.Contains(
        "travok: ads open GameHelper showAppOpenAdFirst isAlowShowAppOpenAd=True flagShow=0 low2=True"));
}

TEST_F(FirstAppOpenAdTest, FlagThreeTriesOnlyTheFacadeThenTheAppOpenAd) {
    LogCapture log;
    // Nothing is set to answer here, so the request passes through the facade to the plugin's ad
    // and ends as false.
    EXPECT_FALSE(helper->showAppOpenAdFirst(3, false));
    EXPECT_EQ(lower->shows, 0);
    EXPECT_TRUE(log.Contains("travok: ads full full_splash")) << "the facade was asked for the splash interstitial";
    EXPECT_EQ(GameUtil().CallCount("showAppOpenAd"), 1);
    EXPECT_EQ(sdk->currPlacement, "full_splash");
}

TEST_F(FirstAppOpenAdTest, TheLowerNetworkFirstForFlagsOneAndTwo) {
    lower->answer = true;
    EXPECT_TRUE(helper->showAppOpenAdFirst(1, false));
    EXPECT_EQ(lower->placement, "full_splash");
    // An accepted show ends the chain: the plugin's app-open ad is not tried after it.
    EXPECT_EQ(GameUtil().CallCount("showAppOpenAd"), 0);

    lower->answer = false;
    LogCapture log;
    helper->showAppOpenAdFirst(1, false);
    // Must be checked before the flag 2 call, which writes this very line into the same capture.
    EXPECT_FALSE(log.Contains("travok: ads full full_splash")) << "flag 1 never asks the facade";
    helper->showAppOpenAdFirst(2, false);
    EXPECT_TRUE(log.Contains("travok: ads full full_splash"));
    // One accepted show and two refused ones. The plugin was called after each refusal, which
    // gives its two calls.
    EXPECT_EQ(lower->shows, 3);
    EXPECT_EQ(GameUtil().CallCount("showAppOpenAd"), 2);
}

TEST_F(FirstAppOpenAdTest, TheAdsEndTakesTheCoverAwayAndLetsTimeRun) {
    lower->answer = true;
    ASSERT_TRUE(helper->showAppOpenAdFirst(1, false));
    ASSERT_TRUE(lower->callback);

    // Once the ad is up it hides the cover, but time stays stopped: flagTimeScale is still 1 and
    // no pause callback has come.
    lower->callback(AD_State::AD_SHOW);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(sdk->flagTimeScale, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pauses.empty());

    lower->callback(AD_State::AD_LOAD_OK);  // other states change nothing
    EXPECT_TRUE(pauses.empty());

    // Shown again by hand, so that hiding it on close is seen separately from the hiding on show.
    cover->SetActive(true);
    lower->callback(AD_State::AD_CLOSE);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(sdk->flagTimeScale, 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Closing calls CBPauseGame exactly once, with false, after the states before it caused no
    // call.
    EXPECT_EQ(pauses, std::vector<bool>{false});

    engine::Time::set_timeScale(0.0f);
    // The pause callback is optional: with none set, a failed show must still let time run, or the
    // game would stay frozen.
    sdk->CBPauseGame = nullptr;
    lower->callback(AD_State::AD_SHOW_FAIL);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

} // namespace
