/*
 * Fills whichever of the icon and amount widgets are set, skipping an unset reference.
 */
#include "events/ItemGift.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ItemGift::SetValue(const engine::Sprite& image, const std::string& amount) {
    if (engine::Image* icon = iconImage.get()) icon->set_sprite(image);
    if (engine::Text* text = amountText.get()) text->set_text(amount);
}
