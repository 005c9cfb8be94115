/*
 * Adds no field to the shared window settings: both JSON functions forward to the shared helpers,
 * and reading also passes the record's name.
 */
#pragma once
// The summer packs' window settings.

#include "shop/SeasonPackWindowConfig.h"

class PackSummerConfig : public SeasonPackWindowConfig {};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const PackSummerConfig& c) {
    WriteSeasonPackWindow(j, c);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, PackSummerConfig& c) {
    ReadSeasonPackWindow(j, c, "PackSummerConfig");
}
