#pragma once
// The first scene's ad objects for tests that need ads: the callback queue,
// the ad facade with its networks over the phone's simulated ad network and
// the phone's ad screen, with every interstitial start gate open and
// generous daily caps. Tests script the network per case (fill, show
// failure, reward, playing time, who closes the ad) and let it answer with
// Run.
//
//   ads_world::AdsWorld ads(engine_, clock);
//   ads.Script("gift", ads_world::Shows(1.0f));
//   ads.Ready();              // the networks are up and both formats loaded
//   ... tap x2 ...; ads.Run(1.5f);    // closed by the script
//   ads.Script("full", ads_world::Plays(1.0f));
//   ... win ...; ads.Run(1.5f); ads.TapClose();

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_networks/AdsAdmobMy.h"
#include "ad_networks/AdsAdmobMyLow.h"
#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/AdsAdmobMyLowBridge.h"
#include "ad_networks/SimulatedAdScreen.h"
#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/ui/FindChild.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/SplashScene.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/support/ads_rules.h"
#include "plugin_bridge/AdsProcessCB.h"

namespace ads_world {

using platform::ads::SimulatedAdNetwork;

// An ad unit that fills at once and plays showSeconds; then its close
// button shows and the ad stays until the player taps it (TapClose).
inline SimulatedAdNetwork::Script Plays(float showSeconds = 1.0f, bool reward = true) {
    SimulatedAdNetwork::Script script;
    script.loadSeconds = 0.0f;
    script.showSeconds = showSeconds;
    script.reward = reward;
    return script;
}

// The same, watched by a player who closes it the moment its close button
// shows: it is gone showSeconds after the show, with no tap.
inline SimulatedAdNetwork::Script Shows(float showSeconds = 1.0f, bool reward = true) {
    SimulatedAdNetwork::Script script = Plays(showSeconds, reward);
    script.closedByScript = true;
    return script;
}

// An ad unit whose loads never fill.
inline SimulatedAdNetwork::Script NoFill() {
    SimulatedAdNetwork::Script script;
    script.fill = false;
    script.loadSeconds = 0.0f;
    return script;
}

// An ad unit that loads but fails to show.
inline SimulatedAdNetwork::Script FailsToShow() {
    SimulatedAdNetwork::Script script = Shows();
    script.showFails = true;
    return script;
}

class AdsWorld {
public:
    // Game seconds of one step of Run, and frames per step.
    static constexpr float kStepSeconds = 0.1f;
    static constexpr int kFramesPerStep = 6;
    static constexpr int kInterstitialGapMs = 30000;

    // build false: the ad objects come with the first scene the test loads.
    AdsWorld(engine::Engine& engine, engine::ManualClock& clock, bool build = true) : engine_(engine), clock_(clock) {
        if (build) Build();
    }
    // The ad objects it built go with it; the network forgets its scripts.
    ~AdsWorld() {
        if (root_) engine::Object::DestroyImmediate(root_.get());
        net().Reset();
    }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    // The ad objects of the first scene, under a root object of their own.
    void Build() {
        const bool building = engine_.building();
        if (!building) engine_.BeginBuild();
        root_ = engine::GameObject::Create("AdsWorld");
        // Each world is a fresh start of the ad stack: its AdMob adapters
        // build their placements.
        zentrik::sdk::AdsAdmobMy::ResetStatics();
        zentrik::sdk::AdsAdmobMyLow::ResetStatics();
        if (!zentrik::sdk::AdsProcessCB::Exists())
            engine::GameObject::Create("AdsProcessCB", root_->transform())->AddComponent<zentrik::sdk::AdsProcessCB>();
        // The adapters reach the plugin through its bridges, as in the game.
        if (!zentrik::sdk::AdsAdmobMyBridge::Live()) SplashScene::BuildPluginBridges(root_->transform());
        SplashScene::BuildAds(root_->transform());
        if (building) return;  // the caller's build wakes it; Ready opens the gates
        engine_.EndBuild();
        engine_.Step();
        OpenGates();
    }

    // The facade's rules opened, with 30 s between interstitials.
    void OpenGates() {
        if (zentrik::sdk::AdsHelper* f = facade()) ads_rules::Open(*f, kInterstitialGapMs);
    }

    // The script of every unit of a format ("full", "gift", "banner").
    void Script(const std::string& format, SimulatedAdNetwork::Script script) {
        net().SetFormatScript(format, script);
    }

    // Runs seconds of game and wall time, letting the network answer
    // before each step.
    void Run(float seconds) {
        const int steps = static_cast<int>(seconds / kStepSeconds + 0.5f);
        for (int i = 0; i < steps; ++i) {
            net().thread().WaitIdle();
            clock_.Advance(static_cast<std::int64_t>(kStepSeconds * 1000.0f));
            engine_.RunFrames(kFramesPerStep, kStepSeconds / kFramesPerStep);
        }
        net().thread().WaitIdle();
        engine_.RunFrames(2, kStepSeconds / kFramesPerStep);
    }

    // Starts the networks and preloads a rewarded ad and an interstitial
    // for the level, as a level start does.
    void Ready(int level = 1) {
        OpenGates();
        Run(1.0f);
        zentrik::sdk::AdsHelper* f = facade();
        ASSERT_NE(f, nullptr);
        f->loadGift4ThisTurn("gift_default", level);
        f->loadFull4ThisTurn("full_default", false, level, 0, false);
        Run(1.0f);
    }

    // The phone's ad screen: its panel, whether it shows, its placement text.
    zentrik::sdk::SimulatedAdScreen* screen() const {
        zentrik::sdk::AdsHelper* f = facade();
        return f ? engine::ui::FindChild<zentrik::sdk::SimulatedAdScreen>(f->gameObject(), "SimulatedAdCanvas")
                 : nullptr;
    }
    bool PanelShown() const {
        auto* s = screen();
        return s && s->panel && s->panel->activeInHierarchy();
    }
    std::string PanelPlacement() const {
        auto* s = screen();
        return s && s->txtPlacement ? s->txtPlacement->text() : std::string();
    }
    // Whether the ad's time is over and its close button shows.
    bool CloseShown() const {
        auto* s = screen();
        return s && s->closeShown();
    }
    // The player taps the middle of the ad (not its close button), through
    // the input layer: the panel takes the touch.
    void TapPanel() {
        auto* s = screen();
        ASSERT_TRUE(s && s->panel);
        EXPECT_TRUE(engine::ui::Click(s->panel.get(), kStepSeconds / kFramesPerStep));
    }
    // The player taps the ad's close button, through the input layer.
    void TapClose() {
        auto* s = screen();
        ASSERT_TRUE(s && s->btnClose);
        ASSERT_TRUE(CloseShown()) << "the ad still plays";
        EXPECT_TRUE(engine::ui::Click(s->btnClose->gameObject(), kStepSeconds / kFramesPerStep));
    }

    // The player watches the ad on screen to its end and taps its close
    // button; false when no ad is up or its close button does not come
    // within maxSeconds.
    bool WatchAndClose(float maxSeconds = 60.0f) {
        if (!PanelShown()) return false;
        for (float played = 0.0f; played < maxSeconds && !CloseShown(); played += kStepSeconds) Run(kStepSeconds);
        if (!CloseShown()) return false;
        auto* s = screen();
        if (!engine::ui::Click(s->btnClose->gameObject(), kStepSeconds / kFramesPerStep)) return false;
        Run(kStepSeconds);
        return !PanelShown();
    }

    // The placements the network was asked to show for a format.
    // The game's name for the last ad of the format the plugin showed: the
    // caller the AdMob adapters noted on the placement they showed.
    std::string ShownCaller(const std::string& format) {
        const std::vector<std::string> shown = Shown(format);
        zentrik::sdk::AdsHelper* f = facade();
        if (shown.empty() || !f) return std::string();
        for (zentrik::sdk::AdsBase* adapter : {f->adsAdmobMyLower.get(), f->adsAdmobMy.get()}) {
            if (!adapter) continue;
            auto& dic = format == "gift" ? adapter->dicPLGift : adapter->dicPLFull;
            if (auto* pl = dic.find(shown.back()); pl && !pl->showPl().empty()) return pl->showPl();
        }
        return std::string();
    }
    std::vector<std::string> Shown(const std::string& format) const {
        std::vector<std::string> placements;
        for (const auto& request : net().Requests())
            if (request.kind == "show" && request.format == format) placements.push_back(request.placement);
        return placements;
    }

    zentrik::sdk::AdsHelper* facade() const { return zentrik::sdk::AdsHelper::Instance.get(); }
    static SimulatedAdNetwork& net() { return SimulatedAdNetwork::Default(); }
    engine::GameObject* root() const { return root_.get(); }

private:
    engine::Engine& engine_;
    engine::ManualClock& clock_;
    engine::Ref<engine::GameObject> root_;
};

} // namespace ads_world
