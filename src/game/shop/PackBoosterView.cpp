/*
 * Draws one gift of an offer into a text and an image that the caller owns. Either target may be
 * missing, and the other is still drawn.
 */
#include "shop/PackBoosterView.h"

#include <string>

#include "core/DB_SpriteResourceSO.h"
#include "engine/core/Log.h"

namespace PackBoosterView {

void Show(const std::vector<DataResource>& gifts, std::string_view packName, const engine::Ref<engine::Text>& text,
          const engine::Ref<engine::Image>& image) {
    // An offer with one gift has nothing at index 1, so the log asks for 2. Both targets are
    // cleared so that a redrawn view does not keep an earlier booster.
    if (gifts.size() <= kBoosterGift) {
        engine::Log::Error("IAP: the first option of " + std::string(packName) + " has " +
                           std::to_string(gifts.size()) + " gifts, the booster view needs " +
                           std::to_string(kBoosterGift + 1) + "; the booster slot stays empty");
        if (engine::Text* t = text.get()) t->set_text("");
        if (engine::Image* i = image.get()) i->set_sprite(engine::Sprite{});
        return;
    }
    const DataResource& booster = gifts[kBoosterGift];
    if (engine::Text* t = text.get()) t->set_text(booster.description);
    if (engine::Image* i = image.get())
        if (const DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance())
            i->set_sprite(table->GetIcon(booster.GetIdIcon()));
}

} // namespace PackBoosterView
