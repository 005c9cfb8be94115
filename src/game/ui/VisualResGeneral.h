#pragma once
// The background and icon of a line view: the sprites given, else the sprite
// table's by the line's ids (1 or more) or by its kind.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/VisualResUIBase.h"

class VisualResGeneral : public VisualResUIBase {
    COMPONENT(, VisualResGeneral)
public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;

    // The star count is not used.
    void Init(const DataResource& data, const engine::Sprite& bgSprite, const engine::Sprite& iconSprite,
              int star) override;
    engine::Image* BG() const override { return bg.get(); }
    void BG(engine::Image* value) override { bg = value; }
    engine::Image* Icon() const override { return icon.get(); }
    void Icon(engine::Image* value) override { icon = value; }
};
