#pragma once
// What the ad tests share: a preference file of their own, the engine, a
// manual clock, and an adapter that records the calls the facade makes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdsBase.h"
#include "tests/support/NullAdsAdapter.h"
#include "ads/AdsHelper.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedCustomAnalytics.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameRes.h"
#include "tests/support/Sandbox.h"

namespace ads_test {

// An adapter with nothing loaded that writes down every call as "name:call".
class RecordingAdapter final : public NullAdsAdapter {
    COMPONENT(ads_test, RecordingAdapter)
public:
    std::vector<std::string>* calls = nullptr;

    void hideBanner() override { note("hideBanner"); }
    void destroyBanner() override { note("destroyBanner"); }
    void hideBnNt() override { note("hideBnNt"); }
    void destroyBnNt() override { note("destroyBnNt"); }
    void hideNtCl() override { note("hideNtCl"); }
    bool showFull(const std::string&, float, bool, zentrik::sdk::AdCallBack) override {
        note("showFull");
        return false;
    }

private:
    void note(const char* call) {
        if (calls) calls->push_back(gameObject()->name() + ":" + call);
    }
};

class AdsFixture : public SandboxTest {
protected:
    AdsFixture() = default;
    explicit AdsFixture(Sandbox::Options options) : SandboxTest(options) {}

    void SetUp() override { platform::services::CustomAnalytics::Install(&analytics); }
    void TearDown() override { platform::services::CustomAnalytics::Install(nullptr); }

    // A facade made from the preferences as they are now, with these
    // adapters in its slots before it wakes.
    zentrik::sdk::AdsHelper* MakeFacade(
        const std::function<void(zentrik::sdk::AdsHelper&)>& slots = [](zentrik::sdk::AdsHelper&) {}) {
        engine_.BeginBuild();
        auto* facade = engine::GameObject::Create("AdsHelper")->AddComponent<zentrik::sdk::AdsHelper>();
        slots(*facade);
        engine_.EndBuild();
        return facade;
    }

    RecordingAdapter* MakeAdapter(const std::string& name) {
        auto* adapter = engine::GameObject::Create(name)->AddComponent<RecordingAdapter>();
        adapter->calls = &calls;
        return adapter;
    }

    platform::services::SimulatedCustomAnalytics analytics;
    std::vector<std::string> calls;
};

} // namespace ads_test
