#pragma once
// The picture of the player's chosen avatar, for every screen that shows the
// player (the home tab, the journey).

#include "core/DataManager.h"
#include "core/ItemAvatarObjectSO.h"
#include "core/ItemType.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Find.h"
#include "online/UIProfilePopup.h"

namespace PlayerAvatar {

// The icon of the avatar item the player uses (the default avatar until one
// is chosen); empty without the scene's data manager or that item.
inline engine::Sprite Icon() {
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data) return {};
    const int id = DataManager::GET_ID_ITEM_USING(ItemType::Avatar, UIProfilePopup::kDefaultAvatarId);
    if (const auto item = data->GetItemObject<Vornic::ItemAvatarObjectSO>(id, ItemType::Avatar)) return item->icon;
    return {};
}

} // namespace PlayerAvatar
