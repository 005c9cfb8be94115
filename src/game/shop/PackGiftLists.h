#pragma once
// Filling the gift lists of the pack popups and cards.

#include <algorithm>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Ref.h"
#include "ui/ListResUI.h"
#include "ui/ResUI.h"

namespace PackGiftLists {

inline bool Contains(const std::vector<zentrik::sdk::RES_type>& types, zentrik::sdk::RES_type type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The gift is a rope skin or a pin skin.
inline bool IsSkin(const DataResource& gift) {
    const std::string name = engine::EnumToString(gift.resType);
    return name.find("ROPE_") != std::string::npos || name.find("PIN_") != std::string::npos;
}

inline void Fill(const engine::Ref<ListResUI>& list, const std::vector<DataResource>& gifts) {
    if (ListResUI* l = list.get()) l->Init(gifts);
}

} // namespace PackGiftLists
