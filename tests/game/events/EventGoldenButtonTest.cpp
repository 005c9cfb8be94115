// The golden event's home button: its looks, and the visual it plays on a
// return to the menu (the fly-in, the fill stage by stage with each stage's
// presentation, the multiplier animation, and the end of an ended event).

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenButtonGift.h"
#include "events/EventGoldenGift.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenMultiPointControl.h"
#include "events/FlyingObject.h"
#include "tests/support/Sandbox.h"

namespace {

// The instant the test clock starts from. The event window is laid out around it, and the last
// test moves the clock past its end.
constexpr std::int64_t kButtonNow = 1'780'308'000'000;
constexpr float kFrame = 1.0f / 60.0f;

// Sets up a golden manager and its home button without the rest of the menu. Tests write the event
// record directly and then start the visual through the static EventGoldenManager::ActionVisual,
// as there is no menu here to do it.
class GoldenButtonTest : public SandboxTest {
protected:
    GoldenButtonTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kButtonNow);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        DataManager::Level(12);
        // A record saved earlier would be loaded by the new manager and the event would count as
        // joined already.
        master::SaveLoadUtil::DeleteFile(EventGoldenManager::EVENT_DATA_FILE);
    }

    // A joined event of three stages of 5 items, multipliers 1, 2, 3, and
    // the menu's button built and started.
    void Make(bool joined = true) {
        EventGoldenConfig config;
        config.listPointMulti = {1, 2, 3};
        for (int i = 0; i < 3; ++i) {
            GoldenReward stage;
            stage.requirement = 5;
            stage.rewards = {DataResource(zentrik::sdk::RES_type::GOLD, 10 * (i + 1))};
            config.goldenRewards.push_back(stage);
        }
        // The ladder is put in while the prefab is being built, so the manager already has it when
        // it starts.
        engine::Prefab scene{"Golden", [config](engine::Transform* parent) {
                                 engine::GameObject* go = engine::GameObject::Create("EventGoldenManager", parent);
                                 auto* manager = go->AddComponent<EventGoldenManager>();
                                 manager->SetUpDefaults();
                                 manager->groupEventGolden[0].goldenConfigDefault = config;
                                 return go;
                             }};
        golden = engine::Instantiate<EventGoldenManager>(scene);
        EventDataConfig window;
        window.eventType = ConfigEventType::Special;
        window.levelUnlock = 10;
        // With the level shown from 8 and unlocked from 10, level 5 hides the button, 9 shows it
        // locked and 12 opens it.
        window.levelShowUnlock = 8;
        window.specialStartTime = kButtonNow - 1000;
        window.specialEndTime = kButtonNow + 86'400'000;
        golden->groupEventGolden[0].eventDataConfig = window;
        // An empty window for the second variant leaves the first as the one to join.
        golden->groupEventGolden[1].eventDataConfig = EventDataConfig{};
        if (joined) {
            // Joined before the button is built, so the button meets a running event on its first
            // frames and shows "0/5".
            golden->ActiveEvent();
            golden->IsFirstShow(true);
        }
        engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        engine::ui::Node holder = engine::ui::Node(canvas, "Side").Rect({0.0f, 1.0f}, {240.0f, 600.0f}, {140.0f, -600.0f});
        button = EventGoldenButtonGift::Build(holder);
        // The button needs these frames to start and to put its visual into ActionVisual, which
        // tests call right after Make.
        engine_.RunFrames(2, kFrame);
    }

    // Runs the visual; how often its done action ran by the end.
    int Visual(int state, float seconds) {
        // The done action refers to this local counter, so the seconds passed in must cover the
        // whole visual. An action that ran after the return would write to a variable that is
        // gone.
        int done = 0;
        EventGoldenManager::ActionVisual(state, [&done] { ++done; });
        engine_.RunFrames(static_cast<int>(seconds / kFrame), kFrame);
        return done;
    }

    std::string Progress() const { return button->progressText->text(); }
    int Presentations() const { return button->fxGift->playCount(); }
    static int Flying() { return static_cast<int>(engine::FindObjectsOfType<FlyingObject>().size()); }

    EventGoldenManager* golden = nullptr;
    EventGoldenButtonGift* button = nullptr;
};

TEST_F(GoldenButtonTest, TheButtonHidesBelowItsShowLevelLocksBelowItsUnlockLevelAndRunsOtherwise) {
    DataManager::Level(5);
    Make(false);
    EXPECT_FALSE(button->gameObject()->activeSelf()) << "hidden below the show level";
    // ActionVisual is static and outlives a button, so it must be empty here for a caller to be
    // able to tell that there is nothing to play.
    EXPECT_FALSE(EventGoldenManager::ActionVisual) << "a hidden button leaves no visual";
    // Make builds a new button and manager each time, so the old pair is removed to keep a single
    // one of each in the scene.
    engine::Object::DestroyImmediate(button->gameObject());
    engine::Object::DestroyImmediate(golden->gameObject());

    DataManager::Level(9);
    Make(false);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_TRUE(button->lockGoldenGift->activeSelf()) << "locked below the unlock level";
    EXPECT_FALSE(button->unLockObject->activeSelf());
    engine::Object::DestroyImmediate(button->gameObject());
    engine::Object::DestroyImmediate(golden->gameObject());

    DataManager::Level(12);
    Make(true);
    EXPECT_TRUE(button->gameObject()->activeSelf());
    EXPECT_FALSE(button->lockGoldenGift->activeSelf());
    EXPECT_EQ(Progress(), "0/5");
}

TEST_F(GoldenButtonTest, NothingQueuedAndNoStreakChangeGoesOnAtOnce) {
    Make();
    int done = 0;
    EventGoldenManager::ActionVisual(1, [&done] { ++done; });
    // Checked without running a frame: with nothing to show, the done action must be called inside
    // the call itself, or the menu would wait.
    EXPECT_EQ(done, 1);
}

TEST_F(GoldenButtonTest, TheFirstMenuOfALaunchFillsWithoutTheFlyInOrTheMultiplier) {
    Make();
    golden->goldenData->goldItemQueue = 3;
    // The live step is 1 while the shown step is still 0, a difference that would normally call
    // for the multiplier animation.
    golden->goldenData->multiPointState = 1;
    int done = 0;
    // State 0 stands for the first menu of a launch; the tests of a return to the menu pass 1.
    EventGoldenManager::ActionVisual(0, [&done] { ++done; });
    // After 6 frames, a tenth of a second, the bar is still filling. The 40 further frames below
    // bring the total to about three quarters of a second, by which time it is done.
    engine_.RunFrames(6, kFrame);
    EXPECT_EQ(Flying(), 0);
    EXPECT_EQ(done, 0) << "the bar fills";
    engine_.RunFrames(40, kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Progress(), "3/5");
    EXPECT_EQ(golden->goldenData->multiPointStateTemp, 0) << "no multiplier animation";
}

TEST_F(GoldenButtonTest, AQueueOfTwoStagesFliesInFillsTwiceAndThenShowsTheMultiplier) {
    Make();
    // Stages ask for 5 each, so 12 items complete two of them and leave 2: progress 2 and "2/5",
    // with one presentation for each completed stage.
    golden->goldenData->goldItemQueue = 12;
    golden->goldenData->multiPointState = 1;
    int done = 0;
    EventGoldenManager::ActionVisual(1, [&done] { ++done; });
    // The record is already final while the display starts from cached values and catches up. An
    // interruption during the animation therefore costs the player nothing that was counted.
    EXPECT_EQ(golden->goldenData->currentProgress, 2) << "counted and granted before the animation";
    engine_.RunFrames(10, kFrame);
    EXPECT_EQ(Flying(), 1) << "the items fly in";
    engine_.RunFrames(static_cast<int>(3.5f / kFrame), kFrame);
    EXPECT_EQ(Presentations(), 2) << "each completed stage is shown";
    EXPECT_EQ(Progress(), "2/5");
    EXPECT_EQ(EventGoldenManager::cacheCurrentProgress, 2);
    // More time for the multiplier strip, which comes after the fill. Only when it ends do the
    // done action and the shown step follow.
    engine_.RunFrames(static_cast<int>(3.0f / kFrame), kFrame);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(golden->goldenData->multiPointStateTemp, 1) << "the strip showed the new step";
    EXPECT_EQ(golden->goldenData->goldItemQueue, 0);
}

TEST_F(GoldenButtonTest, FinishingTheLastStageKeepsTheBarFullAndSaysCompleted) {
    Make();
    golden->goldenData->currentProgress = 2;
    golden->goldenData->currentItem = 3;
    // 3 held and 4 queued make 7, over the 5 that the last stage (index 2) asks for.
    golden->goldenData->goldItemQueue = 4;
    // The record was written by hand, so the cached values the display works from are brought in
    // line with it before the visual starts.
    golden->SetCache();
    EXPECT_EQ(Visual(0, 1.0f), 1);
    EXPECT_EQ(Progress(), "Completed");
    EXPECT_FALSE(button->eventGoldenGift->giftImage->gameObject()->activeSelf());
    EXPECT_EQ(Presentations(), 1);
}

TEST_F(GoldenButtonTest, AnEndedWindowStillShowsTheStageItsQueueCompletesThenEndsTheEvent) {
    Make();
    // Exactly the 5 items of the first stage, so there is one completed stage left to present.
    golden->goldenData->goldItemQueue = 5;
    // Two days on, while the window closes after one.
    clock.Set(kButtonNow + 2 * 86'400'000LL);
    EXPECT_EQ(golden->GetEventState(), EventState::End);
    EXPECT_EQ(Visual(0, 1.0f), 1);
    EXPECT_EQ(Presentations(), 1);
    // The order matters: the record may go only after the stage was presented, because the visual
    // still needs it until then.
    EXPECT_FALSE(golden->goldenData) << "ended once shown";
    EXPECT_FALSE(master::SaveLoadUtil::Exists(EventGoldenManager::EVENT_DATA_FILE));
}

} // namespace
