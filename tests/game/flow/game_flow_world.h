#pragma once
// A game scene for the game manager's tests: a fresh device (persistent
// folder, preferences, clock), the data manager, a UI manager whose menu
// screen template loads at once, the callback queue of the ads, and a
// classic level controller that writes every operation the game manager
// calls on it to a journal.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ads_world.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/GameEvent.h"
#include "core/SaveLoadUtil.h"
#include "core/ZkTime.h"
#include "economy/HeartManager.h"
#include "engine/assets/AssetReference.h"
#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSettings.h"
#include "engine/device/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiBuilder.h"
#include "events/EventGoldenManager.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/ShowPopupController.h"
#include "flow/SplashLoadingCtr.h"
#include "tests/support/Sandbox.h"
#include "ui/MenuTabPanel.h"
#include "platform/android/AndroidSimulation.h"
#include "plugin_bridge/AdsProcessCB.h"
#include "sdk/GameRes.h"
#include "ui/UIManager.h"

namespace gfw {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> calls;
    return calls;
}
inline void Note(std::string call) { Journal().push_back(std::move(call)); }

// The classic controller as the game manager sees it. Deactive switches its
// object off, as the real one does; LoadLevel reports the level built at
// once unless holdLoad is set.
class JournalLevelController : public Vornic::AbsLevelController {
    COMPONENT(, JournalLevelController)
public:
    bool holdLoad = false;
    std::function<void()> pendingDone;
    // The tutorial the game manager had chosen when the last load began.
    std::int8_t tutorialAtLoad = 99;

    void Initialize() override { Note("Initialize"); }
    void LoadLevel(int level, std::function<void()> onDone) override {
        Note("LoadLevel " + std::to_string(level) + " " + std::string(engine::EnumName(GameManager::GameState)));
        tutorialAtLoad = GameManager::CurrentTutorial;
        if (holdLoad) {
            pendingDone = std::move(onDone);
            return;
        }
        if (onDone) onDone();
    }
    void StartLevel() override { Note("StartLevel"); }
    void StartLevelFirst() override { Note("StartLevelFirst"); }
    void Deactive() override {
        Note("Deactive");
        gameObject()->SetActive(false);
    }
    void Clear() override {}
    bool CanHandleSelect() override { return true; }
    void DecreaseMoveCount() override {}
    void OnFinishLevel(bool, const std::string&, float, ELoseBy) override {}
    void Revive(float) override {}
    void BonusTime(int, bool) override {}
    engine::Transform* ObjectHolder() override { return transform(); }
    engine::Transform* PointHolder() override { return transform(); }
};

// A page of the main menu that notes when it is shown.
class JournalPage : public MenuTabPanel {
    COMPONENT(, JournalPage)
public:
    void Active() override {
        MenuTabPanel::Active();
        if (!mainScreen) return;
        for (std::size_t i = 0; i < mainScreen->panels.size(); ++i)
            if (mainScreen->panels[i].get() == this) Note("Page " + std::to_string(i));
    }
    void DisposePanel() override {}
};

} // namespace gfw

class GameFlowWorld : public SandboxTest {
protected:
    static constexpr const char* kMainScreenTemplate = "tpl_main_screen_ui";
    // 2026-06-01 10:00 UTC.
    static constexpr std::int64_t kNow = 1'780'308'000'000;

    GameFlowWorld() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        clock.Set(kNow);
        gfw::Journal().clear();

        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        engine::GameObject::Create("AdsProcessCB")->AddComponent<zentrik::sdk::AdsProcessCB>();
        startLevel_ = {GameEvent::OnStartLevel, [](int level, int, EGameMode mode) {
                           gfw::Note("OnStartLevel " + std::to_string(level) + " " + std::string(engine::EnumName(mode)));
                       }};
        newDay_ = {GameEvent::OnNewDay, [this] { ++newDays; }};
        startGame_ = {GameEvent::OnStartGame, [this] { ++startGames; }};
        // The menu popup sequence shows itself at its golden-event step (its
        // first step that waits: the gold fly-in goes on at once) and stops
        // there.
        EventGoldenManager::ActionVisual = [](int state, std::function<void()>) {
            gfw::Note("GoldenVisual " + std::to_string(state));
        };
        ads.emplace(engine_, clock);

        engine::Prefabs::Register({kMainScreenTemplate, [](engine::Transform* parent) {
                                       engine::ui::Node node(parent, "MainScreenUI");
                                       node.Stretch();
                                       MainScreenUI* menu = node.go()->AddComponent<MainScreenUI>();
                                       menu->isCache = true;
                                       for (int i = 0; i < 5; ++i) {
                                           engine::ui::Node page(node, "Page" + std::to_string(i));
                                           page.Stretch();
                                           menu->panels.push_back(page.go()->AddComponent<gfw::JournalPage>());
                                       }
                                       return node.go();
                                   }});
    }

    void TearDown() override {
        if (game) engine::Object::DestroyImmediate(game->gameObject());
        if (data_) engine::Object::DestroyImmediate(data_->gameObject());
        engine_.sceneManager().UnloadAll();
        ads.reset();
    }

    // The data manager of this launch (with its server-record child).
    DataManager& Data() {
        if (!data_) {
            engine::GameObject* holder = engine::GameObject::Create("DataManager");
            engine::GameObject* child = engine::GameObject::Create("DataUserManager");
            child->transform()->SetParent(holder->transform());
            child->AddComponent<master::DataUserManager>();
            data_ = holder->AddComponent<DataManager>();
        }
        return *data_;
    }

    // The scene's UI manager with the menu screen's template row.
    UIManager& UI() {
        if (!ui_) {
            engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
            engine::ui::Node screens(canvas, "ScreenHolder");
            screens.Stretch();
            engine::ui::Node popups(canvas, "PopupHolder");
            popups.Stretch();
            engine::ui::Node blocker(canvas, "Blocker");
            blocker.Stretch().Image();
            ui_ = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
            ui_->screenHolder = screens.rect();
            ui_->popupHolder = popups.rect();
            ui_->blockerUI = blocker.go();
            ui_->canvas = canvas.Get<engine::Canvas>();
            ui_->ScreenRefs = {{"MainScreenUI", engine::AssetReference(kMainScreenTemplate), true}};
        }
        return *ui_;
    }

    // The game scene's manager at the player's level, started on the next frame.
    GameManager* Launch(int level) {
        Data();
        DataManager::Level(level);
        UI();
        engine::GameObject* controllerObject = engine::GameObject::Create("LevelController");
        controller = controllerObject->AddComponent<gfw::JournalLevelController>();
        // Built as the scene builds it: the references are set before it wakes.
        engine::Prefab scene{"GameManagerScene", [this](engine::Transform* parent) {
                                 engine::GameObject* root = engine::GameObject::Create("GameManager", parent);
                                 GameManager* manager = root->AddComponent<GameManager>();
                                 manager->classicLevelController = controller.get();
                                 manager->UIManager = ui_.get();
                                 return root;
                             }};
        game = engine::Instantiate<GameManager>(scene);
        return game.get();
    }

    // Ends this launch; the next Launch is the next start of the game.
    void Relaunch() {
        for (engine::Component* c : {static_cast<engine::Component*>(game.get()),
                                     static_cast<engine::Component*>(controller.get()),
                                     static_cast<engine::Component*>(data_), static_cast<engine::Component*>(ui_.get())})
            if (c) engine::Object::DestroyImmediate(c->gameObject());
        data_ = nullptr;
        engine_.Step();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_.Step(kDt);
    }

    static constexpr float kDt = 1.0f / 60.0f;

    // The first scene's ad facade over the phone's ad network, which
    // records the level's preloads.
    std::optional<ads_world::AdsWorld> ads;
    DataManager* data_ = nullptr;
    engine::Ref<UIManager> ui_;
    engine::Ref<GameManager> game;
    engine::Ref<gfw::JournalLevelController> controller;
    int newDays = 0;
    int startGames = 0;

private:
    engine::ScopedSubscription<int, int, EGameMode> startLevel_;
    engine::ScopedSubscription<> newDay_;
    engine::ScopedSubscription<> startGame_;
};
