/*
 * Draws the background and icon that the derived drawings build on, each calling this Init before
 * writing its own amount text.
 */
#include "economy/VisualClaimBase.h"

#include "core/DB_SpriteResourceSO.h"
#include "engine/ui/Image.h"

void VisualClaimBase::Init(const DataResource& data, const engine::Sprite* defaultBg,
                           const engine::Sprite* defaultIcon, int) {
    DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance();
    if (bg) {
        // A given sprite wins even over the line's own id. With none, id 3 looks up entry 3 and id
        // 0 falls back to the kind; without a table the image keeps its sprite.
        if (defaultBg) bg->set_sprite(*defaultBg);
        else if (table) bg->set_sprite(data.GetIdBg() >= 1 ? table->GetBg(data.GetIdBg()) : table->GetBg(data.resType));
    }
    if (icon) {
        if (defaultIcon) icon->set_sprite(*defaultIcon);
        else if (table)
            icon->set_sprite(data.GetIdIcon() >= 1 ? table->GetIcon(data.GetIdIcon()) : table->GetIcon(data.resType));
    }
}
