/*
 * Pairs a pack type with a purchase count and converts the pair to and from a JSON object.
 */
#pragma once
// How many of one offer pack the player bought in an event.

#include <cstdint>

#include "core/JsonFields.h"
#include "shop/PackType.h"

// Must stay an aggregate with type before purchase, since DataEventUser builds it with designated
// initialisers.
class DataEventPack {
public:
    master::PackType type = master::PackType{};
    std::int16_t purchase = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataEventPack& p) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "type", p.type);
    JsonFields::Write(j, "purchase", p.purchase);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataEventPack& p) {
    JsonFields::ExpectObject(j, "DataEventPack");
    JsonFields::Read(j, "type", p.type);
    JsonFields::Read(j, "purchase", p.purchase);
}
