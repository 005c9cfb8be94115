#pragma once
// A map-stage board: the coloured sprite pieces of a stored description laid
// on the board plane, each with its hole masks, and the holes at the
// description's positions.
//
// Piece templates are registered as "DataMap/DataMap/{IDConcept}/StageID_{ID}";
// each has a SpriteID on its root and its hole masks go under its second
// child. Mini-game boards (map ids 111 and 112) draw their pieces opaque,
// hide the glass overlay, use the "MiniGame/MiniGame1/PinMask" template for
// their masks when it exists, and play with the mini-game rope and knot
// sizes.

#include <string>
#include <vector>

#include "board/building/HolderMask.h"
#include "board/building/MapStageSelection.h"
#include "board/building/SpriteID.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vornic {

class PinPoint;

class MapModel : public engine::Component {
    COMPONENT(Vornic, MapModel)
public:
    // The pieces are see-through at this alpha (155 / 255), except on
    // mini-game boards.
    static constexpr float kPieceAlpha = 155.0f / 255.0f;
    // The smallest board width and height reported, in board units.
    static constexpr int kMinBoardSize = 2;
    // Orders of a piece's sprite and stroke within its layer.
    static constexpr int kPieceSpriteOrder = 1;
    static constexpr int kPieceStrokeOrder = 2;
    // Mini-game boards: the drag reach, the rope length limit, the rope
    // thickness and knot scales.
    static constexpr float kMiniRadius = 6.2f;
    static constexpr float kMiniMaxLength = 8.0f;
    static constexpr float kMiniThickness = 1.3f;
    static constexpr float kMiniKnotScale = 1.2f;
    static constexpr const char* kMiniPinMask = "MiniGame/MiniGame1/PinMask";
    // The layer of the glass over the pieces.
    static constexpr const char* kGlassLayer = "Glass";
    // A piece's mask shows the glass on its shape: the glass orders above
    // the back and up to the front.
    static constexpr int kGlassMaskBackOrder = 0;
    static constexpr int kGlassMaskFrontOrder = 3;

    // The created pieces, in description order.
    std::vector<engine::Ref<SpriteID>> listSpriteID;
    // Set by the board template: parents of the holes and of the pieces.
    engine::Ref<engine::Transform> transParentSpawnHolder;
    engine::Ref<engine::Transform> transParentSpawnSprite;
    // The glass overlay, may be absent.
    engine::Ref<engine::GameObject> obj_Glass;
    MapStageSelection dataMap;

    // Draws the description's pieces and their hole masks (from
    // pinMaskTemplate, none: no masks) and reports the board's size; the
    // masks live in the pieces' lists, so holderMasks is handed back empty.
    void Initialized(const MapStageSelection& data, int& width, int& height,
                     std::vector<engine::Ref<HolderMask>>& holderMasks, const engine::Prefab* pinMaskTemplate);
    // Takes one hole from the hole pool for each of the description's hole
    // positions, in order, under the hole parent.
    std::vector<engine::Ref<PinPoint>> GenPinHolder();

    // The sorting layer of piece i.
    static std::string PieceLayer(std::size_t index);
    // "#RRGGBB", "#RGB", "#RRGGBBAA" or "#RGBA" as a colour; false when the
    // text is none of these.
    static bool TryParseHtmlString(const std::string& text, glm::vec4& color);
};

} // namespace Vornic
