/*
 * Checks the components that play skeletal animations, on scene characters and on UI graphics,
 * against one small skeleton registered by the fixture. Tests set up a component, let it start
 * playback, then advance a counted number of frames and look at the entry on a track. A frame
 * lasts 0.05 s here, so frame counts translate directly into animation times, and most checks sit
 * just before or just after an expected change. The final test covers a weighted random picker and
 * needs no skeleton.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "UiGameFixture.h"
#include "core/audio/AudioManager.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SortingGroup.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "ui/AnimationHandle.h"
#include "ui/AnimationListener.h"
#include "ui/LoopAnimSkeleton.h"
#include "ui/LoopAnimSkeletonRandom.h"
#include "ui/RandomAnimationSkeletonIdle.h"
#include "ui/RandomUtil.h"
#include "ui/SpineEventTrigger.h"

using engine::GameObject;

namespace {

// The registration name, which is also what the components' skeletonDataName must hold to find the
// data.
constexpr const char* kHero = "skeleton_component_hero";

class SkeletonComponentTest : public UiGameTest {
protected:
    // In frames of 0.05 s, Idle lasts 20, Idle2 and Jump 10 each, and Attack 8, with "hit" due at
    // frame 4 and "miss" at frame 6. Changing a duration or an event time shifts the frame counts
    // throughout the tests below.
    SkeletonComponentTest() {
        auto built = engine::SkeletonData::FromJson(kHero, nlohmann::json::parse(R"({
            "animations": [
              { "name": "Idle", "duration": 1.0 },
              { "name": "Idle2", "duration": 0.5 },
              { "name": "Jump", "duration": 0.5 },
              { "name": "Attack", "duration": 0.4, "events": [ { "time": 0.2, "name": "hit" },
                                                                { "time": 0.3, "name": "miss" } ] } ],
            "skins": [ "default" ] })"));
        engine::SkeletonData::Register(std::make_shared<const engine::SkeletonData>(std::move(*built)));
    }
    // The registry is shared by the whole process, so the skeleton is removed again after each
    // test.
    ~SkeletonComponentTest() override { engine::SkeletonData::ClearRegistered(); }

    // A scene character with its handle.
    AnimationHandle* Character() {
        GameObject* go = GameObject::Create("Hero");
        go->AddComponent<engine::SkeletonAnimation>()->skeletonDataName = kHero;
        go->AddComponent<engine::SortingGroup>();
        return go->AddComponent<AnimationHandle>();
    }
    // A skeletal UI graphic held hidden, so the components added to it are
    // set up before they wake.
    engine::SkeletonGraphic* Graphic() {
        GameObject* go = engine::ui::Node(canvas, "Chest").Active(false).go();
        auto* graphic = go->AddComponent<engine::SkeletonGraphic>();
        graphic->skeletonDataName = kHero;
        return graphic;
    }
    // Returns an empty string when the track has no entry. An emptied track may instead still hold
    // an empty-animation entry, which is why several tests also ask IsEmptyAnimation.
    static std::string Playing(engine::SkeletonPlayer& player, int track = 0) {
        auto entry = player.AnimationState().GetCurrent(track);
        return entry ? entry->AnimationName() : "";
    }
};

// Arguments of PlayAnimation are name, mix time, track and loop, with an optional last-state flag
// after them.
TEST_F(SkeletonComponentTest, PlayAnimationKeepsARunningLoopAndReplaysAOneShot) {
    AnimationHandle* hero = Character();
    engine::SkeletonAnimation* skeleton = hero->skeletonAnimation();
    ASSERT_NE(skeleton, nullptr);
    hero->PlayAnimation("Idle", 0.2f, 0, true);
    auto idle = skeleton->AnimationState().GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_FLOAT_EQ(idle->mixDuration, 0.2f);
    EXPECT_EQ(hero->layerAnimator.at(0), "Idle");
    Frames(3);
    hero->PlayAnimation("Idle", 0.2f, 0, true); // already looping: not restarted
    // Comparing entries, not names, is what shows that the loop was left running: a restart would
    // create a new entry with the same name.
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), idle);

    hero->PlayAnimation("Idle", 0.1f, 0, false); // the same as a one-shot plays again
    auto again = skeleton->AnimationState().GetCurrent(0);
    EXPECT_NE(again, idle);
    EXPECT_FALSE(again->loop);
    // 22 frames are 1.1 s, just past the 1.0 s of Idle.
    Frames(22); // ended and the track emptied behind it
    EXPECT_TRUE(Playing(*skeleton).empty() || skeleton->AnimationState().GetCurrent(0)->IsEmptyAnimation());

    hero->PlayAnimation("Idle", 0.2f, 0, true); // the loop comes back on the emptied track
    EXPECT_EQ(Playing(*skeleton), "Idle");
    EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->loop);
}

TEST_F(SkeletonComponentTest, OneShotEmptiesItsTrackUnlessItIsTheLastState) {
    AnimationHandle* hero = Character();
    engine::SkeletonAnimation* skeleton = hero->skeletonAnimation();
    hero->PlayAnimation("Jump", 0.0f, 1, false, false);
    // Compare the loop test further down, where a one-shot on a track that already has a record
    // does replace it.
    EXPECT_EQ(hero->layerAnimator.count(1), 0u); // a one-shot on a fresh track is not recorded
    // 8 frames are 0.4 s, inside the 0.5 s of Jump; the 4 after that reach 0.6 s, when the track
    // has to be empty.
    Frames(8);
    EXPECT_EQ(Playing(*skeleton, 1), "Jump");
    Frames(4);
    auto after = skeleton->AnimationState().GetCurrent(1);
    EXPECT_TRUE(!after || after->IsEmptyAnimation());

    // The final true marks a last state, so nothing empties the track. After 40 frames, or 2 s,
    // the animation time is still capped at its 0.5 s duration.
    hero->PlayAnimation("Jump", 0.0f, 2, false, true);
    Frames(40);
    ASSERT_EQ(Playing(*skeleton, 2), "Jump"); // held on its last frame
    EXPECT_FLOAT_EQ(skeleton->AnimationState().GetCurrent(2)->AnimationTime(), 0.5f);
}

TEST_F(SkeletonComponentTest, LoopRequestedAfterItsOneShotEndedStartsIt) {
    AnimationHandle* hero = Character();
    engine::SkeletonAnimation* skeleton = hero->skeletonAnimation();
    hero->PlayAnimation("Idle", 0.0f, 0, true);
    hero->PlayAnimation("Jump", 0.0f, 0, false); // recorded, then ends
    // 15 frames are 0.75 s, so Jump has ended but its name is still the one recorded for the
    // track.
    Frames(15);
    ASSERT_NE(Playing(*skeleton), "Jump");
    // A decision based on the recorded name alone would take Jump for already playing and ignore
    // this request. What the track really holds has to count.
    hero->PlayAnimation("Jump", 0.0f, 0, true);
    EXPECT_EQ(Playing(*skeleton), "Jump");
    EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->loop);
}

TEST_F(SkeletonComponentTest, MissingAnimationEmptiesTheTrack) {
    AnimationHandle* hero = Character();
    engine::SkeletonAnimation* skeleton = hero->skeletonAnimation();
    EXPECT_EQ(hero->GetAnimation("Nope"), nullptr);
    ASSERT_NE(hero->GetAnimation("Jump"), nullptr);
    hero->PlayAnimation("Idle", 0.0f, 0, true);
    hero->PlayAnimation("Nope", 0.0f, 0, true);
    // An unknown name is recorded as an empty string, not as "Nope" and not as the previous
    // "Idle". The later request for Idle is therefore not mistaken for a repeat.
    EXPECT_EQ(hero->layerAnimator.at(0), "");
    Frames(1);
    auto entry = skeleton->AnimationState().GetCurrent(0);
    EXPECT_TRUE(!entry || entry->IsEmptyAnimation());
    hero->PlayAnimation("Idle", 0.0f, 0, true); // plays again after the emptying
    EXPECT_EQ(Playing(*skeleton), "Idle");
}

TEST_F(SkeletonComponentTest, HandleQueuesClearsResetsAndForwardsEvents) {
    AnimationHandle* hero = Character();
    engine::SkeletonAnimation* skeleton = hero->skeletonAnimation();
    std::vector<std::string> heard;
    const auto token = hero->AddEventListener(
        [&](engine::TrackEntry*, const engine::SkeletonEvent& e) { heard.push_back(e.name); });
    // Played as a last state so that Jump holds its track and the queued Attack follows it
    // directly.
    hero->PlayAnimation("Jump", 0.0f, 0, false, true);
    hero->AddAnimation("Attack", 0, false, 0.0f);
    // After 12 frames, or 0.6 s, Attack is 0.1 s in. Six more bring it to 0.4 s, past both of its
    // events at 0.2 and 0.3.
    Frames(12); // Jump ends at 0.5 and Attack follows
    EXPECT_EQ(Playing(*skeleton), "Attack");
    Frames(6);
    EXPECT_EQ(heard, (std::vector<std::string>{"hit", "miss"}));
    hero->RemoveEventListener(token);
    hero->PlayAnimation("Attack", 0.0f, 0, false, true);
    // Half a second covers both events of Attack again, so the count staying at 2 shows that the
    // listener is gone.
    Frames(10);
    EXPECT_EQ(heard.size(), 2u);

    hero->SetTimeScale(2.0f);
    EXPECT_FLOAT_EQ(skeleton->AnimationState().timeScale, 2.0f);
    hero->ClearTrack(0);
    // Clearing one track keeps its record with an empty name, while ResetAnimator below removes
    // the records of all tracks.
    EXPECT_EQ(hero->layerAnimator.at(0), "");
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), nullptr);
    // Track 3 is used so that the reset is seen to reach beyond track 0.
    hero->PlayAnimation("Idle", 0.0f, 3, true);
    hero->ResetAnimator();
    EXPECT_TRUE(hero->layerAnimator.empty());
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(3), nullptr);

    hero->SetSortingLayer("Character");
    EXPECT_EQ(hero->GetComponent<engine::SortingGroup>()->sortingLayerName, "Character");
    hero->Deactive();
    EXPECT_FALSE(hero->gameObject()->activeSelf());
    hero->Active();
    EXPECT_TRUE(hero->gameObject()->activeSelf());
}

// A handle on an object with no skeleton must survive every call. Four calls look for the skeleton
// here, yet only one error may be logged, so a character missing its skeleton does not flood the
// log.
TEST_F(SkeletonComponentTest, HandleWithoutSkeletonLogsOnceAndDoesNothing) {
    // Created first, so that it also catches an error logged while the handle is being added.
    engine::LogCapture log;
    auto* hero = GameObject::Create("Bare")->AddComponent<AnimationHandle>();
    hero->PlayAnimation("Idle", 0.0f, 0, true);
    hero->AddAnimation("Idle", 0, true, 0.0f);
    hero->ResetAnimator();
    EXPECT_EQ(hero->skeletonAnimation(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SkeletonComponentTest, AnimationListenerRelaysTheClipMessages) {
    auto* listener = GameObject::Create("Bomb")->AddComponent<AnimationListener>();
    // With no receiver the message is dropped, not kept for later: only one "tick" arrives in the
    // end.
    listener->SendEvent("tick"); // nobody listens yet
    std::vector<std::string> got;
    listener->GetEvent = [&](const std::string& text) { got.push_back(text); };
    // A clip message carries a time, a function name and a text. Only the function name
    // "SendEvent" is relayed, so the "Other" message below leaves no trace.
    listener->OnAnimationEvent({0.5f, "SendEvent", "explode"});
    listener->OnAnimationEvent({0.6f, "Other", "ignored"});
    listener->SendEvent("tick");
    EXPECT_EQ(got, (std::vector<std::string>{"explode", "tick"}));
}

// With the delay fixed at 2 s and Jump lasting 0.5 s, actions start at 2.0 s and 4.5 s, with Idle
// playing from 2.5 s. The frame counts below add up to moments just before and after each of
// these.
TEST_F(SkeletonComponentTest, LoopAnimSkeletonPlaysItsActionEveryDelayPlusDurationWithItsSound) {
    auto clip = engine::AudioClip::Register(std::make_shared<engine::AudioClip>("skeleton_cheer", 0.3f));
    engine::SkeletonGraphic* graphic = Graphic();
    auto* loop = graphic->gameObject()->AddComponent<LoopAnimSkeleton>();
    EXPECT_TRUE(loop->isActiveSound);
    loop->anim = "Jump";
    loop->idle = "Idle";
    // Equal limits take the randomness out of the delay, which makes the timeline exact.
    loop->minDelay = loop->maxDelay = 2.0f;
    loop->clip_Animation = clip;
    graphic->gameObject()->SetActive(true);
    // Counts the recorded plays of this one clip, so other sounds cannot disturb the result.
    auto cheers = [] {
        int n = 0;
        for (const auto& r : engine::AudioSettings::Recorder()->plays()) n += r.clip == "skeleton_cheer";
        return n;
    };

    Frames(39); // 1.95 s
    EXPECT_EQ(Playing(*graphic), "");
    Frames(2);
    EXPECT_EQ(Playing(*graphic), "Jump");
    Frames(2);
    EXPECT_EQ(cheers(), 1);
    Frames(8); // 2.55 s: the idle after the action
    EXPECT_EQ(Playing(*graphic), "Idle");
    Frames(38); // 4.45 s
    EXPECT_EQ(Playing(*graphic), "Idle");
    Frames(2); // 4.55 s: the next action, 2 s after the action ended
    EXPECT_EQ(Playing(*graphic), "Jump");
    Frames(2);
    EXPECT_EQ(cheers(), 2);

    // Off: the loop stops and what plays stays.
    graphic->gameObject()->SetActive(false);
    // The loop's tweens are registered with the component as target. Disabling must kill them, or
    // they would go on driving a hidden object.
    EXPECT_FALSE(engine::DOTween::IsTweening(loop));
    graphic->gameObject()->SetActive(true);
    // Changed after the enable, so the flag must be read when the action plays and not when the
    // loop is started.
    loop->isActiveSound = false;
    // Enabling starts a fresh 2 s delay; 45 frames, or 2.25 s, reach into the next action.
    Frames(45);
    EXPECT_EQ(Playing(*graphic), "Jump");
    Frames(2);
    EXPECT_EQ(cheers(), 2); // silent with the sound off
}

TEST_F(SkeletonComponentTest, IdleWaitsRunOnRealTimeWhileTheGameIsPaused) {
    engine::SkeletonGraphic* graphic = Graphic();
    auto* loop = graphic->gameObject()->AddComponent<LoopAnimSkeleton>();
    loop->anim = "Jump";
    loop->idle = "Idle";
    loop->minDelay = loop->maxDelay = 1.0f;
    // Scaled time stands still from here on. 22 frames are 1.1 s of real time, enough for a 1 s
    // delay only if it runs unscaled.
    engine::Time::set_timeScale(0.0f);
    graphic->gameObject()->SetActive(true);
    Frames(22);
    // The time scale is global, so it is restored before the check.
    engine::Time::set_timeScale(1.0f);
    EXPECT_EQ(Playing(*graphic), "Jump");
}

TEST_F(SkeletonComponentTest, LoopAnimSkeletonRandomChainsIdlesBackToBack) {
    engine::Random::InitState(3);
    engine::SkeletonGraphic* graphic = Graphic();
    auto* chain = graphic->gameObject()->AddComponent<LoopAnimSkeletonRandom>();
    chain->listNameIdle = {"Idle2"};
    // Only the first wait uses this value. After each pick the component stores the length of the
    // chosen idle here, so the field reads 0.5 at the end.
    chain->timeDelay = 1.0f;
    std::vector<float> starts;
    graphic->gameObject()->SetActive(true);
    graphic->AnimationState().Start += [&](engine::TrackEntry* e) {
        EXPECT_EQ(e->AnimationName(), "Idle2");
        EXPECT_FLOAT_EQ(e->mixDuration, 0.0f); // set right after the start notice
        starts.push_back(engine::Time::unscaledTime());
    };
    Frames(100); // 5 s: starts at 1.0, 1.5, 2.0, ... one after another
    // About nine starts fit between 1.0 s and 5.0 s; asking for seven leaves room for frame
    // rounding. The 0.06 tolerance is slightly more than one frame.
    ASSERT_GE(starts.size(), 7u);
    EXPECT_NEAR(starts[0], 1.0f, 0.06f);
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 0.5f, 0.06f);
    EXPECT_FLOAT_EQ(chain->timeDelay, 0.5f);
    // The start notice fires before the component sets its mix time, so the listener sees 0 and
    // the final value shows only on the entry afterwards.
    EXPECT_FLOAT_EQ(graphic->AnimationState().GetCurrent(0)->mixDuration, LoopAnimSkeletonRandom::kMixDuration);

    graphic->gameObject()->SetActive(false);
    const std::size_t seen = starts.size();
    // The object is already inactive, so this repeat must change nothing. The 40 frames after it
    // would hold about four more starts if the chain were still alive.
    graphic->gameObject()->SetActive(false);
    Frames(40);
    EXPECT_EQ(starts.size(), seen);
}

TEST_F(SkeletonComponentTest, LoopAnimSkeletonRandomWithNoNamesStaysIdle) {
    engine::LogCapture log;
    engine::SkeletonGraphic* graphic = Graphic();
    graphic->gameObject()->AddComponent<LoopAnimSkeletonRandom>();
    graphic->gameObject()->SetActive(true);
    Frames(20);
    EXPECT_EQ(Playing(*graphic), "");
    // One warning in 20 frames: an empty list ends the chain at once and is not retried on each
    // frame.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(SkeletonComponentTest, RandomIdlePicksFromTheWholeListAndLoops) {
    engine::Random::InitState(5);
    engine::SkeletonGraphic* graphic = Graphic();
    graphic->gameObject()->SetActive(true);
    // The idler sits on its own object, apart from the graphic it drives, so it can be toggled
    // while the graphic stays active.
    GameObject* holder = engine::ui::Node(canvas, "Idler").Active(false).go();
    auto* idler = holder->AddComponent<RandomAnimationSkeletonIdle>();
    idler->skeleton = graphic;
    holder->SetActive(true); // no names: nothing
    EXPECT_EQ(Playing(*graphic), "");

    idler->animationsIdle = {"Idle"};
    // The pick is made on enable, so a changed list has no effect until the object is switched off
    // and on again.
    holder->SetActive(false);
    holder->SetActive(true);
    EXPECT_EQ(Playing(*graphic), "Idle");
    EXPECT_TRUE(graphic->AnimationState().GetCurrent(0)->loop);

    idler->animationsIdle = {"Idle", "Idle2"};
    int second = 0;
    constexpr int kRuns = 400;
    for (int i = 0; i < kRuns; ++i) {
        holder->SetActive(false);
        holder->SetActive(true);
        second += Playing(*graphic) == "Idle2";
    }
    // An even pick gives about 200 of 400, with a standard deviation of 10, so the margin of 50 is
    // wide. A picker that left out the last entry would give 0.
    EXPECT_NEAR(second, kRuns / 2, kRuns / 8);
}

TEST_F(SkeletonComponentTest, SpineEventTriggerInvokesEveryRowOfTheEventInOrder) {
    engine::SkeletonGraphic* graphic = Graphic();
    auto* trigger = graphic->gameObject()->AddComponent<SpineEventTrigger>();
    std::vector<std::string> calls;
    // Rows 0 and 2 share the name "hit" and must both run, in list order. Row 1 differs only in
    // case and must stay silent.
    trigger->SpineEventHolder.resize(3);
    trigger->SpineEventHolder[0].eventName = "hit";
    trigger->SpineEventHolder[0].callbacks.AddListener([&] { calls.push_back("first"); });
    trigger->SpineEventHolder[1].eventName = "Hit";
    trigger->SpineEventHolder[1].callbacks.AddListener([&] { calls.push_back("case"); });
    trigger->SpineEventHolder[2].eventName = "hit";
    trigger->SpineEventHolder[2].callbacks.AddListener([&] { calls.push_back("second"); });
    graphic->gameObject()->SetActive(true);
    graphic->AnimationState().SetAnimation(0, "Attack", false);
    // 5 frames are 0.25 s, past "hit" at 0.2 but short of "miss" at 0.3.
    Frames(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// Weights 1, 0 and 3 add up to 4, so 8000 draws should split into about 2000, 0 and 6000. The
// margin of 320 is over eight standard deviations, which is why no seed is needed.
TEST(RandomUtilTest, WeightedIndexFollowsTheRatios) {
    constexpr int kDraws = 8000;
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < kDraws; ++i) {
        const int index = RandomUtil::GetRandomIndexByRatio({1.0f, 0.0f, 3.0f});
        // Both bounds are asserted because the index is used to write into counts right after.
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 3);
        ++counts[index];
    }
    EXPECT_NEAR(counts[0], kDraws / 4, kDraws / 25);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[2], kDraws * 3 / 4, kDraws / 25);
    // When all weights are zero there is no ratio to follow and the first index is returned. Only
    // an empty list gives -1, which a caller has to check before indexing.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomUtil::GetRandomIndexByRatio({0.0f, 0.0f}), 0);
    EXPECT_EQ(RandomUtil::GetRandomIndexByRatio({}), -1);
    EXPECT_EQ(RandomUtil::GetRandomIndexByRatio({2.0f}), 0);
}

} // namespace
