#pragma once
// A classic level controller (with the recording level screens of the
// controller tests, whose revive offers open the real popups) beside a
// 1080 x 1920 interface with the UI manager, the win screen, the three
// revive popups, the mini shops, the bonus-time offers (streak, plain and
// free), the ad-break card and the start transition registered and loaded,
// and an ad network whose outcome the
// test scripts: a rewarded ad either answers at once, is held for the test
// to answer, or is not available; an interstitial is recorded and closes at
// once unless the test holds it. The screens ask for ads through the game's
// ad wrapper, with its own rules.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "ads/AD_State.h"
#include "ads/AdsHelperWrapper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "economy/HeartManager.h"
#include "economy/RewardReceivedHub.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/TextMetric.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/level_screens/PopupBreakAds.h"
#include "flow/level_screens/PopupTransitionOnStartGame.h"
#include "flow/level_screens/UIBonusTimeFree.h"
#include "flow/level_screens/UIBonusTimePopup.h"
#include "flow/level_screens/UIRevivePopup.h"
#include "flow/level_screens/UIRevivePopupByBomb.h"
#include "flow/level_screens/UIRevivePopupByGrass.h"
#include "flow/level_screens/UIWinScreen.h"
#include "platform/android/AndroidSimulation.h"
#include "tests/support/level_controller_world.h"
#include "tests/support/scripted_ads.h"
#include "ui/UIManager.h"

class LevelScreensWorld : public LevelControllerWorld {
protected:
    using Gift = ScriptedAdsAdapter::Outcome;
    static constexpr const char* kPopups[] = {"UIRevivePopup",   "UIRevivePopupByBomb",   "UIRevivePopupByGrass",
                                              "GoldMiniShop",    "TicketMiniShop",        "UIBonusTimeStreakPopup",
                                              "UIBonusTimePopup", "UIBonusTimeFree",      "PopupBreakAds",
                                              "PopupTransitionOnStartGame"};

    void SetUp() override {
        LevelControllerWorld::SetUp();
        engine::SetTextMetric(nullptr);
        DataManager::CountAdsRewardWin(0);
        DataManager::CountAdsRewardLose(0);

        root_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        screenHolder_ = engine::ui::Node(root_, "ScreenHolder").Stretch();
        popupHolder_ = engine::ui::Node(root_, "PopupHolder").Stretch();
        blocker_ = engine::ui::Node(root_, "Blocker").Stretch().Image().Active(false);
        manager_ = engine::GameObject::Create("UIManager")->AddComponent<UIManager>();
        manager_->screenHolder = screenHolder_.rect();
        manager_->popupHolder = popupHolder_.rect();
        manager_->blockerUI = blocker_.go();
        manager_->canvas = root_.Get<engine::Canvas>();
        manager_->canvasScaler = {root_.Get<engine::CanvasScaler>()};
        manager_->ScreenRefs = {{"UIWinScreen", engine::AssetReference("UIWinScreen"), true}};
        for (const char* name : kPopups) manager_->PopupRefs.push_back({name, engine::AssetReference(name), true, {}});
        manager_->Initialize();

        UIWinScreen::RegisterTemplate();
        UIRevivePopup::RegisterTemplates();
        GameScene::RegisterShopPopups();
        UIBonusTimePopup::RegisterTemplate();
        UIBonusTimeFree::RegisterTemplate();
        PopupBreakAds::RegisterTemplate();
        PopupTransitionOnStartGame::RegisterTemplate();
        Vornic::ILevelScreens::Install(&popupScreens_);
        manager_->PreloadHandleScreen({"UIWinScreen"});
        manager_->PreloadHandlePopup({std::begin(kPopups), std::end(kPopups)});
        engine_.Step(kDt);

        AdsHelperWrapper::ResetState();
        ads_ = scripted_ads::Build(engine_);
        ads_->onFullShow = [this](const std::string& placement) { flow.push_back("full:" + placement); };
    }

    void TearDown() override {
        engine::DOTween::KillAll();
        engine::Object::DestroyImmediate(manager_->gameObject());
        engine::Object::DestroyImmediate(root_.go());
        engine_.Step(kDt);
        LevelControllerWorld::TearDown();
    }

    void Frames(int n) { engine_.RunFrames(n, kDt); }

    static void SetGold(int gold) {
        DataManager::Instance()->AddGold(-DataManager::Gold(), "test");
        DataManager::Instance()->AddGold(gold, "test");
    }

    // "Name" anywhere below; "Name/Child" a child anywhere below Name.
    template <typename T = engine::GameObject>
    static T* Find(engine::GameObject* under, std::string_view name) {
        const auto slash = name.find('/');
        if (slash == std::string_view::npos) return engine::ui::FindChild<T>(under, name);
        engine::GameObject* first = engine::ui::FindChild<engine::GameObject>(under, name.substr(0, slash));
        return first ? engine::ui::FindChild<T>(first, name.substr(slash + 1)) : nullptr;
    }
    // Taps the named widget of the object as a player would.
    void Tap(engine::GameObject* under, std::string_view name) {
        engine::GameObject* widget = Find(under, name);
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_TRUE(engine::ui::Click(widget, kDt)) << name;
    }
    static bool Shown(engine::GameObject* under, std::string_view name) {
        engine::GameObject* widget = Find(under, name);
        return widget && widget->activeInHierarchy();
    }
    static std::string TextOf(engine::GameObject* under, std::string_view name) {
        auto* text = Find<engine::Text>(under, name);
        return text ? text->text() : std::string("<none>");
    }

    // The controller's screens with the real revive popups; the play flow
    // also notes its steps among the interstitials.
    class PopupScreens : public RecordingScreens {
    public:
        explicit PopupScreens(LevelScreensWorld& world) : RecordingScreens(world), world_(world) {}
        void ShowRevivePopup(ELoseBy cause, std::function<void(bool, float)> result) override {
            UIRevivePopup::ShowRevive(cause, std::move(result));
        }
        void Play(const std::string& statePlay) override {
            RecordingScreens::Play(statePlay);
            world_.flow.push_back("play:" + statePlay);
        }
        void BackToMenu(std::function<void()> done) override {
            world_.flow.push_back("menu");
            RecordingScreens::BackToMenu(std::move(done));
        }

    private:
        LevelScreensWorld& world_;
    };
    PopupScreens popupScreens_{*this};

    engine::ui::Node root_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node screenHolder_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node popupHolder_ = engine::ui::Node::Of(nullptr);
    engine::ui::Node blocker_ = engine::ui::Node::Of(nullptr);
    UIManager* manager_ = nullptr;

    // The facade's one network, scripted per format; it writes down the
    // shows with the placements the facade passed on.
    ScriptedAdsAdapter* ads_ = nullptr;
    platform::android::AndroidSimulation device_;
    // Interstitials and flow steps in the order they happened.
    std::vector<std::string> flow;
};
