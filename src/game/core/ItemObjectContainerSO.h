#pragma once
// A group of item definitions (all ropes, all pins, ...), looked up by id
// and item kind. Built-in data (a JSON document) loaded with Load.

#include <memory>
#include <string_view>
#include <vector>

#include "core/ItemObjectSO.h"
#include "core/ItemType.h"

namespace Vornic {

class ItemObjectContainerSO {
public:
    std::vector<std::shared_ptr<ItemObjectSO>> container;

    // The first definition of that kind and id, else null.
    std::shared_ptr<ItemObjectSO> GetItemObject(int id, ItemType itemType) const;

    // The first definition of that kind and id as a T; null when there is
    // none or when that first one is not a T (later entries are not tried).
    template <typename T>
    std::shared_ptr<T> GetItemObject(int id, ItemType itemType) const {
        return std::dynamic_pointer_cast<T>(GetItemObject(id, itemType));
    }

    // Reads a container from the built-in data document at path (see
    // data/Items/): {"container": [{"class": "ItemRopeObjectSO", "ID": 0,
    // ...}, ...]}. A definition whose class is unknown or whose fields are
    // malformed is skipped with one error line. Null, with one error line,
    // when the document is missing or not a container.
    static std::shared_ptr<ItemObjectContainerSO> Load(std::string_view path);
};

} // namespace Vornic
