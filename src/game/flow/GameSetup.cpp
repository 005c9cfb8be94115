#include "flow/GameSetup.h"

#include <string_view>

#include "board/controllers/LevelHandleFreeRope.h"
#include "engine/core/LayerMask.h"
#include "engine/device/Application.h"
#include "engine/render/SpritePalette.h"

namespace {

// The game's physics layers: blocks that stop a freed rope, the board's
// other parts, the holes and the knots.
struct NamedLayer {
    int layer;
    std::string_view name;
};
constexpr NamedLayer kLayers[] = {{8, Vornic::LevelHandleFreeRope::kBlockLayerName}, {9, "Other"}, {10, "Pin"}, {11, "Knot"}};

// Pictures whose names hold one of these are round: holes, avatars, clocks
// and the plain round shapes.
constexpr std::string_view kRoundWords[] = {"circle", "dot", "hole", "ring", "avatar", "round", "clock"};

} // namespace

void GameSetup::Register() {
    engine::Application::SetProductName(kProductName);
    engine::Application::SetIdentifier(kIdentifier);
    engine::Application::SetDataPath(GAME_DATA_DIR);
    for (const NamedLayer& named : kLayers) engine::LayerMask::SetLayerName(named.layer, named.name);
    for (std::string_view word : kRoundWords) engine::AddRoundSpriteWord(word);
}
