/*
 * Fills the two images independently of each other, and leaves one as it was when no sprite is
 * given and the sprite table has no instance.
 */
#include "ui/VisualResGeneral.h"

#include "core/DB_SpriteResourceSO.h"
#include "engine/ui/Image.h"

void VisualResGeneral::Init(const DataResource& data, const engine::Sprite& bgSprite,
                            const engine::Sprite& iconSprite, int) {
    if (bg) {
        // A given sprite wins over the ids; an id of 0 falls through to the kind.
        if (!bgSprite.IsEmpty()) bg->set_sprite(bgSprite);
        else if (DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance())
            bg->set_sprite(data.GetIdBg() >= 1 ? table->GetBg(data.GetIdBg()) : table->GetBg(data.resType));
    }
    if (icon) {
        if (!iconSprite.IsEmpty()) icon->set_sprite(iconSprite);
        else if (DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance())
            icon->set_sprite(data.GetIdIcon() >= 1 ? table->GetIcon(data.GetIdIcon()) : table->GetIcon(data.resType));
    }
}
