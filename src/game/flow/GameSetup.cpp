#include "flow/GameSetup.h"

#include <string>
#include <string_view>

#include "board/controllers/LevelHandleFreeRope.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/LayerMask.h"
#include "engine/device/Application.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteDrawings.h"
#include "engine/render/SpritePalette.h"
#include "flow/GameScene.h"
#include "board/building/MapModel.h"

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

// The sprite table, whose "drawing" rows name the drawing of each sprite.
constexpr std::string_view kSpriteTableFile = "DB_SpriteResourceSO.json";

// Sorting layer values (the board's own layer is 0).
constexpr int kBackgroundLayerValue = -200;
constexpr int kFirstPieceLayerValue = -150;
constexpr int kMapPieceLayers = 128;
constexpr int kGlassLayerValue = -10;

} // namespace

void GameSetup::Register() {
    engine::Application::SetProductName(kProductName);
    engine::Application::SetIdentifier(kIdentifier);
    engine::Application::SetVersion(kVersion);
    engine::Application::SetDataPath(GAME_DATA_DIR);
    engine::AudioClip::SetSoundFolder(GAME_SOUND_DIR);
    for (const NamedLayer& named : kLayers) engine::LayerMask::SetLayerName(named.layer, named.name);
    for (std::string_view word : kRoundWords) engine::AddRoundSpriteWord(word);
    // The drawings of the game's sprites, named by the sprite table.
    engine::LoadSpriteDrawings(std::string(GAME_DATA_DIR) + "/" + std::string(kSpriteTableFile), GAME_DATA_DIR);
    // Under the board's own "Default" layer: the background, then the pieces
    // of a map-stage board in their order, then the glass over them.
    engine::SortingLayer::Register(GameScene::kBackgroundLayer, kBackgroundLayerValue);
    for (int i = 0; i < kMapPieceLayers; ++i)
        engine::SortingLayer::Register(Vornic::MapModel::PieceLayer(static_cast<std::size_t>(i)), kFirstPieceLayerValue + i);
    engine::SortingLayer::Register(Vornic::MapModel::kGlassLayer, kGlassLayerValue);
}
