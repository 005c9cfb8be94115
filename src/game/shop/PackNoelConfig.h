/*
 * Gives the noel packs a settings type of their own that adds no fields and leaves its JSON to the
 * shared season-window helpers.
 */
#pragma once
// The noel packs' window settings.

#include "shop/SeasonPackWindowConfig.h"

class PackNoelConfig : public SeasonPackWindowConfig {};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const PackNoelConfig& c) {
    WriteSeasonPackWindow(j, c);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, PackNoelConfig& c) {
    ReadSeasonPackWindow(j, c, "PackNoelConfig");
}
