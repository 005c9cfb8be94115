/*
 * Turns a racer's entry into a name and an avatar on the marker. ShownName and AvatarIcon are
 * static and need no marker, so other views can use the same rules; Initialize applies them and
 * chooses between the plain and the golden text.
 */
#include "events/RaceObj.h"

#include "core/DataManager.h"
#include "core/ItemObjectSO.h"
#include "core/ItemType.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/DataUserEventRace.h"
#include "ui/GoldenText.h"

std::string RaceObj::ShownName(const DataUserEventRace& entry, bool isPlayer) {
    // The player's name is settled before the entry is read, so it needs no user data.
    if (isPlayer) return kPlayerName;
    return entry.dataUser ? entry.dataUser->name : std::string();
}

engine::Sprite RaceObj::AvatarIcon(const DataUser* user) {
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data) return {};
    if (user)
        if (const auto item = data->GetItemObject<Vornic::ItemObjectSO>(user->Get<int>(kKeyAvatarId), ItemType::Avatar))
            if (item->icon) return item->icon;
    // With no avatars to draw from, the result is an empty sprite, as it is without a data
    // manager.
    if (!data->avatarContainer || data->avatarContainer->container.empty()) return {};
    const auto& avatars = data->avatarContainer->container;
    // The size itself is no valid index, so this relies on Range leaving out its upper bound. The
    // pick is not stored, so another call for the same racer may give another icon.
    const auto& pick = avatars[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(avatars.size())))];
    return pick ? pick->icon : engine::Sprite{};
}

void RaceObj::Initialize(const DataUserEventRace& entry, bool isPlayer) {
    const std::string name = ShownName(entry, isPlayer);
    const bool golden = entry.dataUser && entry.dataUser->Get<bool>(kKeyGoldenName);
    if (engine::Text* text = txtName.get()) {
        text->set_text(name);
        // The two texts are switched in opposite ways, so the name does not appear twice.
        text->gameObject()->SetActive(!golden);
    }
    if (GoldenText* goldenText = txtGoldenName.get()) {
        if (golden) goldenText->Initialize(name, false, "");
        goldenText->gameObject()->SetActive(golden);
    }
    if (engine::Image* image = avatar.get()) image->set_sprite(AvatarIcon(entry.dataUser.get()));
}
