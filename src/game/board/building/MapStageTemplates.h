#pragma once
// The templates a map-stage board is drawn from, built in code and
// registered under the names the board asks for: the board itself
// ("DataMap/MapModel") with its hole and piece parents and its glass, the
// hole masks ("PinMask" and the mini-game's "MiniGame/MiniGame1/PinMask"),
// and the sprite pieces of each art family we ship
// ("DataMap/DataMap/{IDConcept}/StageID_{ID}").
//
// A piece is a flat white sheet (its tint gives its colour) with a lighter
// inner sheet as its stroke; its masks go under its second child. The
// board's piece parent lies flat on the board (turned 90 degrees about X),
// so a piece's or a mask's local (x, y) is the board's (x, z) and a piece
// falling in its local y leaves by the bottom of the screen; the hole parent
// is not turned, so a hole's position is the board's own.
// Registering is idempotent, as for the board's other templates.

#include <string>
#include <string_view>

namespace engine {
struct Prefab;
}

namespace Vornic {

class MapStageTemplates {
public:
    MapStageTemplates() = delete;

    static constexpr std::string_view kMapModel = "DataMap/MapModel";
    static constexpr std::string_view kPinMask = "PinMask";
    static constexpr std::string_view kMiniPinMask = "MiniGame/MiniGame1/PinMask";
    // The art families and how many pieces each has.
    struct Concept {
        std::string_view name;
        int pieces;
    };
    static constexpr Concept kConcepts[] = {{"Garden", 4}, {"Meadow", 3}, {"MiniGame", 1}};

    // Sizes: a mask's ring (board units), the stroke's share of its piece.
    static constexpr float kMaskSize = 0.8f;
    static constexpr float kMiniMaskSize = 1.2f;
    static constexpr float kStrokeScale = 0.9f;

    static void Register();

    static engine::Prefab MapTemplate();
    static engine::Prefab MaskTemplate(std::string_view name, float size);
    static engine::Prefab PieceTemplate(const std::string& name);
    static std::string PieceName(std::string_view family, int id);
};

} // namespace Vornic
