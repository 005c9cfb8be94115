#pragma once
// The first scene's ad facade with one network that the test scripts per
// format, for screen tests that need an ad answered right away: a show is
// granted, fails, waits for the test, or there is no ad. The network
// answers later in the frame of the show (never inside it), as a network's
// answers come on a later turn; every show is written down with the
// placement the facade passed on ("gift_..." / "full_...").
//
//   ScriptedAdsAdapter* ads = scripted_ads::Build(engine_);
//   ads->gift = ScriptedAdsAdapter::Outcome::Held;

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "tests/support/NullAdsAdapter.h"
#include "tests/support/ads_rules.h"

class ScriptedAdsAdapter final : public NullAdsAdapter {
    COMPONENT(, ScriptedAdsAdapter)
public:
    using AD_State = zentrik::sdk::AD_State;
    enum class Outcome {
        // Rewarded: AD_SHOW, AD_REWARD_OK, AD_CLOSE; interstitial: AD_SHOW, AD_CLOSE.
        Granted,
        // AD_SHOW_FAIL.
        Failed,
        // AD_SHOW, then the test answers through heldGift / heldFulls.
        Held,
        // Nothing loaded: the facade shows nothing.
        NoAd,
    };
    Outcome gift = Outcome::Granted;
    Outcome full = Outcome::Granted;
    std::vector<std::string> giftShows, fullShows;
    // A held rewarded show: the test passes AD_REWARD_OK (the reward, then
    // the close) or anything else (the close without it).
    std::function<void(AD_State)> heldGift;
    // Held interstitials: each closes its show.
    std::vector<std::function<void()>> heldFulls;
    // Runs when an interstitial starts, with its placement.
    std::function<void(const std::string&)> onFullShow;
    // The facade's callback of the latest show, for a test that reports
    // states by hand.
    AdCallBack lastShow;

    std::string getGiftNetName() override { return "scripted"; }
    std::string getFullNetName() override { return "scripted"; }
    int getGiftLoaded(const std::string&) override { return gift == Outcome::NoAd ? 0 : 1; }
    int getFullLoaded(const std::string&) override { return full == Outcome::NoAd ? 0 : 1; }

    bool showGift(const std::string& placement, float, AdCallBack cb) override {
        giftShows.push_back(placement);
        lastShow = cb;
        switch (gift) {
        case Outcome::NoAd: return false;
        case Outcome::Granted: later(cb, {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}); break;
        case Outcome::Failed: later(cb, {AD_State::AD_SHOW_FAIL}); break;
        case Outcome::Held:
            later(cb, {AD_State::AD_SHOW});
            heldGift = [cb](AD_State result) {
                if (result == AD_State::AD_REWARD_OK) cb(AD_State::AD_REWARD_OK);
                cb(AD_State::AD_CLOSE);
            };
            break;
        }
        return true;
    }
    bool showFull(const std::string& placement, float, bool, AdCallBack cb) override {
        if (full == Outcome::NoAd) return false;
        fullShows.push_back(placement);
        lastShow = cb;
        if (onFullShow) onFullShow(placement);
        switch (full) {
        case Outcome::Failed: later(cb, {AD_State::AD_SHOW_FAIL}); break;
        case Outcome::Held:
            later(cb, {AD_State::AD_SHOW});
            heldFulls.push_back([cb] { cb(AD_State::AD_CLOSE); });
            break;
        default: later(cb, {AD_State::AD_SHOW, AD_State::AD_CLOSE}); break;
        }
        return true;
    }

private:
    static void later(const AdCallBack& cb, std::vector<AD_State> states) {
        engine::Engine::Current().DelayedCall(0.0f, [cb, states = std::move(states)] {
            for (AD_State state : states) cb(state);
        });
    }
};

namespace scripted_ads {

// Opens the live facade's rules for the scripted network: its lists hold
// only the Meta slot, and no gap between interstitials. Run after the
// facade started.
inline void Open() {
    zentrik::sdk::AdsHelper* facade = zentrik::sdk::AdsHelper::Instance.get();
    if (!facade) return;
    auto& cf = facade->currConfig;
    cf.giftStepShowCircle = cf.fullStepShowCircle = {1};
    cf.giftStepShowRe.clear();
    cf.fullStepShowRe.clear();
    ads_rules::Open(*facade, 0);
}

// An ad facade whose one network (in the Meta slot) is the scripted
// adapter. Outside a build it is started and opened at once; inside one,
// call Open after the first frame.
inline ScriptedAdsAdapter* Build(engine::Engine& engine) {
    const bool building = engine.building();
    if (!building) engine.BeginBuild();
    engine::GameObject* root = engine::GameObject::Create("AdsHelper");
    auto* facade = root->AddComponent<zentrik::sdk::AdsHelper>();
    auto* adapter = engine::GameObject::Create("AdsScripted", root->transform())->AddComponent<ScriptedAdsAdapter>();
    facade->adsFb = adapter;
    if (building) return adapter;
    engine.EndBuild();
    engine.Step();
    adapter->isEnable = true;
    Open();
    return adapter;
}

} // namespace scripted_ads
