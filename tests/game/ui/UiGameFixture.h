#pragma once
// What the game's UI tests share: a running engine on a 1080 x 1920 screen
// with the fixed-width text metric, the game clock on a manual clock, a
// preference file of the test's own and a string table the test fills.

#include <gtest/gtest.h>

#include <cstdint>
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
#include "tests/support/Sandbox.h"

class UiGameTest : public SandboxTest {
protected:
    static constexpr float kDt = 0.05f; // seconds per stepped frame

    UiGameTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {
        engine::SetTextMetric(nullptr);
        engine::GameObject::Create("ZkTime")->AddComponent<gametime::ZkTime>();
        clock.Set(kStart);
    }

    // A label of the given font size in a 400 x 100 box under a canvas.
    engine::Text* Label(const char* name, int fontSize = 20) {
        return engine::ui::Node(canvas, name).Rect({0.5f, 0.5f}, {400.0f, 100.0f}).Text("", fontSize).text();
    }

    void Frames(int n, float dt = kDt) { engine_.RunFrames(n, dt); }

    // 2026-03-14 15:09:26 UTC.
    static constexpr std::int64_t kStart = 1'773'500'966'000;

    platform::android::AndroidSimulation& device = sandbox.device();
    engine::GameObject* canvas = engine::ui::Canvas("Canvas", {1080.0f, 1920.0f}, 0.0f).go();
};
