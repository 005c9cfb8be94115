#pragma once
// What the game's UI tests share: a running engine on a 1080 x 1920 screen
// with the fixed-width text metric, the game clock on a manual clock, a
// preference file of the test's own and a string table the test fills.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/MutilLanguage.h"
#include "core/ZkTime.h"
#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetric.h"
#include "engine/ui/UiBuilder.h"
#include "platform/android/AndroidSimulation.h"

class UiGameTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f; // seconds per stepped frame

    UiGameTest() {
        engine::Screen::Reset();
        engine::SetTextMetric(nullptr);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        prefsFile_ = std::filesystem::temp_directory_path() /
                     ("uigame-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() +
                      ".db");
        engine::PlayerPrefs::Open(prefsFile_.string());
        MutilLanguage::Instance().dicStringCurr.clear();
        MutilLanguage::Instance().listTxt.clear();
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        clock.Set(kStart);
    }
    ~UiGameTest() override {
        engine::DOTween::KillAll();
        MutilLanguage::Instance().dicStringCurr.clear();
        MutilLanguage::Instance().listTxt.clear();
        engine::PlayerPrefs::Close();
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefsFile_.string() + suffix);
        engine::Screen::Reset();
    }

    // A label of the given font size in a 400 x 100 box under a canvas.
    engine::Text* Label(const char* name, int fontSize = 20) {
        return engine::ui::Node(canvas, name).Rect({0.5f, 0.5f}, {400.0f, 100.0f}).Text("", fontSize).text();
    }

    void Frames(int n, float dt = kDt) { engine.RunFrames(n, dt); }

    // 2026-03-14 15:09:26 UTC.
    static constexpr std::int64_t kStart = 1'773'500'966'000;

    std::filesystem::path prefsFile_;
    engine::ManualClock clock;
    engine::ScopedClock installed{clock};
    platform::android::AndroidSimulation device;
    engine::Engine engine;
    engine::GameObject* canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
};
