#pragma once
// The heart look of a reward line's images: a background and an icon that
// the template sets; nothing is drawn from the line.

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "ui/VisualResUIBase.h"

class VisualResHeart : public VisualResUIBase {
    COMPONENT(, VisualResHeart)
public:
    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;

    void Init(const DataResource&, const engine::Sprite&, const engine::Sprite&, int) override {}
    engine::Image* BG() const override { return bg.get(); }
    void BG(engine::Image* value) override { bg = value; }
    engine::Image* Icon() const override { return icon.get(); }
    void Icon(engine::Image* value) override { icon = value; }
};
