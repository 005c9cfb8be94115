#pragma once
// One resource line of a reward, price or grant: a resource kind and a signed
// amount (negative: a cost), with an optional icon and background. Without
// its own sprites a line draws the sprite table's entry at its ids, or the
// kind's own sprites when the ids are below 1.

#include <cstdint>
#include <string>
#include <utility>

#include "core/JsonFields.h"
#include "core/RES_type.h"
#include "engine/assets/Sprite.h"

class DataResource {
public:
    std::string description;
    zentrik::sdk::RES_type resType = zentrik::sdk::RES_type::GOLD;
    std::int32_t amount = 0;
    engine::Sprite _icon;
    engine::Sprite _bg;
    std::int16_t _idIcon = 0;
    std::int16_t _idBg = 0;

    DataResource() = default;
    DataResource(zentrik::sdk::RES_type type, int amount);
    // A new line of the other's kind and amount, with its icon as drawn and
    // its icon id (description, background and background id are not taken).
    // Plain copies of a line keep every field.
    static DataResource CopyOf(const DataResource& other);

    engine::Sprite icon() const;
    void icon(engine::Sprite value) { _icon = std::move(value); }
    engine::Sprite bg() const;
    void bg(engine::Sprite value) { _bg = std::move(value); }

    int GetIdIcon() const { return _idIcon; }
    int GetIdBg() const { return _idBg; }
    int GetAmount() const { return amount; }
    // The amount as the duration drawings write it, in seconds: an unlimited
    // heart line is granted in milliseconds of unlimited hearts; any other
    // line's amount is taken as it stands.
    int DurationSeconds() const;

    // Takes over the other's description, icon, background, kind and amount;
    // the ids stay as they were.
    void CopyData(const DataResource& from);
};

// The JSON form of a line in save files and configuration documents: the
// kind as its number, the sprite-table ids, never the sprites themselves.
template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataResource& line) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "description", line.description);
    JsonFields::Write(j, "resType", line.resType);
    JsonFields::Write(j, "amount", line.amount);
    JsonFields::Write(j, "_idIcon", line._idIcon);
    JsonFields::Write(j, "_idBg", line._idBg);
}

// A member missing from the text keeps its default.
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataResource& line) {
    JsonFields::ExpectObject(j, "DataResource");
    JsonFields::Read(j, "description", line.description);
    JsonFields::Read(j, "resType", line.resType);
    JsonFields::Read(j, "amount", line.amount);
    JsonFields::Read(j, "_idIcon", line._idIcon);
    JsonFields::Read(j, "_idBg", line._idBg);
}
