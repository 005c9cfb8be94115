#pragma once
// The resource sprite table: turns a resource kind into its icon, background
// and display name. Rows name a kind and index the icon and background
// arrays; skin kinds ("ROPE_n", "PIN_n") take their names from the rope and
// pin item containers and their icons from the sprites the player record has
// loaded (the container item's own icon until then). Built-in data (a JSON document) loaded with Load.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DB_SpriteResource.h"
#include "core/ItemType.h"
#include "core/RES_type.h"
#include "engine/assets/Sprite.h"

namespace Vornic {
class ItemObjectContainerSO;
}

class DB_SpriteResourceSO {
public:
    // The table in use. Instance() fills it from the game manager's table on
    // first use and prepares it.
    static inline DB_SpriteResourceSO* instance = nullptr;

    std::shared_ptr<Vornic::ItemObjectContainerSO> ropeContainer;
    std::shared_ptr<Vornic::ItemObjectContainerSO> pinContainer;
    std::vector<DB_SpriteResource> matchTypeId;
    std::vector<engine::Sprite> icon;
    std::vector<engine::Sprite> bg;

    // Null, with one error line, when no table is set up.
    static DB_SpriteResourceSO* Instance();
    // Forgets the table in use (it belongs to the game manager) and the
    // report of a missing one, as a fresh launch has neither.
    static void ResetStatics();

    // Reads a table from the built-in data document at path (see
    // data/DB_SpriteResourceSO.json); null, with one error line, when it is
    // missing or unreadable. The table is not prepared yet: call Initialize.
    static std::shared_ptr<DB_SpriteResourceSO> Load(std::string_view path);

    // The skin number after the prefix of a skin kind's name ("ROPE_3" and
    // "ROPE_" give 3), or none when the rest is not a number.
    static std::optional<int> SkinNumber(std::string_view name, std::string_view prefix);

    const std::vector<DB_SpriteResource>& MatchTypeId() const { return matchTypeId; }

    // Rebuilds the kind-name look-up from the rows; a kind listed twice keeps
    // its first row and the later one is logged.
    void Initialize();

    engine::Sprite GetIcon(zentrik::sdk::RES_type type) const;
    engine::Sprite GetIcon(int id) const;
    engine::Sprite GetBg(zentrik::sdk::RES_type type) const;
    engine::Sprite GetBg(int id) const;
    // The kind's icon; bg is always cleared.
    void GetSprite(zentrik::sdk::RES_type type, engine::Sprite& icon, engine::Sprite& bg) const;
    void GetSprite(int idIcon, int idBg, engine::Sprite& icon, engine::Sprite& bg) const;

    // The kind's display name; for a skin kind the skin item's name, "NULL"
    // when its number names no single item. Empty for a kind without a row.
    std::string GetNameResource(zentrik::sdk::RES_type type) const;

private:
    std::unordered_map<std::string, DB_SpriteResource> dicSpriteResource;

    // A skin's loaded picture, else its container item's own icon.
    engine::Sprite SkinIcon(ItemType skinType, int skinId) const;

    // A missing table is reported once per launch.
    static inline bool reportedMissing_ = false;
};
