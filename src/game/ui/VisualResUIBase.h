/*
 * Abstract access to the two images of a line view, so that callers can fill, read or replace them
 * without knowing the concrete view; the image references are kept by the derived class.
 */
#pragma once
// The images of a line view: a background and an icon.

#include "core/DataResource.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
}

class VisualResUIBase : public engine::Component {
    COMPONENT(, VisualResUIBase)
public:
    virtual void Init(const DataResource& data, const engine::Sprite& bgSprite, const engine::Sprite& iconSprite,
                      int star) = 0;
    virtual engine::Image* BG() const = 0;
    virtual void BG(engine::Image* value) = 0;
    virtual engine::Image* Icon() const = 0;
    virtual void Icon(engine::Image* value) = 0;
};
