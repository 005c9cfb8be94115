#pragma once
// One reward line of an event screen: its picture and its amount.

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ItemGift : public engine::Component {
    COMPONENT(, ItemGift)
public:
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> amountText;

    void SetValue(const engine::Sprite& image, const std::string& amount);
};
