/*
 * Looks a theme up by a linear scan in list order and hands out one part of it, or an empty
 * result.
 */
#include "economy/BackgroundScriptTableObj.h"

const BackgroundTheme* BackgroundScriptTableObj::Find(int id) const {
    for (const BackgroundTheme& theme : listDatas)
        if (theme.id() == id) return &theme;
    return nullptr;
}

const engine::Material* BackgroundScriptTableObj::GetMaterialWithName(int id) const {
    const BackgroundTheme* theme = Find(id);
    return theme ? theme->materialBackground.get() : nullptr;
}

const engine::Material* BackgroundScriptTableObj::GetMaterialShopWithName(int id) const {
    const BackgroundTheme* theme = Find(id);
    return theme ? theme->materialBackgroundShop.get() : nullptr;
}

// A theme without an item reports id 0, so looking up 0 can find one; hence the check on itemData.
engine::Sprite BackgroundScriptTableObj::GetSpriteWithName(int id) const {
    const BackgroundTheme* theme = Find(id);
    return theme && theme->itemData ? theme->itemData->itemSprite : engine::Sprite{};
}
