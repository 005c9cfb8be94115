#pragma once
// The game as the app runs it, drawn by the software renderer into a small
// portrait screen, in the sandbox (its data in a temporary folder of its own,
// the wall clock standing still unless a test moves it). Frames are stepped
// with a fixed time step; a frame is drawn only when a test asks for a
// picture, which keeps the long runs fast. With APP_SCREENS_KEEP set to a
// folder, every picture is also copied there to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <SDL.h>
#include <glm/vec4.hpp>

#include "board/controllers/LevelController.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Screen.h"
#include "engine/assets/Prefab.h"
#include "engine/device/Application.h"
#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/ShapeBatch.h"
#include "flow/GameManager.h"
#include "flow/SplashLoadingCtr.h"
#include "tests/support/Sandbox.h"

namespace app_test {

// A quarter of the phone's 1080 x 1920: every canvas and the board scale down.
inline constexpr int kWidth = 270;
inline constexpr int kHeight = 480;
// One display refresh of a 60 Hz screen.
inline constexpr float kFrame = 1.0f / 60.0f;

// Whether a pixel shows a colour, each channel within the slack.
inline bool Near(SDL_Color c, const glm::vec4& colour, int slack = 6) {
    const SDL_Color want = engine::ToSdlColor(colour);
    return std::abs(c.r - want.r) <= slack && std::abs(c.g - want.g) <= slack && std::abs(c.b - want.b) <= slack;
}

inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// What a picture holds, for telling a real screen from an empty one.
struct PictureStats {
    int distinctColours = 0;
    // Share of pixels that differ from the background colour.
    double coveredShare = 0.0;
};

class AppScreens : public SandboxTest {
protected:
    // The app always runs on the simulated phone, whose plugin keeps the
    // game's clock.
    AppScreens() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}
    explicit AppScreens(Sandbox::Options options) : SandboxTest(options) {}

    void SetUp() override {
        // Never reach for a display, whatever the environment has.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(kWidth, kHeight, false);
        renderer_ = std::make_unique<engine::SdlRenderer>();
    }

    void TearDown() override {
        sandbox.Quit();
        renderer_.reset();
    }

    bool RunUntil(const std::function<bool()>& done, int maxFrames) { return engine_.RunUntil(done, maxFrames, kFrame); }
    void Frames(int n) { engine_.RunFrames(n, kFrame); }

    // Draws the current frame and saves it as root/<name>.png; the path.
    std::filesystem::path Shot(const std::string& name) {
        renderer_->Render(engine_.sceneManager());
        const std::filesystem::path file = sandbox.root() / (name + ".png");
        EXPECT_TRUE(renderer_->SaveScreenshot(file.string())) << file;
        // A developer who wants to look at the pictures names a folder to keep them in.
        if (const char* keep = std::getenv("APP_SCREENS_KEEP"); keep && *keep && std::filesystem::exists(file)) {
            std::error_code ignored;
            std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                       std::filesystem::copy_options::overwrite_existing, ignored);
        }
        return file;
    }

    SDL_Color Pixel(int x, int y) const { return renderer_->PixelAt(x, y); }

    PictureStats Stats() const {
        PictureStats stats;
        const SDL_Color bg = engine::ToSdlColor(renderer_->background);
        std::set<std::uint32_t> colours;
        long covered = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color c = Pixel(x, y);
                colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
                if (c.r != bg.r || c.g != bg.g || c.b != bg.b) ++covered;
            }
        stats.distinctColours = static_cast<int>(colours.size());
        stats.coveredShare = static_cast<double>(covered) / (static_cast<double>(kWidth) * kHeight);
        return stats;
    }

    // Pixels of the last picture within `slack` of colour on every channel.
    int CountNear(const glm::vec4& colour, int slack = 12) const {
        const SDL_Color want = engine::ToSdlColor(colour);
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const SDL_Color c = Pixel(x, y);
                if (std::abs(c.r - want.r) <= slack && std::abs(c.g - want.g) <= slack &&
                    std::abs(c.b - want.b) <= slack)
                    ++count;
            }
        return count;
    }

    std::unique_ptr<engine::SdlRenderer> renderer_;
};

} // namespace app_test
