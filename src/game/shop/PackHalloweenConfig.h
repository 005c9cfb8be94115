/*
 * Gives the Halloween settings a type of their own, while the fields and their JSON conversion
 * stay in the shared season window code.
 */
#pragma once
// The halloween packs' window settings.

#include "shop/SeasonPackWindowConfig.h"

class PackHalloweenConfig : public SeasonPackWindowConfig {};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const PackHalloweenConfig& c) {
    WriteSeasonPackWindow(j, c);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, PackHalloweenConfig& c) {
    ReadSeasonPackWindow(j, c, "PackHalloweenConfig");
}
