/*
 * Builds a list of item definitions from a JSON document and searches it by kind and id. Load
 * picks a factory by the entry's "class" text, creates a default object and lets its virtual
 * ReadJson fill in the fields. Bad entries are left out, so the list can be shorter than the
 * array, while an unusable document gives null.
 */
#include "core/ItemObjectContainerSO.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/BackGroundObjectSO.h"
#include "core/ItemAvatarObjectSO.h"
#include "core/ItemBoosterSO.h"
#include "core/ItemCardPackSO.h"
#include "core/ItemPinObjectSO.h"
#include "core/ItemRopeObjectSO.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace Vornic {
namespace {

// Returns the base pointer for every T, so that the factories share one signature and fit in a
// single table.
template <typename T>
std::shared_ptr<ItemObjectSO> Make() {
    return std::make_shared<T>();
}

// The definition classes a document may name in "class"; an entry without
// one is a plain ItemObjectSO.
std::shared_ptr<ItemObjectSO> MakeDefinition(std::string_view className) {
    // A new definition class needs a row here, or its entries are skipped as unknown. Names must
    // match exactly, including case.
    static const std::pair<std::string_view, std::shared_ptr<ItemObjectSO> (*)()> kClasses[] = {
        {"ItemObjectSO", &Make<ItemObjectSO>},
        {"ItemRopeObjectSO", &Make<ItemRopeObjectSO>},
        {"ItemPinObjectSO", &Make<ItemPinObjectSO>},
        {"BackGroundObjectSO", &Make<BackGroundObjectSO>},
        {"ItemAvatarObjectSO", &Make<ItemAvatarObjectSO>},
        {"ItemBoosterSO", &Make<ItemBoosterSO>},
        {"ItemCardPackSO", &Make<ItemCardPackSO>},
    };
    for (const auto& [name, make] : kClasses)
        if (name == className) return make();
    return nullptr;
}

} // namespace

// Both parts must match, since a rope and a pin may carry the same id. Among duplicates the
// earlier entry in the document wins.
std::shared_ptr<ItemObjectSO> ItemObjectContainerSO::GetItemObject(int id, ItemType itemType) const {
    for (const auto& item : container)
        if (item && item->itemType == itemType && item->ID == id) return item;
    return nullptr;
}

std::shared_ptr<ItemObjectContainerSO> ItemObjectContainerSO::Load(std::string_view path) {
    std::optional<nlohmann::json> document = engine::Resources::LoadJson(path);
    if (!document) {
        engine::Log::Error("ItemObjectContainerSO: no item container at " + std::string(path));
        return nullptr;
    }
    // On a value that is not an object, find gives end() instead of throwing, so it may run before
    // the is_object test.
    auto entries = document->find("container");
    if (!document->is_object() || entries == document->end() || !entries->is_array()) {
        engine::Log::Error("ItemObjectContainerSO: " + std::string(path) + " has no \"container\" array");
        return nullptr;
    }
    auto result = std::make_shared<ItemObjectContainerSO>();
    for (std::size_t index = 0; index < entries->size(); ++index) {
        const nlohmann::json& entry = (*entries)[index];
        // The index is the zero-based place in the JSON array, which can differ from the place in
        // the container once an entry was skipped.
        std::string where = std::string(path) + " entry " + std::to_string(index);
        if (!entry.is_object()) {
            engine::Log::Error("ItemObjectContainerSO: " + where + " is not an object; skipped");
            continue;
        }
        // Also stands when "class" is present but not a string.
        std::string className = "ItemObjectSO";
        if (auto found = entry.find("class"); found != entry.end() && found->is_string())
            className = found->get<std::string>();
        std::shared_ptr<ItemObjectSO> item = MakeDefinition(className);
        if (!item) {
            engine::Log::Error("ItemObjectContainerSO: " + where + " names the unknown class " + className +
                               "; skipped");
            continue;
        }
        // A failed read may leave the item half filled; it never reaches the container, because it
        // is added only after ReadJson returns.
        try {
            item->ReadJson(entry);
        } catch (const std::runtime_error& error) {
            engine::Log::Error("ItemObjectContainerSO: " + where + ": " + error.what() + "; skipped");
            continue;
        }
        result->container.push_back(std::move(item));
    }
    return result;
}

} // namespace Vornic
