#pragma once
// A device for the device component's tests: the sandbox with the simulated
// Android device (its manual clock, its preference file), the analytics and
// the link opener recorded, and a scene with the main-thread action queue. The
// plugin's own thread is held, so answers that arrive on it come only when a
// test releases them.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/device/SystemInfo.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/AndroidSimulation.h"
#include "platform/services/Analytics.h"
#include "platform/services/CustomAnalytics.h"
#include "platform/services/SimulatedAnalytics.h"
#include "platform/services/SimulatedCustomAnalytics.h"
#include "platform/services/SimulatedUrlOpener.h"
#include "platform/services/UrlOpener.h"
#include "sdk/FIRhelper.h"
#include "sdk/GameHelper.h"
#include "sdk/GameRes.h"
#include "sdk/MainThreadDispatcher.h"
#include "tests/support/Sandbox.h"

class GameHelperFixture : public SandboxTest {
protected:
    GameHelperFixture() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        platform::services::Analytics::Install(&analytics);
        platform::services::CustomAnalytics::Install(&customAnalytics);
        platform::services::UrlOpener::Install(&opener);
        device.gameUtil().pluginThread().Hold();
        engine::GameObject::Create("MainThreadDispatcher")->AddComponent<zentrik::sdk::MainThreadDispatcher>();
    }

    void TearDown() override {
        device.gameUtil().pluginThread().Stop();
        platform::services::Analytics::Install(nullptr);
        platform::services::CustomAnalytics::Install(nullptr);
        platform::services::UrlOpener::Install(nullptr);
    }

    // A device component on its own object; Awake runs at once, Start on the
    // next frame.
    zentrik::sdk::GameHelper* AddHelper() {
        return engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
    }

    platform::android::SimulatedJavaClass& GameUtil() { return device.gameUtil().java(); }
    platform::android::JValue Activity() { return platform::android::JValue(device.player().activity()); }

    platform::services::SimulatedAnalytics analytics;
    platform::services::SimulatedCustomAnalytics customAnalytics;
    platform::services::SimulatedUrlOpener opener;
    // The sandbox's device, made before its engine and gone after it.
    platform::android::AndroidSimulation& device = sandbox.device();
};
