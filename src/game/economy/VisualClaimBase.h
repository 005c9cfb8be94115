#pragma once
// One way of drawing a reward line (icon, background, amount): the claim
// item and the reward lists hold several and pick the one that handles the
// line's kind. The base draws the sprites and handles every kind.

#include <string>

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class VisualClaimBase : public engine::Component {
    COMPONENT(, VisualClaimBase)
public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> txtAmount;
    // Written before amounts.
    std::string prefix;

    engine::Image* BG() const { return bg.get(); }
    void BG(engine::Image* value) { bg = value; }
    engine::Image* Icon() const { return icon.get(); }
    void Icon(engine::Image* value) { icon = value; }

    // Draws the line: each image that is set shows the given sprite, else
    // the sprite table's entry by the line's id (1 or more) or by its kind.
    // The star count is not used.
    virtual void Init(const DataResource& data, const engine::Sprite* defaultBg, const engine::Sprite* defaultIcon,
                      int star);
    // Whether this drawing handles the kind.
    virtual bool CanVisual(zentrik::sdk::RES_type type) { return true; }
};
