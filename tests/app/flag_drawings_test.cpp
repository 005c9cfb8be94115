// The flags we ship: every country the game names (data/country_name.csv)
// has a flag drawing of its own, which FlagManager answers for it, and the
// software renderer draws them (a sheet of them in a headless picture).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/render/SpritePalette.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/FlagManager.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::FlagManager;

namespace {

std::vector<std::string> FlagCountries() {
    std::ifstream in(std::filesystem::path(engine::Application::dataPath()) / "country_name.csv");
    std::vector<std::string> codes;
    std::string line;
    std::getline(in, line);  // the header
    while (std::getline(in, line))
        if (const auto comma = line.find(','); comma != std::string::npos && comma > 0)
            codes.push_back(line.substr(0, comma));
    return codes;
}

TEST(FlagDrawingsTest, EveryNamedCountryHasAFlagDrawingThatTheFlagsAnswerFor) {
    Sandbox sandbox;
    const std::vector<std::string> codes = FlagCountries();
    ASSERT_GT(codes.size(), 80u);
    const FlagManager& flags = FlagManager::Instance();
    for (const std::string& code : codes) {
        const std::string sprite = std::string(FlagManager::kFlagFolder) + code;
        EXPECT_NE(engine::FindSpriteDrawing(sprite), nullptr) << code;
        EXPECT_TRUE(engine::LookOfSprite(sprite).drawn) << code;
        EXPECT_EQ(flags.getFlagSprite(code, "us").name, sprite);
    }
    // A country we have no flag for shows the default country's.
    EXPECT_EQ(flags.getFlagSprite("zw", "us").name, "Flags/us");
}

TEST(FlagDrawingsTest, TheFlagsAreDrawnInTheirColours) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Sandbox sandbox;
    engine::Screen::SetResolution(600, 900, false);
    const std::vector<std::string> codes = FlagCountries();
    // Eight flags a row, 70 x 46 canvas units each with a gap.
    engine::ui::Node root = engine::ui::Canvas("Flags", {600.0f, 900.0f});
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const float x = -262.5f + 75.0f * static_cast<float>(i % 8);
        const float y = 420.0f - 52.0f * static_cast<float>(i / 8);
        engine::ui::Node(root, codes[i])
            .Size({70.0f, 46.0f})
            .Pos({x, y})
            .Image(std::string(FlagManager::kFlagFolder) + codes[i]);
    }
    engine::SdlRenderer renderer;
    sandbox.engine().Step();
    renderer.Render(sandbox.engine().sceneManager());
    const std::filesystem::path shot = sandbox.root() / "flags.png";
    EXPECT_TRUE(renderer.SaveScreenshot(shot.string()));
    if (const char* keep = std::getenv("APP_SCREENS_KEEP"))
        std::filesystem::copy_file(shot, std::filesystem::path(keep) / shot.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // The French flag's stripes, left to right: blue, white, red.
    const std::size_t france = static_cast<std::size_t>(std::find(codes.begin(), codes.end(), "fr") - codes.begin());
    ASSERT_LT(france, codes.size());
    const int cx = 300 + static_cast<int>(-262.5f + 75.0f * static_cast<float>(france % 8));
    const int cy = 450 - static_cast<int>(420.0f - 52.0f * static_cast<float>(france / 8));
    const SDL_Color blue = renderer.PixelAt(cx - 23, cy);
    const SDL_Color white = renderer.PixelAt(cx, cy);
    const SDL_Color red = renderer.PixelAt(cx + 23, cy);
    EXPECT_TRUE(blue.b > 120 && blue.r < 60) << int(blue.r) << "," << int(blue.g) << "," << int(blue.b);
    EXPECT_TRUE(white.r > 230 && white.g > 230 && white.b > 230);
    EXPECT_TRUE(red.r > 200 && red.g < 100) << int(red.r) << "," << int(red.g) << "," << int(red.b);
}

} // namespace
