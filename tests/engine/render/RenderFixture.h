#pragma once
// A running engine, a small 200 x 400 portrait screen and the software
// renderer on a black background, for the drawing tests. The screen, the
// input and the text metric are put back afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <glm/vec4.hpp>

#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/TextMetric.h"
#include "tests/support/Sandbox.h"

// Colours the drawing tests paint and look for.
inline constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

namespace render_test {

inline constexpr int kWidth = 200;
inline constexpr int kHeight = 400;

class RenderTest : public SandboxTest {
protected:
    void SetUp() override {
        // Never reach for a display, whatever the environment has.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(kWidth, kHeight, false);
        renderer.background = {0.0f, 0.0f, 0.0f, 1.0f};
    }
    // Runs a frame and draws it.
    void Draw() {
        engine_.Step();
        renderer.Render(engine_.sceneManager());
    }

    SDL_Color Pixel(int x, int y) const { return renderer.PixelAt(x, y); }

    engine::SdlRenderer renderer;
};

inline bool Near(SDL_Color c, int r, int g, int b, int slack = 3) {
    return std::abs(c.r - r) <= slack && std::abs(c.g - g) <= slack && std::abs(c.b - b) <= slack;
}

inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

} // namespace render_test

#define EXPECT_PIXEL(x, y, r, g, b)                                                              \
    do {                                                                                         \
        const SDL_Color c_ = Pixel((x), (y));                                                    \
        EXPECT_TRUE(render_test::Near(c_, (r), (g), (b)))                                        \
            << "pixel (" << (x) << ", " << (y) << ") is " << render_test::Describe(c_);          \
    } while (0)
