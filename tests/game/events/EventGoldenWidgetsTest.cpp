// The golden event's widgets: the multiplier strip and its marker's slides,
// the item fly with the multiplier landing on its amount, the fill text of
// the home button, and the event popup's ladder of stage rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/ZkTime.h"
#include "core/DataManager.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenButtonGift.h"
#include "events/EventGoldenContainer.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenMultiPointControl.h"
#include "events/EventGoldenPointState.h"
#include "events/EventGoldenPopup.h"
#include "events/EventGoldenWidgets.h"
#include "events/EventGolenCurrentPoint.h"
#include "events/FlyingObject.h"
#include "tests/support/Sandbox.h"

namespace {

using zentrik::sdk::RES_type;

// A pinned instant: Golden builds the event window around it, so the event is open whatever the
// real date.
constexpr std::int64_t kWidgetNow = 1'780'308'000'000;
// Each simulated frame lasts this long. The timing checks below leave margins of 0.05 s or more,
// about three frames, so a tween ending a frame early or late does not fail them.
constexpr float kStep = 1.0f / 60.0f;

class GoldenWidgetsTest : public SandboxTest {
protected:
    GoldenWidgetsTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kWidgetNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        // Must stay at or above the levelUnlock of 10 that Golden sets.
        DataManager::Level(12);
    }

    // A joined event whose ladder has `stages` stages of 5 items and these
    // multipliers, with the two steps of the record.
    EventGoldenManager* Golden(std::vector<std::int32_t> multipliers, int temp, int live, int stages = 3) {
        // The order in this helper matters. The config goes into the first group after
        // SetUpDefaults, which could otherwise overwrite it, the window is set before ActiveEvent,
        // and the two steps are written last, through the goldenData that exists once the event is
        // active.
        EventGoldenConfig config;
        config.listPointMulti = std::move(multipliers);
        for (int i = 0; i < stages; ++i) {
            GoldenReward stage;
            stage.requirement = 5;
            stage.rewards = {DataResource(RES_type::GOLD, 10)};
            config.goldenRewards.push_back(stage);
        }
        // The lambda takes a copy of the config, so the prefab does not depend on this local
        // staying unchanged.
        engine::Prefab scene{"Golden", [config](engine::Transform* parent) {
                                 engine::GameObject* go = engine::GameObject::Create("EventGoldenManager", parent);
                                 auto* golden = go->AddComponent<EventGoldenManager>();
                                 golden->SetUpDefaults();
                                 golden->groupEventGolden[0].goldenConfigDefault = config;
                                 return go;
                             }};
        auto* golden = engine::Instantiate<EventGoldenManager>(scene);
        EventDataConfig window;
        window.eventType = ConfigEventType::Special;
        window.levelUnlock = 10;
        // The window opens one second before the pinned now and closes 86,400,000 ms, one day,
        // after it. Tests that run only a few seconds stay well inside.
        window.specialStartTime = kWidgetNow - 1000;
        window.specialEndTime = kWidgetNow + 86'400'000;
        golden->groupEventGolden[0].eventDataConfig = window;
        golden->ActiveEvent();
        // Both steps are zero-based indexes into the multipliers: with {1, 2, 3, 5}, step 2 is x3.
        // The temp value is where the marker starts and the live value is where it should end up.
        golden->goldenData->multiPointStateTemp = temp;
        golden->goldenData->multiPointState = live;
        return golden;
    }

    engine::ui::Node Canvas() { return engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f}); }

    // Runs whole frames only. Adding 0.5 before the cast rounds to the nearest count, so 0.45 s
    // gives 27 frames even if the float division lands just under 27.
    void Seconds(float seconds) { engine_.RunFrames(static_cast<int>(seconds / kStep + 0.5f), kStep); }

    static std::string Shown(const EventGolenCurrentPoint* marker) { return marker->textPoint->text(); }
};

TEST_F(GoldenWidgetsTest, TheStripShowsOneStepPerMultiplierAndRebuildsWithoutLeftovers) {
    Golden({1, 2, 3, 5}, 0, 0);
    engine::ui::Node canvas = Canvas();
    EventGoldenMultiPointControl* strip = BuildGoldenStrip(canvas, {0.0f, 0.0f}, {800.0f, 100.0f});
    // The second pass is the real check: a rebuild that appended would give 8 entries instead of
    // 4. No frame runs between the build and the counts, so the old children must have left their
    // parents by the time Initialized returns.
    for (int build = 0; build < 2; ++build) {
        strip->Initialized();
        ASSERT_EQ(strip->listPointState.size(), 4u);
        std::vector<std::string> texts;
        std::vector<bool> arrows;
        for (const auto& view : strip->listPointState) {
            texts.push_back(view->pointText->text());
            arrows.push_back(view->arrowImg->gameObject()->activeSelf());
        }
        EXPECT_EQ(texts, (std::vector<std::string>{"x1", "x2", "x3", "x5"}));
        // The first step has nothing before it, so its arrow is off.
        EXPECT_EQ(arrows, (std::vector<bool>{false, true, true, true}));
        EXPECT_EQ(strip->pointStateWhiteParent->childCount(), 4);
        EXPECT_EQ(strip->pointStateRedParent->childCount(), 4);
    }
}

// The marker goes from step 0 to step 2, half a second a step. The samples fall at 0.4 s, 0.6 s
// and 1.05 s, on either side of the x2 change at 0.5 s and just after the end at 1 s.
TEST_F(GoldenWidgetsTest, AWinStreakSlidesTheMarkerThroughEachStepInTime) {
    Golden({1, 2, 3, 5}, 0, 2);
    engine::ui::Node canvas = Canvas();
    EventGoldenMultiPointControl* strip = BuildGoldenStrip(canvas, {0.0f, 0.0f}, {800.0f, 100.0f});
    strip->Initialized();
    EventGolenCurrentPoint* marker = strip->currentPoint.get();
    // Puts the marker on the temp step first, so the slide has a known start.
    marker->UpdatePointTemp();
    strip->VisualWinStreak();
    Seconds(0.4f);
    EXPECT_EQ(Shown(marker), "x1");
    Seconds(0.2f);
    EXPECT_EQ(Shown(marker), "x2") << "passes x2 at half the second";
    Seconds(0.45f);
    EXPECT_EQ(Shown(marker), "x3");
    EXPECT_NEAR(marker->transform()->position().x, strip->transforms[2]->position().x, 0.5f);
}

TEST_F(GoldenWidgetsTest, ALostStreakBlinksTheRedRowThenSlidesBackToTheFirstStep) {
    Golden({1, 2, 3, 5}, 3, 0);
    engine::ui::Node canvas = Canvas();
    EventGoldenMultiPointControl* strip = BuildGoldenStrip(canvas, {0.0f, 0.0f}, {800.0f, 100.0f});
    strip->Initialized();
    EventGolenCurrentPoint* marker = strip->currentPoint.get();
    marker->UpdatePointTemp();
    strip->VisualLostStreak();
    engine::GameObject* red = strip->pointStateRedParent->gameObject();
    std::vector<bool> blinks;
    // Samples the middle of each 0.3 s phase, at 0.15 s, 0.45 s and so on, where a frame of drift
    // cannot flip the result. The six phases make three blinks and take 1.8 s in all.
    for (int i = 0; i < 6; ++i) {
        Seconds(0.15f);
        blinks.push_back(red->activeSelf());
        Seconds(0.15f);
    }
    EXPECT_EQ(blinks, (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(Shown(marker), "x5") << "the marker waits during the blinks";
    // Three steps back at 0.3 s each take 0.9 s, so x1 must be absent at 0.8 s and present at 1.0
    // s.
    Seconds(0.8f);
    EXPECT_NE(Shown(marker), "x1");
    Seconds(0.2f);
    EXPECT_EQ(Shown(marker), "x1") << "0.3 s a step back";
}

TEST_F(GoldenWidgetsTest, MovePosToTheShownStepCallsBackAtOnce) {
    Golden({1, 2, 3}, 1, 1);
    engine::ui::Node canvas = Canvas();
    EventGoldenMultiPointControl* strip = BuildGoldenStrip(canvas, {0.0f, 0.0f}, {800.0f, 100.0f});
    strip->Initialized();
    int done = 0;
    // The marker's step is already the live one, so there is no distance to cover. No frame runs
    // before the checks, which means the callback has to fire inside this call, and exactly once.
    strip->currentPoint->MovePos([&] { ++done; }, 1.0f, engine::Ease::Linear, -1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Shown(strip->currentPoint.get()), "x2");
}

// A flying item like the home button's, flying from (0, 0) to (0, 400).
struct Flight {
    FlyingObject* flying = nullptr;
    // Counters rather than flags, so a callback that fires twice fails the test too.
    int x2Start = 0;
    int x2Move = 0;
    int done = 0;
};

TEST_F(GoldenWidgetsTest, TheMultiplierLandsOnTheFlyingAmountAtOnePointFourSeconds) {
    struct Case {
        int temp;
        const char* first;
        const char* last;
        float landing;
        float arrival;
    };
    // Step 2 is x3, so the final 6 first shows as 6 / 3 = 2 and becomes 6 when the multiplier
    // lands. Step 0 is x1: the amount reads 6 throughout, a landing of 0 skips the landing checks,
    // and the flight is a second shorter.
    const Case cases[] = {{2, "2", "6", 1.4f, 2.2f}, {0, "6", "6", 0.0f, 1.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.temp);
        Golden({1, 2, 3}, c.temp, c.temp);
        engine::ui::Node canvas = Canvas();
        engine::ui::Node target = engine::ui::Node(canvas, "Target").Rect({0.5f, 0.5f}, {80.0f, 80.0f}, {0.0f, 400.0f});
        engine::ui::Node root = engine::ui::Node(canvas, "Flying").Rect({0.5f, 0.5f}, {100.0f, 100.0f});
        auto* flying = root.go()->AddComponent<FlyingObject>();
        engine::ui::Node amount = engine::ui::Node(root, "TxtAmount").Rect({0.5f, 0.0f}, {100.0f, 40.0f}).Text("6", 30);
        flying->amount = amount.text();
        engine::ui::Node badge = engine::ui::Node(root, "Badge").Rect({0.5f, 0.5f}, {50.0f, 50.0f}, {40.0f, 40.0f});
        auto* point = badge.go()->AddComponent<EventGolenCurrentPoint>();
        point->textPoint = engine::ui::Node(badge, "Txt").Stretch().Text("", 20).text();
        flying->eventGolenCurrentPoint = point;
        Flight f;
        // The flight destroys its object, so a raw pointer would dangle by the last check. The Ref
        // turns false instead.
        engine::Ref<FlyingObject> alive(flying);
        flying->VisualFly3(glm::vec3(0.0f), target.rect()->localPosition(), target.rect(), engine::Ease::InOutQuad,
                           [&f] { ++f.x2Start; }, [&f] { ++f.x2Move; }, [&f] { ++f.done; });
        // Checked before any frame runs: the divided amount and the start callback both come from
        // within VisualFly3.
        EXPECT_EQ(amount.text()->text(), c.first);
        EXPECT_EQ(f.x2Start, c.temp > 0 ? 1 : 0);
        if (c.landing > 0.0f) {
            Seconds(c.landing - 0.05f);
            EXPECT_EQ(amount.text()->text(), c.first);
            Seconds(0.1f);
            EXPECT_EQ(amount.text()->text(), c.last);
            EXPECT_EQ(amount.text()->color(), flying->colorText_X2);
            EXPECT_EQ(point->textPoint->text(), "x3");
        }
        engine_.RunFrames(1, kStep);
        // Time already run in this pass. For x3 it is 1.4 + 0.05 + one frame, so the next wait
        // ends at 2.15 s, just before the arrival at 2.2 s. For x1 only the single frame has
        // passed.
        const float elapsed = c.landing > 0.0f ? c.landing + 0.05f + kStep : kStep;
        Seconds(c.arrival - elapsed - 0.05f);
        EXPECT_EQ(f.done, 0);
        Seconds(0.1f);
        EXPECT_EQ(f.done, 1);
        EXPECT_EQ(f.x2Move, c.temp > 0 ? 1 : 0);
        // Gives the destruction time to take effect after the arrival callback.
        engine_.RunFrames(2, kStep);
        EXPECT_FALSE(alive) << "the flying object goes with its flight";
        // Clears this pass's widgets before the next one builds its own canvas.
        engine::Object::DestroyImmediate(canvas.go());
    }
}

TEST_F(GoldenWidgetsTest, TheBonusFlyCallsItsJumpOnlyWithTheToken) {
    Golden({1, 2, 3}, 0, 0);
    engine::ui::Node canvas = Canvas();
    for (bool jump : {false, true}) {
        engine::ui::Node root = engine::ui::Node(canvas, "Flying").Rect({0.5f, 0.5f}, {100.0f, 100.0f});
        auto* flying = root.go()->AddComponent<FlyingObject>();
        flying->amount = engine::ui::Node(root, "TxtAmount").Stretch().Text("+5s", 30).text();
        int jumped = 0;
        int done = 0;
        flying->VisualFly4(glm::vec3(0.0f), glm::vec3(0.0f, 300.0f, 0.0f), nullptr, engine::Ease::InOutQuad,
                           [&] { ++jumped; }, [&] { ++done; }, jump);
        // The jump adds one second to the 0.9 s flight.
        const float arrival = jump ? 1.9f : 0.9f;
        Seconds(arrival - 0.05f);
        EXPECT_EQ(done, 0) << jump;
        Seconds(0.1f);
        EXPECT_EQ(done, 1) << jump;
        EXPECT_EQ(jumped, jump ? 1 : 0);
    }
}

TEST_F(GoldenWidgetsTest, TheFillTextRoundsHalvesToTheEvenItem) {
    // 0.5 of 5 is 2.5 and goes down to 2, while 0.7 of 5 is 3.5 and goes up to 4. Rounding halves
    // up would give 3/5 here. The second case also depends on float arithmetic: 0.7f is slightly
    // under 0.7, and only the float product comes back to exactly 3.5.
    EXPECT_EQ(EventGoldenButtonGift::FillText(0.5f, 5), "2/5");
    EXPECT_EQ(EventGoldenButtonGift::FillText(0.7f, 5), "4/5");
    EXPECT_EQ(EventGoldenButtonGift::FillText(1.0f, 5), "5/5");
    EXPECT_EQ(EventGoldenButtonGift::FillText(0.0f, 8), "0/8");
}

TEST_F(GoldenWidgetsTest, ThePopupListsTheStagesLastFirstAndScrollsToTheCurrentOne) {
    EventGoldenManager* golden = Golden({1, 2, 3}, 0, 0, 5);
    // Two stages are done, so stage 3 is the current one. The progress is set before SetCache and
    // Show so that the popup is built from it.
    golden->goldenData->currentProgress = 2;
    golden->SetCache();
    engine::ui::Node canvas = Canvas();
    auto* popup = engine::Instantiate<EventGoldenPopup>(EventGoldenPopup::Template(), canvas.go()->transform());
    popup->Show({});
    // These are fatal checks because the lines below index into the rows, which would be out of
    // bounds if the popup had found no event.
    ASSERT_NE(popup->eventGoldenManager.get(), nullptr);
    ASSERT_NE(popup->eventGoldenManager->goldenConfig(), nullptr);
    ASSERT_EQ(popup->goldenGifts.size(), 5u);
    std::vector<std::string> stages;
    std::vector<bool> claimed;
    for (const auto& row : popup->goldenGifts) {
        stages.push_back(row->stage->text());
        claimed.push_back(row->unlock.front()->activeSelf());
    }
    // Row i holds stage 5 - i: row 2 is the current stage 3, row 1 the locked stage 4, and rows 3
    // and 4 the claimed stages 2 and 1.
    EXPECT_EQ(stages, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(claimed, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_FALSE(popup->goldenGifts[2]->locked.front()->activeSelf()) << "stage 3 is unlocked";
    EXPECT_TRUE(popup->goldenGifts[1]->locked.front()->activeSelf());
    EXPECT_TRUE(popup->goldenGifts[0]->titleLastGift->activeSelf());
    // Lets the scroll finish. Stage 3 is the middle of five rows, hence a position of 0.5.
    Seconds(0.6f);
    EXPECT_NEAR(popup->scrollView->verticalNormalizedPosition(), 0.5f, 0.01f);
    EXPECT_EQ(popup->progressText->text(), "0/5");
    // The row of stage 2 has neighbours on both sides and keeps both lines after this call. The
    // bottom row, stage 1, has its lower line off without a call here.
    popup->goldenGifts[3]->TurnOffLine(2);
    EXPECT_TRUE(popup->goldenGifts[3]->lineTop->gameObject()->activeSelf());
    EXPECT_TRUE(popup->goldenGifts[3]->lineBot->gameObject()->activeSelf());
    EXPECT_FALSE(popup->goldenGifts[4]->lineBot->gameObject()->activeSelf());
}

} // namespace
