/*
 * Turns a stored map description into board objects in two steps. Initialized keeps a copy of the
 * description, creates the pieces with their tint, layers and masks, and reports the board size.
 * GenPinHolder then reads the hole positions from that copy, so it has to run after Initialized.
 * On mini-game boards Initialized also writes statics of AbsRope, KnotBase and GameManager, so its
 * effect reaches beyond this component.
 */
#include "board/building/MapModel.h"

#include <cctype>

#include "board/building/GenMapHoles.h"
#include "board/building/PinPoint.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteMask.h"
#include "engine/text/Format.h"
#include "flow/GameManager.h"

namespace Vornic {

namespace {

constexpr const char* kPieceTemplate = "DataMap/DataMap/{0}/StageID_{1}";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// The fallback steps in when the point yields no vector. Callers pass zero for positions and
// rotations but one for scales, since a zero scale would make the object vanish.
glm::vec3 PointOr(const Vector3Map& point, const glm::vec3& fallback) { return point.ToVector().value_or(fallback); }

} // namespace

std::string MapModel::PieceLayer(std::size_t index) { return "LayerBG" + std::to_string(index); }

// The colour is written only on success, so a caller can preset its default and ignore the
// failure. The digits are checked before the switch, which keeps the -1 of HexDigit out of the
// arithmetic.
bool MapModel::TryParseHtmlString(const std::string& text, glm::vec4& color) {
    if (text.size() < 2 || text[0] != '#') return false;
    const std::string digits = text.substr(1);
    for (char c : digits)
        if (HexDigit(c) < 0) return false;
    // Two digits make one byte: "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    auto pair = [&](std::size_t i) { return static_cast<float>(HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1])) / 255.0f; };
    // Multiplying by 17 repeats the digit, as the short form means: "8" gives 136, the same as
    // "88", and "F" gives 255.
    auto single = [&](std::size_t i) { return static_cast<float>(HexDigit(digits[i]) * 17) / 255.0f; };
    switch (digits.size()) {
    case 3: color = glm::vec4(single(0), single(1), single(2), 1.0f); return true;
    case 4: color = glm::vec4(single(0), single(1), single(2), single(3)); return true;
    case 6: color = glm::vec4(pair(0), pair(2), pair(4), 1.0f); return true;
    case 8: color = glm::vec4(pair(0), pair(2), pair(4), pair(6)); return true;
    default: return false;
    }
}

void MapModel::Initialized(const MapStageSelection& data, int& width, int& height,
                           std::vector<engine::Ref<HolderMask>>& holderMasks, const engine::Prefab* pinMaskTemplate) {
    dataMap = data;
    width = data.widthScreen > kMinBoardSize ? data.widthScreen : kMinBoardSize;
    height = data.heightScreen > kMinBoardSize ? data.heightScreen : kMinBoardSize;
    holderMasks.clear();

    engine::Transform* spriteParent = transParentSpawnSprite ? transParentSpawnSprite.get() : transform();
    for (std::size_t i = 0; i < data.listSprite.size(); ++i) {
        const DataSpriteMap& piece = data.listSprite[i];
        const std::string name = engine::Format(kPieceTemplate, piece.IDConcept, piece.ID);
        const engine::Prefab* pieceTemplate = engine::Prefabs::Find(name);
        if (!pieceTemplate) {
            // A missing template costs one piece, not the board. The index i still advances, so
            // later pieces keep the layer of their place in the description, while listSpriteID
            // becomes shorter than listSprite.
            engine::Log::Error("MapModel: no sprite piece template " + name);
            continue;
        }
        SpriteID* sprite = engine::Instantiate<SpriteID>(*pieceTemplate, spriteParent);
        if (!sprite) continue;
        listSpriteID.emplace_back(sprite);

        glm::vec4 tint(1.0f);
        // The description holds the colour without "#"; one that already starts with it fails to
        // parse and leaves the white preset.
        if (!TryParseHtmlString("#" + piece.color, tint))
            engine::Log::Warning("MapModel: piece " + name + " has the unreadable colour \"" + piece.color +
                                 "\"; it is drawn white");
        // Replaces whatever alpha an eight-digit or four-digit colour carried.
        tint.a = kPieceAlpha;

        engine::Transform* pieceTransform = sprite->transform();
        pieceTransform->set_localPosition(PointOr(piece.position, glm::vec3(0.0f)));
        pieceTransform->set_localEulerAngles(PointOr(piece.rotation, glm::vec3(0.0f)));
        // Position and rotation go to the root, the scale to the renderer's own transform; when
        // that is a child, the root itself stays unscaled.
        engine::Transform* spriteTransform =
            sprite->spriteRenderer ? sprite->spriteRenderer->transform() : pieceTransform;
        spriteTransform->set_localScale(PointOr(piece.scale, glm::vec3(1.0f)));

        const std::string layer = PieceLayer(i);
        if (sprite->spriteRenderer) {
            sprite->spriteRenderer->sortingLayerName = layer;
            sprite->spriteRenderer->sortingOrder = kPieceSpriteOrder;
        }
        if (sprite->spriteRendererStroke) {
            sprite->spriteRendererStroke->sortingLayerName = layer;
            sprite->spriteRendererStroke->sortingOrder = kPieceStrokeOrder;
        }
        if (sprite->spriteRenderer) {
            auto* glassMask = sprite->spriteRenderer->gameObject()->AddComponent<engine::SpriteMask>();
            glassMask->sprite = sprite->spriteRenderer->sprite;
            glassMask->isCustomRangeActive = true;
            glassMask->backSortingLayerName = kGlassLayer;
            glassMask->backSortingOrder = kGlassMaskBackOrder;
            glassMask->frontSortingLayerName = kGlassLayer;
            glassMask->frontSortingOrder = kGlassMaskFrontOrder;
        }

        // Must come before the tint is applied and the masks are created, because it changes both
        // the alpha and the mask template. It runs again for later pieces with the same values.
        if (data.IsMiniGame()) {
            tint.a = 1.0f;
            if (obj_Glass) obj_Glass->SetActive(false);
            if (const engine::Prefab* miniMask = engine::Prefabs::Find(kMiniPinMask)) pinMaskTemplate = miniMask;
            AbsRope::RADIUS = kMiniRadius;
            AbsRope::MAX_LENGTH = kMiniMaxLength;
            AbsRope::SCALE_THICKNESS_ROPE = kMiniThickness;
            KnotBase::SCALE_KNOT = kMiniKnotScale;
            GameManager::IsModeMiniGame = true;
        }
        if (sprite->spriteRenderer) sprite->spriteRenderer->color = tint;

        if (!piece.listHolderMaskAdd) continue;
        if (!pinMaskTemplate) {
            engine::Log::Error("MapModel: no hole mask template for the masks of piece " + name);
            continue;
        }
        // GetChild(1) needs two children; a piece with fewer carries its masks on its root.
        engine::Transform* maskParent = pieceTransform->childCount() > 1 ? pieceTransform->GetChild(1) : pieceTransform;
        for (const Vector3Map& point : *piece.listHolderMaskAdd) {
            HolderMask* mask = engine::Instantiate<HolderMask>(*pinMaskTemplate, maskParent);
            if (!mask) break;
            mask->transform()->set_localPosition(PointOr(point, glm::vec3(0.0f)));
            mask->SetLayer(layer);
            sprite->listHolderMask.emplace_back(mask);
        }
    }
    // The pieces were placed in local values, so this scales the whole picture at once. The
    // reported width and height do not include it. With neither spawn parent set, pieces and holes
    // share this component's transform and scale together.
    spriteParent->set_localScale(PointOr(data.scaleMap, glm::vec3(1.0f)));
}

std::vector<engine::Ref<PinPoint>> MapModel::GenPinHolder() {
    engine::Transform* holeParent = transParentSpawnHolder ? transParentSpawnHolder.get() : transform();
    std::vector<engine::Ref<PinPoint>> holes;
    for (std::size_t k = 0; k < dataMap.listHolder.size(); ++k) {
        PinPoint* hole = TakeHole(holeParent, static_cast<int>(k));
        // Stopping here, not skipping, keeps holes[k] matched to listHolder[k]: the result is a
        // leading part of the list without gaps.
        if (!hole) break;
        hole->transform()->set_localPosition(PointOr(dataMap.listHolder[k], glm::vec3(0.0f)));
        holes.emplace_back(hole);
    }
    return holes;
}

} // namespace Vornic
