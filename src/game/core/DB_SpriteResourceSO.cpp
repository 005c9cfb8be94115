/*
 * Answers which icon, background and display name a resource kind has. Load builds a table from
 * JSON; Instance takes the table the game manager holds and runs Initialize, which indexes its
 * rows by the enum's name. Lookups by kind read that index, so ordinary kinds find nothing before
 * Initialize has run. For icons and names, kinds that start with a skin prefix bypass the rows:
 * the number after the prefix is a skin id, resolved through the player record's loaded sprites or
 * the skin containers. A failed lookup gives an empty sprite, an empty string or the text "NULL".
 */
#include "core/DB_SpriteResourceSO.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/DataAssetJson.h"
#include "core/DataManager.h"
#include "core/ItemObjectContainerSO.h"
#include "core/ItemType.h"
#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "flow/GameManager.h"

using zentrik::sdk::RES_type;

namespace {

constexpr std::string_view kRopeSkinPrefix = "ROPE_";
constexpr std::string_view kPinSkinPrefix = "PIN_";

// An id of a row, taken as 16-bit, clamped into an array of count sprites.
std::size_t SpriteIndex(int id, std::size_t count) {
    // The narrowing wraps before the clamp: 65537 becomes 1, and 40000 becomes negative and so
    // ends at 0.
    auto id16 = static_cast<std::int16_t>(id);
    if (id16 < 0) return 0;
    // count must not be zero, since count - 1 would wrap to a huge value. With 10 sprites, id 12
    // gives index 9.
    if (static_cast<std::size_t>(id16) > count - 1) return count - 1;
    return static_cast<std::size_t>(id16);
}

engine::Sprite SpriteAt(const std::vector<engine::Sprite>& sprites, int id, const char* arrayName) {
    // This has to come before SpriteIndex, which needs at least one sprite.
    if (sprites.empty()) {
        engine::Log::Error(std::string("DB_SpriteResourceSO: the ") + arrayName + " array is empty");
        return {};
    }
    return sprites[SpriteIndex(id, sprites.size())];
}

// The sprite the player record has loaded for a skin; none (the UI then
// shows nothing) while it is not loaded or there is no player record. The
// record is only looked up, never created, by an icon request.
engine::Sprite LoadedSkinSprite(ItemType skinType, int skinId) {
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    if (!data) return {};
    // Every kind other than Rope reads the pin sprites.
    return DataManager::LoadedSprite(skinType == ItemType::Rope ? data->handlesSpriteRope : data->handlesSpritePin,
                                     skinId);
}

// The item of a skin container with that id, when exactly one has it; the
// number of items with it in matches.
const Vornic::ItemObjectSO* SkinItem(const Vornic::ItemObjectContainerSO* items, int id, int& matches) {
    const Vornic::ItemObjectSO* match = nullptr;
    matches = 0;
    if (items)
        for (const auto& item : items->container)
            if (item && item->ID == id) {
                match = item.get();
                ++matches;
            }
    // Duplicates count as no match, because neither item can be preferred. The caller can tell
    // none from several by matches, which GetNameResource puts in its warning.
    return matches == 1 ? match : nullptr;
}

} // namespace

engine::Sprite DB_SpriteResourceSO::SkinIcon(ItemType skinType, int skinId) const {
    engine::Sprite loaded = LoadedSkinSprite(skinType, skinId);
    if (!loaded.IsEmpty()) return loaded;
    // Until the player record has loaded the skin's picture, the skin shows
    // the icon of its item, as the shop's cells do.
    int matches = 0;
    const Vornic::ItemObjectSO* item =
        SkinItem(skinType == ItemType::Rope ? ropeContainer.get() : pinContainer.get(), skinId, matches);
    // A missing container, an unknown id and a duplicated id all end here as an empty sprite.
    return item ? item->icon : engine::Sprite();
}

void DB_SpriteResourceSO::ResetStatics() {
    instance = nullptr;
    // With the flag down, a table missing after the reset is reported again.
    reportedMissing_ = false;
}

std::optional<int> DB_SpriteResourceSO::SkinNumber(std::string_view name, std::string_view prefix) {
    // The prefix is only measured, not compared, so callers check it first. The min keeps substr
    // from throwing when the name is shorter than the prefix.
    std::string_view digits = name.substr(std::min(prefix.size(), name.size()));
    int number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest must be a number that fits an int: "ROPE_12" gives 12, while "ROPE_",
    // "ROPE_12A" and an overflowing number give nothing.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

DB_SpriteResourceSO* DB_SpriteResourceSO::Instance() {
    if (!instance) {
        GameManager* manager = engine::FindObjectOfType<GameManager>();
        DB_SpriteResourceSO* table = manager ? manager->SpriteResourceSO : nullptr;
        if (!table) {
            // A failed lookup is not cached, so each call tries again, but the error is logged
            // once and not on every icon request.
            if (!reportedMissing_)
                engine::Log::Error("DB_SpriteResourceSO: the game manager has no resource sprite table");
            reportedMissing_ = true;
            return nullptr;
        }
        // Finding a table re-arms the error for a later loss.
        reportedMissing_ = false;
        instance = table;
        // Runs once per lookup of the table, not on every call, and fills the index that the
        // lookups by kind need.
        instance->Initialize();
    }
    return instance;
}

std::shared_ptr<DB_SpriteResourceSO> DB_SpriteResourceSO::Load(std::string_view path) {
    std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
    if (!document || !document->is_object()) {
        engine::Log::Error("DB_SpriteResourceSO: no resource sprite table at " + std::string(path));
        return nullptr;
    }
    auto table = std::make_shared<DB_SpriteResourceSO>();
    try {
        table->icon = DataAssetJson::ReadSprites(*document, "icon");
        table->bg = DataAssetJson::ReadSprites(*document, "bg");
        std::string ropePath = DataAssetJson::ReadValue<std::string>(*document, "ropeContainer", "");
        std::string pinPath = DataAssetJson::ReadValue<std::string>(*document, "pinContainer", "");
        // An empty path leaves the container unset, which SkinItem treats as holding no items.
        if (!ropePath.empty()) table->ropeContainer = Vornic::ItemObjectContainerSO::Load(ropePath);
        if (!pinPath.empty()) table->pinContainer = Vornic::ItemObjectContainerSO::Load(pinPath);
    } catch (const std::runtime_error& error) {
        // An error up here gives up the whole table, whereas a bad row further down costs only
        // that row.
        engine::Log::Error("DB_SpriteResourceSO: " + std::string(path) + ": " + error.what());
        return nullptr;
    }
    auto rows = document->find("matchTypeId");
    // The array must exist, but it may be empty; the table then has no rows.
    if (rows == document->end() || !rows->is_array()) {
        engine::Log::Error("DB_SpriteResourceSO: " + std::string(path) + " has no \"matchTypeId\" array");
        return nullptr;
    }
    for (std::size_t index = 0; index < rows->size(); ++index) {
        const nlohmann::json& entry = (*rows)[index];
        try {
            if (!entry.is_object()) throw std::runtime_error("not an object");
            DB_SpriteResource row;
            row.name = DataAssetJson::ReadValue<std::string>(entry, "name", "");
            row.resType = DataAssetJson::ReadEnum(entry, "resType", row.resType);
            row.idIcon = DataAssetJson::ReadValue<std::int16_t>(entry, "idIcon", 0);
            row.idBg = DataAssetJson::ReadValue<std::int16_t>(entry, "idBg", 0);
            // Added last, so a row that throws halfway never gets in. Rows after a skipped one
            // move up: if row 2 is dropped, row 3 of the file sits at index 2, which is the index
            // Initialize reports.
            table->matchTypeId.push_back(std::move(row));
        } catch (const std::runtime_error& error) {
            engine::Log::Error("DB_SpriteResourceSO: " + std::string(path) + " row " + std::to_string(index) + ": " +
                               error.what() + "; skipped");
        }
    }
    return table;
}

void DB_SpriteResourceSO::Initialize() {
    // Clearing first lets this run again on the same table without reporting its own earlier keys
    // as duplicates.
    dicSpriteResource.clear();
    for (std::size_t j = 0; j < matchTypeId.size(); ++j) {
        const DB_SpriteResource& row = matchTypeId[j];
        std::string key = engine::EnumToString(row.resType);
        // The first row of a kind wins; later ones are logged and ignored.
        if (dicSpriteResource.contains(key)) {
            engine::Log::Error(engine::Format("Check Error : Has key {0} in DB_SpriteResourceSO index {1}", key, j));
            continue;
        }
        // The index holds copies, so a later change to matchTypeId shows only after another
        // Initialize.
        dicSpriteResource.emplace(std::move(key), row);
    }
}

engine::Sprite DB_SpriteResourceSO::GetIcon(RES_type type) const {
    std::string name = engine::EnumToString(type);
    if (name.starts_with(kRopeSkinPrefix)) {
        std::optional<int> skin = SkinNumber(name, kRopeSkinPrefix);
        // A skin name with a bad number stops here with an empty sprite and does not fall back to
        // the rows.
        return skin ? SkinIcon(ItemType::Rope, *skin) : engine::Sprite();
    }
    if (name.starts_with(kPinSkinPrefix)) {
        std::optional<int> skin = SkinNumber(name, kPinSkinPrefix);
        return skin ? SkinIcon(ItemType::Pin, *skin) : engine::Sprite();
    }
    auto found = dicSpriteResource.find(name);
    if (found == dicSpriteResource.end()) return {};
    // The 16-bit id picks the int overload, which clamps it into the icon array.
    return GetIcon(found->second.idIcon);
}

engine::Sprite DB_SpriteResourceSO::GetIcon(int id) const { return SpriteAt(icon, id, "icon"); }

engine::Sprite DB_SpriteResourceSO::GetBg(RES_type type) const {
    // There is no skin branch here: a skin kind has a background only if a row names it.
    auto found = dicSpriteResource.find(engine::EnumToString(type));
    if (found == dicSpriteResource.end()) return {};
    return GetBg(found->second.idBg);
}

engine::Sprite DB_SpriteResourceSO::GetBg(int id) const { return SpriteAt(bg, id, "bg"); }

void DB_SpriteResourceSO::GetSprite(RES_type type, engine::Sprite& iconOut, engine::Sprite& bgOut) const {
    iconOut = GetIcon(type);
    // The lookup by kind always hands back an empty background, even where GetBg(type) would find
    // one, and so overwrites whatever the caller's variable held.
    bgOut = {};
}

void DB_SpriteResourceSO::GetSprite(int idIcon, int idBg, engine::Sprite& iconOut, engine::Sprite& bgOut) const {
    iconOut = GetIcon(idIcon);
    bgOut = GetBg(idBg);
}

std::string DB_SpriteResourceSO::GetNameResource(RES_type type) const {
    std::string name = engine::EnumToString(type);
    bool rope = name.starts_with(kRopeSkinPrefix);
    if (rope || name.starts_with(kPinSkinPrefix)) {
        std::optional<int> skin = SkinNumber(name, rope ? kRopeSkinPrefix : kPinSkinPrefix);
        // This is the text "NULL", not a null pointer, so callers always get a usable string.
        if (!skin) return "NULL";
        int matches = 0;
        if (const Vornic::ItemObjectSO* match = SkinItem(rope ? ropeContainer.get() : pinContainer.get(), *skin, matches))
            return match->itemName;
        engine::Log::Warning(engine::Format("DB_SpriteResourceSO: {0} items with id {1} in the {2} container for {3}; "
                                            "its name reads NULL",
                                            matches, *skin, rope ? "rope" : "pin", name));
        return "NULL";
    }
    auto found = dicSpriteResource.find(name);
    // An ordinary kind without a row gives an empty string, unlike the "NULL" of an unresolved
    // skin.
    return found == dicSpriteResource.end() ? std::string() : found->second.name;
}
