// The SDK's stand-by helpers: the second attribution helper's settings and
// event list, the social network's helper registration, and the analytics
// counters kept in preferences.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/AdjustHelper.h"
#include "sdk/AnalyticCommonParam.h"
#include "sdk/FBHelper.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using zentrik::sdk::AdjustHelper;
using zentrik::sdk::AnalyticCommonParam;
using zentrik::sdk::FBHelper;
using zentrik::sdk::MyAdjustEvent;

namespace {

// Exercises three helpers that hold shared state in different ways. The two component helpers
// publish themselves through a static Instance as soon as they are added to a game object, but
// they settle a second instance differently. The analytics singleton is reached through Instance()
// and reads and writes its counters through PlayerPrefs. Because the static pointers outlive a
// test, the component tests destroy their game objects at the end.
class StandbyHelpersTest : public SandboxTest {};

TEST_F(StandbyHelpersTest, TheSecondAttributionHelperKeepsItsFirstInstanceAndItsSettings) {
    // The order of creation matters here: the component added first takes Instance and the second
    // one leaves it alone.
    auto* first = engine::GameObject::Create("AdjustHelper")->AddComponent<AdjustHelper>();
    auto* second = engine::GameObject::Create("AdjustHelper2")->AddComponent<AdjustHelper>();
    EXPECT_EQ(AdjustHelper::Instance.get(), first) << "only when none is set";
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->isInit);
    EXPECT_TRUE(first->launchDeferredDeeplink);
    EXPECT_FALSE(first->eventBuffering || first->sendInBackground);
    // The defaults are literal placeholder texts, not empty strings, so a check for an empty token
    // would count them as set.
    EXPECT_EQ(first->appTokenAndroid, "{Your App Token}");
    EXPECT_EQ(first->appTokeniOS, "{Your App Token}");
    std::vector<std::string> names;
    for (const MyAdjustEvent& event : first->listEvent) {
        names.push_back(event.name);
        // A default event carries only its name; its token stays empty until settings supply one.
        EXPECT_EQ(event.getEventToken(), "");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"AdsFull", "AdsGift", "AdsTotal"}));
    EXPECT_FALSE(AdjustHelper::IsEditor());
    // The arguments are name, Android token and iOS token. This build picks the middle one.
    EXPECT_EQ(MyAdjustEvent("Inapp", "droid", "ios").getEventToken(), "droid");
    engine::Object::DestroyImmediate(first->gameObject());
    // Destroying the owner clears Instance. It does not pass to the second helper, although that
    // one is still alive at this point.
    EXPECT_EQ(AdjustHelper::Instance.get(), nullptr);
    engine::Object::DestroyImmediate(second->gameObject());
}

TEST_F(StandbyHelpersTest, EverySocialNetworkHelperBecomesTheInstanceWithOneLogLine) {
    engine::LogCapture log;
    auto* first = engine::GameObject::Create("FBHelper")->AddComponent<FBHelper>();
    auto* second = engine::GameObject::Create("FBHelper2")->AddComponent<FBHelper>();
    // Here the last component added wins, the reverse of the attribution helper's rule.
    EXPECT_EQ(FBHelper::Instance.get(), second);
    EXPECT_NE(first, second);
    // Only the exact awake text is counted, so other log lines do not disturb the result; two
    // components must give two.
    int lines = 0;
    for (const auto& line : log.Lines())
        if (line.text == "travok: FBHelper awake") ++lines;
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(second->flagLogin, 0);
    EXPECT_FALSE(second->isCallInit || second->isGetProfile);
    engine::Object::DestroyImmediate(first->gameObject());
    engine::Object::DestroyImmediate(second->gameObject());
}

TEST_F(StandbyHelpersTest, TheAnalyticsCountersLiveInTheirPreferencesAndStartAtZero) {
    AnalyticCommonParam& counters = AnalyticCommonParam::Instance();
    EXPECT_EQ(&counters, &AnalyticCommonParam::Instance());
    EXPECT_EQ(counters.countShowAdsFull(), 0);
    EXPECT_EQ(counters.totalSpendMoney(), 0);
    struct Case {
        const char* key;
        // Setter and getter share one name, so the types of these two pointers pick the right
        // overload.
        void (AnalyticCommonParam::*set)(int);
        int (AnalyticCommonParam::*get)() const;
    };
    const Case cases[] = {
        {"analy_pr_countShowAdsFull", &AnalyticCommonParam::countShowAdsFull, &AnalyticCommonParam::countShowAdsFull},
        {"analy_pr_countShowAdsGift", &AnalyticCommonParam::countShowAdsGift, &AnalyticCommonParam::countShowAdsGift},
        {"analy_pr_spendMoneyBuySkin", &AnalyticCommonParam::spendMoneyBuySkin,
         &AnalyticCommonParam::spendMoneyBuySkin},
        {"analy_pr_selectCurrentGun", &AnalyticCommonParam::selectCurrentGun, &AnalyticCommonParam::selectCurrentGun},
        {"analy_pr_spendMoneyBuyGun", &AnalyticCommonParam::spendMoneyBuyGun, &AnalyticCommonParam::spendMoneyBuyGun},
        {"analy_pr_totalEarnMoney", &AnalyticCommonParam::totalEarnMoney, &AnalyticCommonParam::totalEarnMoney},
    };
    // Raised before each write, so the cases store 11, 12 and so on up to 16. Distinct values
    // expose two counters that get mixed up.
    int value = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Reading 0 before the first write also shows that no earlier case wrote to the same key.
        EXPECT_EQ((counters.*c.get)(), 0);
        (counters.*c.set)(++value);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), value);
        // The preference is changed behind the counter's back; a getter that kept its own copy
        // would still return the old value.
        PlayerPrefs::SetInt(c.key, value + 100);
        EXPECT_EQ((counters.*c.get)(), value + 100);
    }
    // The total mirrors the gun counter and is no sum: after the loop the gun counter holds 115
    // and the skin counter 113, and 228 would fail here.
    EXPECT_EQ(counters.totalSpendMoney(), counters.spendMoneyBuyGun());
    EXPECT_NE(counters.totalSpendMoney(), counters.spendMoneyBuySkin());
}

} // namespace
