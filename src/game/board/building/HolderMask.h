#pragma once
// A hole mask on a sprite piece of a map-stage board: the cut-out drawn
// where a hole sits (its sprite mask cuts the piece there), linked to that
// hole once the level has loaded.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Vornic {

class PinPoint;

class HolderMask : public engine::Component {
    COMPONENT(Vornic, HolderMask)
public:
    // Orders of the mask's sprite and stroke within the piece's layer.
    static constexpr int kSpriteOrder = 1;
    static constexpr int kStrokeOrder = 2;
    // The mask cuts what its layer holds above this order and up to that one.
    static constexpr int kMaskBackOrder = 0;
    static constexpr int kMaskFrontOrder = 2;

    // Set by the mask template.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::SpriteRenderer> spriteRendererStroke;
    engine::Ref<engine::SpriteMask> spriteMask;

    // The hole under the mask, or none.
    PinPoint* PinPointPlace() const { return pinPointPlace_.get(); }
    void PinPointPlace(PinPoint* hole);

    // Draws the mask's sprite and stroke on the piece's sorting layer, and
    // cuts the piece's sprite and stroke there.
    void SetLayer(const std::string& sortingLayer);

private:
    engine::Ref<PinPoint> pinPointPlace_;
};

} // namespace Vornic
