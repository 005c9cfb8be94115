// Screen fitting: the wide-screen test, the screen-size watch, the canvas
// re-fit with the banner, the notch fit, the element fits and the bar.

#include "ui/CanvasPropertyOverrider.h"
#include "ui/SafeAreaFolding.h"
#include "ui/ScalerUI.h"
#include "ui/ScreenResizeHandler.h"
#include "ui/SelectCheckUI.h"
#include "ui/SpriteBar.h"
#include "ui/UICropSize.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ads/AdsBase.h"
#include "tests/support/NullAdsAdapter.h"
#include "ads/AdsHelper.h"
#include "core/Observer.h"
#include "engine/core/Rect.h"
#include "engine/loop/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/PlayerClass.h"
#include "platform/android/SimulatedJavaClass.h"
#include "platform/android/SimulatedPlayer.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedCustomAnalytics.h"
#include "tests/game/ui/UiGameFixture.h"

namespace {

using master::Observer;
using master::ObserverName;

// Simulates screen sizes, safe areas, an ad network and the Android side, and checks how the
// fitting components answer. A resize handler counts screen changes and publishes the count on the
// screen_resize channel; the canvas fitter listens there, adjusts the scaler and has the banner
// rebuilt. The remaining tests cover the notch, the navigation bar, element sizes, a bar with a
// trail and a pointer flag. The channel and several of the checked values are static and outlive a
// test, so the fixture resets the channel and tests set the other values they depend on. Frames
// last 0.05 s.
class SafeAreaTest : public UiGameTest {
protected:
    SafeAreaTest() {
        // The channel replays its current value to a new subscriber, so a count left by an earlier
        // test would otherwise reach this one.
        Observer::Notify(ObserverName::screen_resize, master::ObserverValue(0), false);
    }

    // Every value the channel delivers from now on (the current one first).
    void Listen() {
        // The handler keeps a pointer to the fixture, so the subscription must not outlive it.
        sub_ = Observer::GetObservable(ObserverName::screen_resize).Subscribe([this](const master::ObserverValue& v) {
            heard.push_back(v.AsInt());
        });
    }
    ~SafeAreaTest() override {
        // The token is still empty in tests that did not call Listen, and then there is nothing to
        // remove.
        if (sub_) Observer::GetObservable(ObserverName::screen_resize).Unsubscribe(sub_);
    }

    std::vector<int> heard;
    engine::EventToken sub_ = engine::kNoEventToken;
};

TEST_F(SafeAreaTest, WideScreensCountAsFolding) {
    struct Row {
        int w, h;
        bool folding;
    };
    // The rows close in on the limit of width / height: 850 / 1000 = 0.85 counts as folding, 849 /
    // 1000 = 0.849 does not. 1768 x 2208 gives about 0.80 and stays below it.
    for (const Row& r : {Row{1080, 2400, false}, Row{1768, 2208, false}, Row{1800, 1800, true}, Row{2400, 1080, true},
                         Row{850, 1000, true}, Row{849, 1000, false}}) {
        engine::Screen::SetResolution(r.w, r.h, true);
        EXPECT_EQ(SafeAreaFolding::IsFoldingScreen(), r.folding) << r.w << " x " << r.h;
    }
}

TEST_F(SafeAreaTest, EveryScreenChangeIsCountedAndAnnounced) {
    canvas->AddComponent<ScreenResizeHandler>();
    Listen();
    // Subscribing has just delivered the current value; without this the list would start with an
    // entry that is no change.
    heard.clear();
    Frames(2);
    EXPECT_TRUE(heard.empty());

    engine::Screen::SetResolution(1768, 2208, true);
    // Frames run between the two resolutions, so each one is noticed and counted by itself.
    Frames(2);
    engine::Screen::SetResolution(1080, 1920, true);
    Frames(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    // The count is static and equals the last value announced.
    EXPECT_EQ(ScreenResizeHandler::tst, 2);

    // A box that changes size on a screen that did not: nothing to announce.
    auto box = engine::ui::Node(canvas, "Box").Rect({0.5f, 0.5f}, {100.0f, 100.0f});
    // This handler sits on the box whose size changes, yet the announcement depends on the
    // screen's size, so the list stays at two entries.
    box.go()->AddComponent<ScreenResizeHandler>();
    box.rect()->set_sizeDelta({300.0f, 100.0f});
    Frames(2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

// An ad network that writes down the banner calls.
class BannerRecorder final : public NullAdsAdapter {
    COMPONENT(, BannerRecorder)
public:
    std::vector<std::string> calls;
    void hideBanner() override { calls.push_back("hide"); }
    void destroyBanner() override { calls.push_back("destroy"); }
    // Left out of the record, so the expected lists hold just the two banner calls.
    void hideBnNt() override {}
    void destroyBnNt() override {}
    void hideNtCl() override {}
    bool showFull(const std::string&, float, bool, zentrik::sdk::AdCallBack) override { return false; }
};

TEST_F(SafeAreaTest, AScreenChangeRefitsTheCanvasAndBringsTheBannerBack) {
    platform::services::SimulatedCustomAnalytics analytics;
    // Install receives a pointer to a local object, so it is taken back with nullptr before the
    // test returns.
    platform::services::CustomAnalytics::Install(&analytics);
    auto* network = engine::GameObject::Create("Network")->AddComponent<BannerRecorder>();
    engine_.BeginBuild();
    auto* ads = engine::GameObject::Create("AdsHelper")->AddComponent<zentrik::sdk::AdsHelper>();
    // The network is entered before EndBuild, so the facade has its list when the build is closed.
    ads->listAds.emplace_back(0, engine::Ref<zentrik::sdk::AdsBase>(network));
    engine_.EndBuild();
    // The banner request goes through the game's ad entry to the live facade.
    ASSERT_EQ(zentrik::sdk::AdsHelper::Instance.get(), ads);

    auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
    auto* folding = canvas->AddComponent<SafeAreaFolding>();
    // The fitter registers on the channel and measures the canvas within this frame.
    Frames(1);
    EXPECT_TRUE(folding->hasRegisterEvent);
    EXPECT_EQ(folding->canvasSize, glm::vec2(1080.0f, 1920.0f));
    EXPECT_EQ(folding->GetScreenSize(), glm::vec2(1080.0f, 1920.0f));
    EXPECT_TRUE(network->calls.empty()) << "subscribing re-creates no banner";

    // A tablet-shaped screen: match the height; the game is paused meanwhile.
    engine::Screen::SetResolution(1536, 2048, true);
    engine::Time::set_timeScale(0.0f);
    // The change is announced by hand, since this test adds no ScreenResizeHandler that would do
    // it.
    Observer::Notify(ObserverName::screen_resize, master::ObserverValue(1), true);
    // 1536 / 2048 = 0.75 matches the height, although 0.75 is below the 0.85 at which
    // IsFoldingScreen answers true. The two decisions do not share a limit.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1.0f);
    // Both calls come during the notification itself, the hide before the destroy; the new request
    // follows later.
    EXPECT_EQ(network->calls, (std::vector<std::string>{"hide", "destroy"}));
    EXPECT_FALSE(ads->isShowBanner());
    // With the time scale at 0 a delay in game time would not advance, so the wait has to count
    // real time. Three frames are 0.15 s, still short of 0.2 s; two more make 0.25 s.
    Frames(3); // 0.15 s of real time
    EXPECT_EQ(ads->memPlacementBn, "");
    Frames(2);
    EXPECT_EQ(ads->memPlacementBn, "bn_refresh_screen") << "asked again 0.2 s later, though paused";
    engine::Time::set_timeScale(1.0f);

    engine::Screen::SetResolution(1080, 2400, true);
    Frames(1);
    Observer::Notify(ObserverName::screen_resize, master::ObserverValue(2), true);
    // 1080 / 2400 = 0.45 is a narrow screen, so the scaler goes back to matching the width.
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 0.0f);
    EXPECT_EQ(folding->canvasSize, glm::vec2(1080.0f, 2400.0f));

    // The fitter sits on the canvas object, so the whole canvas goes with it, and neither scaler
    // nor folding may be used after the next frame.
    engine::Object::Destroy(folding->gameObject());
    Frames(1);
    // The previous notification may have left entries of its own; the empty list makes the final
    // check speak for the last one alone.
    network->calls.clear();
    Observer::Notify(ObserverName::screen_resize, master::ObserverValue(3), true);
    EXPECT_TRUE(network->calls.empty()) << "a destroyed fitter listens no more";
    platform::services::CustomAnalytics::Install(nullptr);
}

TEST_F(SafeAreaTest, NotchFitEndsTheBoxAtTheTopOfTheSafeArea) {
    engine::Screen::SetSafeArea(engine::Rect(0.0f, 0.0f, 1080.0f, 1800.0f));
    auto safe = engine::ui::Node(canvas, "Safe").Stretch();
    // isSafeCanvas has to be set before the component becomes active, so the node is off
    // meanwhile.
    safe.go()->SetActive(false);
    safe.go()->AddComponent<CanvasPropertyOverrider>()->isSafeCanvas = true;
    safe.go()->SetActive(true);
    auto plain = engine::ui::Node(canvas, "Plain").Stretch();
    plain.go()->AddComponent<CanvasPropertyOverrider>();
    Frames(1);
    // The safe area is 1800 of 1920 units high and starts at the bottom, so the upper anchor drops
    // to 0.9375 while the width stays full.
    EXPECT_EQ(safe.rect()->anchorMax(), glm::vec2(1.0f, 1800.0f / 1920.0f));
    // Without the flag the same component leaves the stretched anchors as they are.
    EXPECT_EQ(plain.rect()->anchorMax(), glm::vec2(1.0f, 1.0f));
    // The height is static; setting it to 0 keeps a value from elsewhere out of the offset read
    // next.
    CanvasPropertyOverrider::navigationBarHeight = 0;
    EXPECT_EQ(plain.Get<CanvasPropertyOverrider>()->offset(), glm::vec4(0.0f));
}

TEST_F(SafeAreaTest, NavigationBarHeightAndTheUiThread) {
    using platform::android::JType;
    using platform::android::JValue;
    using platform::android::JavaInstance;
    using platform::android::SimulatedJavaClass;
    platform::android::SimulatedPlayer player;
    player.Register();
    auto resourcesClass = std::make_shared<SimulatedJavaClass>("android.content.res.Resources");
    // The lambda captures this by reference, so changing it later changes what the simulated
    // lookup answers: 77 is a found resource, 0 means there is none.
    int identifier = 77;
    resourcesClass->AddMethod("getIdentifier", {JType::String, JType::String, JType::String}, JType::Int,
                              [&](JavaInstance*, const std::vector<JValue>& a) {
                                  // These checks pin the query itself: resource name, type and
                                  // package, in that order.
                                  EXPECT_EQ(a[0].AsString().value_or(""), "navigation_bar_height");
                                  EXPECT_EQ(a[1].AsString().value_or(""), "dimen");
                                  EXPECT_EQ(a[2].AsString().value_or(""), "android");
                                  return JValue(identifier);
                              });
    resourcesClass->AddMethod("getDimensionPixelSize", {JType::Int}, JType::Int,
                              [](JavaInstance*, const std::vector<JValue>&) { return JValue(126); });
    auto resources = std::make_shared<JavaInstance>(resourcesClass, "android.content.res.Resources");
    // The window borrows the resources class, because the test needs an object to hand out and no
    // window methods.
    auto window = std::make_shared<JavaInstance>(resourcesClass, "android.view.Window");
    // The lambdas refer to locals of this test, so the player must not call them once the test has
    // ended.
    player.activityClass()->AddMethod("getWindow", {}, JType::Object,
                                      [&](JavaInstance*, const std::vector<JValue>&) { return JValue(window); });
    player.activityClass()->AddMethod("getResources", {}, JType::Object,
                                      [&](JavaInstance*, const std::vector<JValue>&) { return JValue(resources); });
    bool ran = false;
    player.activityClass()->AddMethod("runOnUiThread", {JType::Object}, JType::Void,
                                      [](JavaInstance*, const std::vector<JValue>& a) {
                                          // Runs the passed Runnable at once on the calling
                                          // thread, so its effect can be checked without waiting.
                                          // A real Android activity posts the work to the UI
                                          // thread when called from another thread.
                                          a[0].AsObject()->proxy()->Invoke("run", {});
                                          return JValue();
                                      });

    CanvasPropertyOverrider::navigationBarHeight = 0;
    CanvasPropertyOverrider::GetNavigationBarHeight();
    EXPECT_EQ(CanvasPropertyOverrider::navigationBarHeight, 126);
    identifier = 0;
    // 5 differs from both 0 and 126, so an unchanged 5 rules out a reset as well as a second
    // reading.
    CanvasPropertyOverrider::navigationBarHeight = 5;
    CanvasPropertyOverrider::GetNavigationBarHeight();
    EXPECT_EQ(CanvasPropertyOverrider::navigationBarHeight, 5) << "no such resource: the value stays";

    CanvasPropertyOverrider::RunOnAndroidUiThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    player.Unregister();
    // With the player unregistered the Java classes can no longer be reached, and the error is
    // passed on instead of being swallowed.
    EXPECT_THROW(CanvasPropertyOverrider::GetNavigationBarHeight(), platform::android::AndroidJavaException)
        << "a failure of the Android side reaches the caller";
    CanvasPropertyOverrider::navigationBarHeight = 0;
}

TEST_F(SafeAreaTest, ElementFits) {
    // Covers its box: parent 1000 x 500, element 500 x 500 scales by 2.
    auto box = engine::ui::Node(canvas, "Frame").Rect({0.5f, 0.5f}, {1000.0f, 500.0f});
    auto element = engine::ui::Node(box, "Bg").Rect({0.5f, 0.5f}, {500.0f, 500.0f});
    auto* crop = element.go()->AddComponent<UICropSize>();
    crop->rectTransform = element.rect();
    crop->rectTransformParent = box.rect();
    Frames(1);
    // The larger of the two ratios wins: 1000 / 500 = 2 against 500 / 500 = 1. A scale of 1 would
    // leave half of the width uncovered.
    EXPECT_EQ(element.rect()->localScale(), glm::vec3(2.0f));

    // Grows on screens taller than 16:9.
    struct Row {
        int w, h;
        float factor;
    };
    // 1080 x 1920 is exactly 16:9 and keeps its size. For 1080 x 2400 the ratio 2.2222 exceeds
    // 1.7778 by 0.4444, so 200 x 100 grows to about 288.9 x 144.4.
    for (const Row& r : {Row{1080, 1920, 1.0f}, Row{1080, 2400, 1.0f + (2400.0f / 1080.0f - 1.7777778f)}}) {
        engine::Screen::SetResolution(r.w, r.h, true);
        auto node = engine::ui::Node(canvas, "Scaled").Rect({0.5f, 0.5f}, {200.0f, 100.0f});
        // The size is read right after this call, so the component scales while it is being added,
        // and the resolution has to be set before.
        node.go()->AddComponent<ScalerUI>();
        EXPECT_NEAR(node.rect()->sizeDelta().x, 200.0f * r.factor, 1e-2f) << r.h;
        EXPECT_NEAR(node.rect()->sizeDelta().y, 100.0f * r.factor, 1e-2f) << r.h;
    }
    // Ties the factor computed in the table to a plain number, so a slip in that expression would
    // show.
    EXPECT_NEAR(1.0f + (2400.0f / 1080.0f - 1.7777778f), 1.4444f, 1e-4f);
}

TEST_F(SafeAreaTest, BarShowsItsFillHidesAfterThreeSecondsAndTheTrailCatchesUp) {
    engine::GameObject* root = engine::GameObject::Create("Bar");
    engine::GameObject* fill = engine::GameObject::Create("Fill", root->transform());
    engine::GameObject* trail = engine::GameObject::Create("Trail", root->transform());
    auto* bar = root->AddComponent<SpriteBar>();
    bar->fillbar = fill->transform();
    bar->shrinkBar = trail->transform();
    bar->shrinkTime = 0.1f;

    // Initialize leaves the bar hidden and full; the first UpdateBar shows it.
    bar->Initialize();
    EXPECT_FALSE(root->activeSelf());
    EXPECT_EQ(fill->transform()->localScale().x, 1.0f);

    bar->UpdateBar(-0.5f);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_EQ(fill->transform()->localScale().x, 0.0f) << "below 0 counts as 0";
    // This second change also restarts the waits, and the times below count from here.
    bar->UpdateBar(0.5f);
    EXPECT_EQ(fill->transform()->localScale(), glm::vec3(0.5f, 1.0f, 1.0f));
    Frames(2); // the trail waits 0.1 s
    EXPECT_FLOAT_EQ(trail->transform()->localScale().x, 1.0f);
    // The third frame ends the wait and makes the first step: 1 - 0.1 * (1 - 0.5) = 0.95.
    Frames(1);
    EXPECT_NEAR(trail->transform()->localScale().x, 0.95f, 1e-5f) << "10 % of the gap a frame";
    // 2 + 1 + 56 = 59 frames are 2.95 s, and two more reach 3.05 s, which places the 3 s limit
    // between the two checks.
    Frames(56); // 2.95 s after the change
    EXPECT_TRUE(root->activeSelf());
    Frames(2);
    EXPECT_FALSE(root->activeSelf());

    // With this flag the height follows the fill as well, while z stays 1.
    bar->scaleY = true;
    bar->UpdateBar(0.25f);
    EXPECT_EQ(fill->transform()->localScale(), glm::vec3(0.25f, 0.25f, 1.0f));
}

TEST_F(SafeAreaTest, PointerHeldFlag) {
    auto* check = canvas->AddComponent<SelectCheckUI>();
    engine::PointerEventData data;
    // The handlers are called directly, without an event system, and the static flag follows at
    // once. The release at the end also leaves it false for later tests.
    check->OnPointerDown(data);
    EXPECT_TRUE(SelectCheckUI::selected);
    check->OnPointerUp(data);
    EXPECT_FALSE(SelectCheckUI::selected);
}

} // namespace
