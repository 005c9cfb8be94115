#pragma once
// A device for the device component's tests: the simulated Android device on
// a manual clock, a preference file of the test's own, the analytics and the
// link opener recorded, and a scene with the main-thread action queue. The
// plugin's own thread is held, so answers that arrive on it come only when a
// test releases them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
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

class GameHelperFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() /
               ("sdk-gamehelper-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::PlayerPrefs::Open((dir_ / engine::PlayerPrefs::kFileName).string());
        platform::services::Analytics::Install(&analytics);
        platform::services::CustomAnalytics::Install(&customAnalytics);
        platform::services::UrlOpener::Install(&opener);
        zentrik::sdk::FIRhelper::listWaitLog.clear();
        zentrik::sdk::GameHelper::isShowCMP = false;
        zentrik::sdk::GameRes::lvCommon = -1;
        engine::SystemInfo::Reset();
        engine::Screen::Reset();
        device.gameUtil().pluginThread().Hold();
        engine::GameObject::Create("MainThreadDispatcher")->AddComponent<zentrik::sdk::MainThreadDispatcher>();
    }

    void TearDown() override {
        device.gameUtil().pluginThread().Stop();
        platform::services::Analytics::Install(nullptr);
        platform::services::CustomAnalytics::Install(nullptr);
        platform::services::UrlOpener::Install(nullptr);
        zentrik::sdk::FIRhelper::listWaitLog.clear();
        engine::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // A device component on its own object; Awake runs at once, Start on the
    // next frame.
    zentrik::sdk::GameHelper* AddHelper() {
        return engine::GameObject::Create("GameHelper")->AddComponent<zentrik::sdk::GameHelper>();
    }

    platform::android::SimulatedJavaClass& GameUtil() { return device.gameUtil().java(); }
    platform::android::JValue Activity() { return platform::android::JValue(device.player().activity()); }

    engine::ManualClock clock{1'767'225'600'000};  // 2026-01-01 00:00 UTC
    engine::ScopedClock installedClock{clock};
    platform::services::SimulatedAnalytics analytics;
    platform::services::SimulatedCustomAnalytics customAnalytics;
    platform::services::SimulatedUrlOpener opener;
    platform::android::AndroidSimulation device;
    engine::Engine engine;  // declared last: its objects go before the device

private:
    std::filesystem::path dir_;
};
