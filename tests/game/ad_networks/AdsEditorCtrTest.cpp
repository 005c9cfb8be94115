// The ad placeholders: the waiting overlay reports once, 1 when a
// full-screen ad of its placement is ready and 0 after 3 s, and hides
// itself and its parent; the rect placeholder hangs from the top or stands
// on the bottom centre, 300 x 250 density-independent units enlarged by 1.5.

#include <gtest/gtest.h>

#include <vector>

#include "ad_networks/AdsEditorCtr.h"
#include "ad_networks/AdsInactive.h"
#include "ads/AdsHelper.h"
#include "engine/device/Screen.h"
#include "engine/ui/UiBuilder.h"
#include "tests/support/Sandbox.h"

namespace {

using zentrik::sdk::LoadingAdsCtr;

// An interstitial network whose ad is ready when the test says so.
class ReadyWhenTold final : public zentrik::sdk::AdsInactive {
    COMPONENT(, ReadyWhenTold)
public:
    // Read anew at each query, so a test can flip it in the middle of a wait and the next question
    // already gets the new answer.
    bool ready = false;
    std::string getname() override { return "told"; }
    // A placement other than "full_win" gets 0 even while the flag is set, so a report of 1 also
    // depends on the name the overlay passes on.
    int getFullLoaded(const std::string& placement) override { return ready && placement == "full_win" ? 1 : 0; }
};

class AdsEditorCtrTest : public SandboxTest {
protected:
    AdsEditorCtrTest() {
        engine_.BeginBuild();
        network = engine::GameObject::Create("Network")->AddComponent<ReadyWhenTold>();
        network->adsType = 0;
        auto* facade = engine::GameObject::Create("AdsHelper")->AddComponent<zentrik::sdk::AdsHelper>();
        facade->adsAdmob = network;
        // One object fills both AdMob fields, so whichever of them the facade consults, the answer
        // comes from the same flag.
        facade->adsAdmobMy = network;
        engine::ui::Node canvas = engine::ui::Canvas("Canvas", {1080, 1920}, 0.0f, 0);
        parent = engine::ui::Node(canvas, "Holder").Stretch().go();
        overlay = engine::ui::Node(parent, "Loading").Stretch().go()->AddComponent<LoadingAdsCtr>();
        // Both the overlay and its holder are off before the first frame, so each test starts with
        // Shown() false and an activation it sees is its own doing.
        overlay->gameObject()->SetActive(false);
        parent->SetActive(false);
        engine_.EndBuild();
        engine_.Step();
        network->isEnable = true;
        facade->currConfig.fullStepShowCircle = {0};
    }
    // Frames of 0.1 s of game time, the device clock along.
    void Seconds(float s) {
        // The half added before the cast rounds to the nearest frame count, because a float
        // product may fall just under a whole number: 2.9 gives about 29.5 and is cut to 29
        // frames.
        for (int i = 0; i < static_cast<int>(s * 10.0f + 0.5f); ++i) {
            clock.Advance(100);
            engine_.Step(0.1f);
        }
    }
    zentrik::sdk::onSHowPgr Note() {
        // Every report is appended, so comparing the whole vector checks the number of reports as
        // well as their value.
        return [this](int state) { reports.push_back(state); };
    }
    // Either object being active counts as shown, so expecting false requires both to be off,
    // while expecting true is met by one of them.
    bool Shown() const { return overlay->gameObject()->activeSelf() || parent->activeSelf(); }

    ReadyWhenTold* network = nullptr;
    engine::GameObject* parent = nullptr;
    LoadingAdsCtr* overlay = nullptr;
    std::vector<int> reports;
};

TEST_F(AdsEditorCtrTest, AnAdReadyAlreadyIsReportedAtTheFirstFrame) {
    network->ready = true;
    overlay->showPgr("full_win", Note());
    EXPECT_TRUE(overlay->gameObject()->activeSelf() && parent->activeSelf());
    engine_.Step();
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_FALSE(Shown());
    // Four seconds run past the 3 s limit, so a timeout still pending after the early report would
    // add a 0 here.
    Seconds(4.0f);
    EXPECT_EQ(reports, std::vector<int>{1}) << "one report";
}

TEST_F(AdsEditorCtrTest, WithoutAnAdTheWaitEndsAfterThreeSecondsAndALateAdSaysNothing) {
    overlay->showPgr("full_win", Note());
    Seconds(2.5f);
    // A second call replaces the report and keeps the running wait.
    std::vector<int> first = reports;
    overlay->showPgr("full_lose", Note());
    Seconds(0.4f);
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(Shown());
    // The waits add up to 2.5 + 0.4 = 2.9 s with no report, then 3.2 s with one. Had the second
    // showPgr restarted the wait, only 0.7 s of it would be over here and the list would still be
    // empty.
    Seconds(0.3f);
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_FALSE(Shown());
    network->ready = true;
    Seconds(1.0f);
    EXPECT_EQ(reports, std::vector<int>{0});
}

TEST_F(AdsEditorCtrTest, AnOverlayShownByOtherMeansHidesItselfAfterThreeSeconds) {
    // The objects are switched on directly, without showPgr, so there is no callback to answer:
    // the overlay has to time itself out between 2.9 s and 3.1 s and leave the reports empty.
    parent->SetActive(true);
    overlay->gameObject()->SetActive(true);
    Seconds(2.9f);
    EXPECT_TRUE(Shown());
    Seconds(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(reports.empty());
}

TEST_F(AdsEditorCtrTest, TheRectPlaceholderHangsOrStandsByItsLocation) {
    engine_.BeginBuild();
    engine::ui::Node canvas = engine::ui::Canvas("EditorCanvas", {1080, 1920}, 0.0f, 0);
    engine::ui::Node root(canvas, "AdsEditor");
    engine::ui::Node rect(root, "Rect");
    auto* editor = root.go()->AddComponent<zentrik::sdk::AdsEditorCtr>();
    editor->adsEditor = root.go();
    editor->rectEditor = rect.rect();
    root.go()->SetActive(false);
    rect.go()->SetActive(false);
    engine_.EndBuild();
    // At 320 dpi one density-independent unit is 320 / 160 = 2 pixels, so the expected box is 300
    // x 2 x 1.5 = 900 wide and 250 x 2 x 1.5 = 750 high.
    engine::Screen::SetDpi(320.0f);
    for (const int location : {0, 1}) {
        SCOPED_TRACE(location);
        // Neither 999 shows up in the resulting size, which stays 900 x 750; the last two
        // arguments are fractions of the screen's width and height.
        editor->showRect(location, 999.0f, 999, 0.1f, -0.05f);
        EXPECT_TRUE(root.go()->activeSelf() && rect.go()->activeSelf());
        engine::RectTransform* box = rect.rect();
        EXPECT_FLOAT_EQ(box->sizeDelta().x, 900.0f);
        EXPECT_FLOAT_EQ(box->sizeDelta().y, 750.0f);
        EXPECT_FLOAT_EQ(box->pivot().y, location == 0 ? 1.0f : 0.0f);
        // With anchor and pivot at the same height, the box's own top or bottom edge is what the
        // offset is measured from.
        EXPECT_FLOAT_EQ(box->anchorMin().y, box->pivot().y);
        EXPECT_FLOAT_EQ(box->anchoredPosition().x, static_cast<float>(engine::Screen::width()) * 0.1f);
        EXPECT_FLOAT_EQ(box->anchoredPosition().y, static_cast<float>(engine::Screen::height()) * -0.05f);
    }
    // Hiding switches off the rect alone and leaves its root active.
    editor->hideRect();
    EXPECT_FALSE(rect.go()->activeSelf());
    EXPECT_TRUE(root.go()->activeSelf());
}

} // namespace
