#pragma once
// A view of one reward or cost line (icon and amount). Show sets the view up
// on its first showing.

#include <functional>

#include "core/DataResource.h"
#include "core/RES_type.h"
#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ResUIBase : public engine::Component {
    COMPONENT(, ResUIBase)
public:
    bool isSetup = false;

    virtual engine::Text* TextValue() = 0;
    virtual void Init(const DataResource& data, std::function<void()> action) = 0;
    // Sets the view up the first time, then shows it.
    virtual void Show();
    virtual void Hide();
    // Whether this view can draw the line.
    virtual bool CanVisual(const DataResource& data) = 0;
    virtual void VisualTextAmount(int amount) = 0;
    virtual engine::Image* Icon() = 0;
    virtual const DataResource& GetData() = 0;
    virtual void SetUp() = 0;
};
