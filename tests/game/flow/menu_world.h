#pragma once
// A main menu to play with: the level world of the level-table tests (its
// own data and persistent folders, every level-table static reset), a
// 1080 x 1920 interface with the UI manager, and the menu's own template
// registered and loaded, so a test shows the menu as the game does and
// drives it with taps and drags.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/MutilLanguage.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/TextMetric.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/SplashLoadingCtr.h"
#include "flow/StartPanel.h"
#include "flow/SwipePanel.h"
#include "flow/TabBarController.h"
#include "flow/menu_widgets/ButtonScreen.h"
#include "sdk/GameRes.h"
#include "tests/support/LevelWorld.h"
#include "ui/UIManager.h"

class MenuWorld : public LevelWorld {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kWidth = 1080.0f;

    void SetUp() override {
        LevelWorld::SetUp();
        engine::SetTextMetric(nullptr);
        SplashLoadingCtr::WaitUIState = true;
        MutilLanguage::Instance().dicStringCurr = {{"_level_x", "Level{0}"}};
        // Every level start of the game manager is a play, with its play type.
        startLevel_ = {GameEvent::OnStartLevel,
                       [this](int, int, EGameMode) { plays.push_back(GameManager::StatePlay); }};
        // Not a tutorial id: the menu's tutorial choice overwrites it.
        GameManager::CurrentTutorial = kUnchosenTutorial;
        engine::Prefabs::Register(MainScreenUI::Template());

        root_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        screenHolder_ = engine::ui::Node(root_, "ScreenHolder").Stretch();
        popupHolder_ = engine::ui::Node(root_, "PopupHolder").Stretch();
        blocker_ = engine::ui::Node(root_, "Blocker").Stretch().Image();

        manager_ = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager_->screenHolder = screenHolder_.rect();
        manager_->popupHolder = popupHolder_.rect();
        manager_->blockerUI = blocker_.go();
        manager_->canvas = root_.Get<engine::Canvas>();
        manager_->canvasScaler = {root_.Get<engine::CanvasScaler>()};
        manager_->ScreenRefs = {{"MainScreenUI", engine::AssetReference("MainScreenUI"), true}};
        manager_->Initialize();
    }

    void TearDown() override {
        engine::DOTween::KillAll();
        engine::Object::DestroyImmediate(manager_->gameObject());
        engine::Object::DestroyImmediate(root_.go());
        engine_.Step();
        startLevel_.Reset();
        // A play started the game manager made on demand; it goes with the test.
        if (GameManager* game = engine::FindObjectOfType<GameManager>(true))
            engine::Object::DestroyImmediate(game->gameObject());
        LevelWorld::TearDown();
    }

    static void SetPlayerLevel(int level) { zentrik::sdk::GameRes::SetLevel(zentrik::sdk::Level_type::Normal, level); }

    // Loads the menu's template, shows the menu and lets its first turn end.
    MainScreenUI* OpenMenu() {
        manager_->PreloadHandleScreen({"MainScreenUI"});
        engine_.Step(kDt);
        menu = manager_->ShowScreen<MainScreenUI>();
        Frames(30);
        return menu;
    }

    void Frames(int n) { engine_.RunFrames(n, kDt); }

    // A finger put down at from, moved to `to` in `frames` steps and lifted;
    // then the page turn is left to finish. The drag starts at the first
    // step, so the steps are small.
    void FingerDrag(glm::vec2 from, glm::vec2 to, int frames = 40) {
        engine::ui::EnsureEventSystem();
        engine::Input::InjectPointerDown(from);
        engine_.Step(kDt);
        for (int i = 1; i <= frames; ++i) {
            engine::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
            engine_.Step(kDt);
        }
        engine::Input::InjectPointerUp(to);
        engine_.Step(kDt);
        Frames(30);
    }
    // A sideways drag across the middle of the page area by share of a page.
    void SwipeBy(float pages) {
        const glm::vec2 from{540.0f, 1300.0f};
        FingerDrag(from, from + glm::vec2(pages * kWidth, 0.0f));
    }

    template <typename T = engine::GameObject>
    T* Find(std::string_view name) const {
        return engine::ui::FindChild<T>(menu->gameObject(), name);
    }
    SwipePanel* pager() const { return menu->swipePanel.get(); }
    TabBarController* tabBar() const { return Find<TabBarController>("TabBar"); }
    ButtonScreen* tab(std::size_t i) const { return menu->tabButtons[i].get(); }
    engine::RectTransform* row() const { return Find<engine::RectTransform>("SwipePanel"); }

    // Whether the tab is raised: its label shown and its icon lifted.
    static bool IsRaised(const ButtonScreen* tab) {
        return tab->textObj->activeSelf() && tab->IconImage->anchoredPosition() == tab->anchorPosNew;
    }

    engine::ui::Node root_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node screenHolder_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node popupHolder_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node blocker_ = engine::ui::Node::Of(nullptr);
    UIManager* manager_ = nullptr;
    MainScreenUI* menu = nullptr;
    std::vector<std::string> plays;
    engine::ScopedSubscription<int, int, EGameMode> startLevel_;
    static constexpr std::int8_t kUnchosenTutorial = 99;
};
