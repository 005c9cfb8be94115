/*
 * Puts a level controller on one game object beside fake parts, so a test can drive a level step
 * by step and read back what the controller did. The parts append to one shared call list, while
 * the screens, the event subscriptions and the log fill counters and vectors of the fixture. Slow
 * steps wait for the test: a build ends when its stored callback is run, and the revive popup
 * stays open until the kept result function is called. SetUp creates the objects that LoadBuilt
 * and PlayClock work on, and TearDown takes the fixture out of the static events and the installed
 * screens.
 */
#pragma once
// A classic level controller with recording stand-ins for its five parts, in
// the sandbox (the persistent folder with its preferences, the shipped level
// tables), an analytics log that keeps every record, and level screens that
// record what the controller asks of the screens and the play flow.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/recording_log.h"
#include "board/controllers/AbsLevelGenerate.h"
#include "board/controllers/AbsLevelHandleFreeRope.h"
#include "board/controllers/AbsLevelHandleSelect.h"
#include "board/controllers/AbsLevelHandleShuffle.h"
#include "board/controllers/AbsLevelHandleTimer.h"
#include "board/controllers/LevelController.h"
#include "board/controllers/NullLevelScreens.h"
#include "board/ropes/AbsRope.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/GameManager.h"
#include "level_data/DataLevelExtractor.h"
#include "sdk/ILogEvent.h"
#include "sdk/LogEventManager.h"
#include "sdk/ObjectLog.h"
#include "sdk/TrackingController.h"
#include "tests/support/Sandbox.h"

namespace lcw {

// What the parts were asked, in order ("select.Initialized", ...).
inline std::vector<std::string> calls;

// Like the three handler fakes after it, this one writes its part and the step into the one list,
// so a test can check the order across parts as well as within one.
class FakeSelect : public Vornic::AbsLevelHandleSelect {
    COMPONENT(, FakeSelect)
public:
    void Initialized(Vornic::AbsLevelController*) override { calls.push_back("select.Initialized"); }
    void Setup() override { calls.push_back("select.Setup"); }
    void Clear() override { calls.push_back("select.Clear"); }
    void Dispose() override { calls.push_back("select.Dispose"); }
};

class FakeFreeRope : public Vornic::AbsLevelHandleFreeRope {
    COMPONENT(, FakeFreeRope)
public:
    void Initialized(Vornic::AbsLevelController*) override { calls.push_back("freerope.Initialized"); }
    void Setup() override { calls.push_back("freerope.Setup"); }
    void Clear() override { calls.push_back("freerope.Clear"); }
    void Dispose() override { calls.push_back("freerope.Dispose"); }
};

class FakeShuffle : public Vornic::AbsLevelHandleShuffle {
    COMPONENT(, FakeShuffle)
public:
    void Initialized(Vornic::AbsLevelController*) override { calls.push_back("shuffle.Initialized"); }
    void Setup() override { calls.push_back("shuffle.Setup"); }
    void Clear() override { calls.push_back("shuffle.Clear"); }
    void Dispose() override { calls.push_back("shuffle.Dispose"); }
    // Calls back before it returns and leaves no entry in calls. The callback must hold a
    // function, since calling an empty std::function throws.
    void ShuffleMap(std::function<void()> callback) override { callback(); }
};

class FakeTimer : public Vornic::AbsLevelHandleTimer {
    COMPONENT(, FakeTimer)
public:
    void Initialized(Vornic::AbsLevelController*) override { calls.push_back("timer.Initialized"); }
    void Setup() override { calls.push_back("timer.Setup"); }
    void Clear() override { calls.push_back("timer.Clear"); }
    void Dispose() override { calls.push_back("timer.Dispose"); }
    // Leaves no entry in calls, so the list does not show that the clock was asked to stop.
    void StopTime() override {}
};

// A rope whose activity the test sets.
class FakeRope : public Vornic::AbsRope {
    COMPONENT(, FakeRope)
public:
    // Backs both IsActive overloads, so a value the test writes here and one set through the
    // interface are the same state.
    bool active = true;
    int index = 0;
    // The index passed here is dropped; a fake rope gets its index from MakeRopes or from
    // Index(int).
    void Initialize(int, Vornic::AbsLevelController*, const DB_Rope&, const engine::Material*,
                    const glm::vec4&) override {}
    void OnSelect() override {}
    void OnUnselect() override {}
    void ResetColor() override {}
    bool CheckMaxLength() override { return false; }
    void PullBack() override {}
    void Disappear() override {}
    int GetTotalRope() override { return 1; }
    std::vector<DataTrackingRopeAction> GetDataTrackingRopeAction() override { return {}; }
    void ChangeSkin(int) override {}
    void EnableHighlight(bool, float) override {}
    // Code that walks the knots of a fake rope finds none.
    std::vector<Vornic::KnotBase*> Knots() override { return {}; }
    int Index() const override { return index; }
    void Index(int value) override { index = value; }
    bool IsActive() const override { return active; }
    void IsActive(bool value) override { active = value; }
    bool IsSelected() const override { return false; }
    void IsSelected(bool) override {}
    int ColorIndex() const override { return 0; }
    void ColorIndex(int) override {}
    glm::vec4 RopeColor() const override { return glm::vec4(1.0f); }
    void RopeColor(const glm::vec4&) override {}
    Vornic::AbsRope* ParentRope() const override { return nullptr; }
    void ParentRope(Vornic::AbsRope*) override {}
};

// A builder that keeps the build's done callback for the test to call and,
// as the real builder does over its frames, has added its `ropes` fake ropes
// under the object holder by the time the build is done.
class FakeGenerate : public Vornic::AbsLevelGenerate {
    COMPONENT(, FakeGenerate)
public:
    // Null until Initialized runs. MakeRopes goes through it, so the controller must be
    // initialized before a build finishes.
    Vornic::AbsLevelController* controller = nullptr;
    // Read when the build finishes, not when it is asked for, so a test may still change it
    // between the load and done.
    int ropes = 2;
    int builds = 0;
    bool finishAtOnce = false;
    // Each GenerateLevel replaces it. To finish an older build late, copy it before the next load.
    std::function<void()> done;
    std::vector<FakeRope*> made;

    void Initialized(Vornic::AbsLevelController* c) override {
        controller = c;
        calls.push_back("generate.Initialized");
    }
    void Setup() override { calls.push_back("generate.Setup"); }
    void Clear() override { calls.push_back("generate.Clear"); }
    void Dispose() override { calls.push_back("generate.Dispose"); }
    // The stored callback knows its build by number. If build 1 is still waiting when a second
    // call raises builds to 2, running the old callback compares 1 with 2 and makes no ropes, yet
    // still reports to the controller, as a late answer would. Running the current callback twice
    // reports twice but makes the ropes once, because made is no longer empty.
    void GenerateLevel(const DB_Level&, std::function<void()> onDone) override {
        ++builds;
        made.clear();
        // Copied so the callback keeps its own number; builds, read through this, moves on with
        // later loads.
        const int build = builds;
        done = [this, build, onDone = std::move(onDone)] {
            if (made.empty() && build == builds) MakeRopes();
            if (onDone) onDone();
        };
        // Here onDone runs inside the controller's own call, before GenerateLevel returns.
        if (finishAtOnce) done();
    }
    // With ropes at 2 this makes Rope0 and Rope1 with indexes 0 and 1. The same ropes go into made
    // for the test and into the controller's list.
    void MakeRopes() {
        for (int i = 0; i < ropes; ++i) {
            engine::GameObject* go =
                engine::GameObject::Create("Rope" + std::to_string(i), controller->ObjectHolder());
            auto* rope = go->AddComponent<FakeRope>();
            rope->index = i;
            made.push_back(rope);
            controller->listRope.emplace_back(rope);
        }
    }
    // Leaves both int references untouched, so the caller keeps the values it passed in.
    void GenerateMap(const DB_Level&, const engine::Prefab*, int&, int&) override {}
};

using RecordingLog = ::RecordingLog;

} // namespace lcw

class LevelControllerWorld : public SandboxTest {
protected:
    static constexpr float kDt = 0.05f;

    void SetUp() override {
        // A level of the classic track is being played.
        GameManager::CurrentLevel = 2;
        GameManager::GameState = EGameState::RUNNING;
        // The list is global and outlives a test, so entries of the previous one must go.
        lcw::calls.clear();

        // The log is narrowed to records before the controller exists, so nothing the controller
        // logs while starting reaches another sink.
        log_ = engine::GameObject::Create("LogEventManager")->AddComponent<zentrik::sdk::LogEventManager>();
        KeepRecordsOnly(*log_, records);

        Vornic::ILevelScreens::Install(&screens_);

        engine::GameObject* go = engine::GameObject::Create("LevelController");
        // The parts are on the object before the controller is added and initialized.
        select = go->AddComponent<lcw::FakeSelect>();
        generate = go->AddComponent<lcw::FakeGenerate>();
        freeRope = go->AddComponent<lcw::FakeFreeRope>();
        shuffle = go->AddComponent<lcw::FakeShuffle>();
        timer = go->AddComponent<lcw::FakeTimer>();
        controller = go->AddComponent<Vornic::LevelController>();
        controller->Initialize();
        // Drops what was recorded during initialization, so a test's list starts with its own
        // steps.
        lcw::calls.clear();

        // TearDown unsubscribes by position: token 0 is the lose event, token 1 the load event.
        // Keep both places in step.
        tokens_.push_back(Vornic::LevelController::OnLoseLevel.Subscribe([this] { ++loseEvents; }));
        tokens_.push_back(Vornic::LevelController::OnLoadLevel.Subscribe([this] { ++loadEvents; }));
    }

    // The events are static and the screens are installed by pointer, so both would still refer to
    // this fixture after it is gone.
    void TearDown() override {
        Vornic::LevelController::OnLoseLevel.Unsubscribe(tokens_[0]);
        Vornic::LevelController::OnLoadLevel.Unsubscribe(tokens_[1]);
        Vornic::ILevelScreens::Install(nullptr);
    }

    // Every call records; the screens finish their animations at once, the
    // revive popup waits for the test's answer.
    class RecordingScreens : public Vornic::NullLevelScreens {
    public:
        explicit RecordingScreens(LevelControllerWorld& world) : w(world) {}
        // What ShowIngameScreen and IsUsingScissorOrHammer answer.
        bool hasIngameScreen = true;
        bool usingScissorOrHammer = false;

        bool ShowIngameScreen() override { return hasIngameScreen; }
        // Counts before calling done, so code run by the callback already sees the new count.
        void AnimationFadeOut(std::function<void()> done) override {
            ++w.fadeOuts;
            done();
        }
        void UpdateLevelTime(float time, bool, bool) override { w.shownTime = time; }
        void AnimBonusTime(float, int x, bool, float, int, std::function<void()> done) override {
            w.animatedBonus.push_back(x);
            done();
        }
        void ShowNotiBonusTime(int, std::function<void()> done) override {
            ++w.notices;
            done();
        }
        // Only switching on is recorded. lit is therefore a history of highlights, not the set lit
        // now.
        void HighlightBooster(EBoosterType type, bool on) override {
            if (on) w.lit.push_back(type);
        }
        bool IsUsingScissorOrHammer() override { return usingScissorOrHammer; }
        // A second popup replaces the kept result function, while revivePopups keeps both causes.
        void ShowRevivePopup(ELoseBy cause, std::function<void(bool, float)> result) override {
            w.revivePopups.push_back(cause);
            w.reviveResult = std::move(result);
        }
        void ShowPopupOnWinGame() override { ++w.winSequences; }
        void Play(const std::string& statePlay) override { w.plays.push_back(statePlay); }
        void BackToMenu(std::function<void()> done) override {
            ++w.backToMenus;
            if (done) done();
        }

    protected:
        LevelControllerWorld& w;
    };

    // Loads level 2 of the shipped tables and finishes its build.
    void LoadBuilt(int level = 2) {
        controller->LoadLevel(level, [this] { ++builtCallbacks; });
        // A failure here returns from LoadBuilt only; the calling test goes on.
        ASSERT_TRUE(generate->done);
        generate->done();
    }

    // Plays frames; the countdown runs as the timer part runs it.
    void PlayClock(int frames) {
        // PlayClock(20) plays 20 steps of 0.05, one second. IsStarted is read anew after each
        // step, so the countdown pauses as soon as the level is not running.
        for (int i = 0; i < frames; ++i) {
            engine_.Step(kDt);
            if (controller->IsStarted) controller->UpdateTimer();
        }
    }

    // Reading a const JSON object with [] needs the key to exist, so every record must carry
    // eventName.
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& r : records)
            if (r.log["eventName"] == name) ++n;
        return n;
    }
    // Searches from the newest record back and gives null when there is none. The pointer reaches
    // into records, so use it before anything more is logged: a growing vector may move its
    // elements.
    const nlohmann::ordered_json* Last(const std::string& name) const {
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (it->log["eventName"] == name) return &it->log["eventData"];
        return nullptr;
    }

    // No track for the main music counts as not playing.
    static bool MusicPlaying() {
        engine::AudioSource* track = AudioManager::Instance()->IsPlaying(AudioManager::kMainMusic);
        return track && track->isPlaying();
    }

    RecordingScreens screens_{*this};
    zentrik::sdk::LogEventManager* log_ = nullptr;
    // The log sink holds a reference to this vector, so clearing it in mid-test is fine and later
    // records still arrive.
    std::vector<zentrik::sdk::ObjectLog> records;
    std::vector<engine::EventToken> tokens_;

    Vornic::LevelController* controller = nullptr;
    lcw::FakeSelect* select = nullptr;
    lcw::FakeGenerate* generate = nullptr;
    lcw::FakeFreeRope* freeRope = nullptr;
    lcw::FakeShuffle* shuffle = nullptr;
    lcw::FakeTimer* timer = nullptr;

    int builtCallbacks = 0;
    int loadEvents = 0;
    int loseEvents = 0;
    int fadeOuts = 0;
    int notices = 0;
    int winSequences = 0;
    int backToMenus = 0;
    // Stays at -1 until the controller first sends a time.
    float shownTime = -1.0f;
    std::vector<int> animatedBonus;
    std::vector<EBoosterType> lit;
    std::vector<ELoseBy> revivePopups;
    // Empty until a revive popup has been asked for.
    std::function<void(bool, float)> reviveResult;
    std::vector<std::string> plays;
};
