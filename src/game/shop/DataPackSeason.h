#pragma once
// The player's record of one season's packs: the season it belongs to (its
// start time), when the player's window opened, and per kind the purchases
// and whether its popup was opened. The Halloween, Noel and summer records
// share it.

#include <cstdint>
#include <vector>

#include "core/JsonFields.h"
#include "shop/PackType.h"

namespace Vornic {

class WrapDataPackSeason {
public:
    master::PackType packType = master::PackType::StarterPack;
    std::int32_t purchase = 0;
    bool hasViewPack = false;
};

class DataPackSeason {
public:
    std::vector<WrapDataPackSeason> data;
    std::int64_t id = 0;
    std::int64_t timeStart = 0;

    // The kind has been bought.
    bool IsActivePack(master::PackType kind) const;
    void AddPurchase(master::PackType kind);
    void ViewPack(master::PackType kind);
};

using DataPackHalloween = DataPackSeason;
using DataPackNoel = DataPackSeason;
using DataPackSummer = DataPackSeason;

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const WrapDataPackSeason& w) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "packType", static_cast<std::int32_t>(w.packType));
    JsonFields::Write(j, "purchase", w.purchase);
    JsonFields::Write(j, "hasViewPack", w.hasViewPack);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, WrapDataPackSeason& w) {
    JsonFields::ExpectObject(j, "WrapDataPackSeason");
    std::int32_t kind = 0;
    JsonFields::Read(j, "packType", kind);
    w.packType = static_cast<master::PackType>(kind);
    JsonFields::Read(j, "purchase", w.purchase);
    JsonFields::Read(j, "hasViewPack", w.hasViewPack);
}
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataPackSeason& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "data", d.data);
    JsonFields::Write(j, "id", d.id);
    JsonFields::Write(j, "timeStart", d.timeStart);
}
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataPackSeason& d) {
    JsonFields::ExpectObject(j, "DataPackSeason");
    JsonFields::Read(j, "data", d.data);
    JsonFields::Read(j, "id", d.id);
    JsonFields::Read(j, "timeStart", d.timeStart);
}

} // namespace Vornic
