/*
 * Ties a gift tier to its ordered gifts, copies the pair gift by gift, and converts it to and from
 * JSON under matching keys.
 */
#pragma once
// One gift tier of a scheduled event and its gifts in order.

#include <vector>

#include "core/JsonFields.h"
#include "events/DB_EventGift.h"
#include "events/EEventGiftName.h"

class GroupEventGift {
public:
    EEventGiftName typeGift = EEventGiftName::Normal;
    std::vector<DB_EventGift> data;

    // The source must be a different object, because the list is cleared before from.data is read.
    // Old gifts are replaced, not appended to.
    void CopyData(const GroupEventGift& from) {
        typeGift = from.typeGift;
        data.clear();
        for (const DB_EventGift& gift : from.data) data.emplace_back().CopyData(gift);
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const GroupEventGift& g) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "typeGift", g.typeGift);
    JsonFields::Write(j, "data", g.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, GroupEventGift& g) {
    JsonFields::ExpectObject(j, "GroupEventGift");
    JsonFields::Read(j, "typeGift", g.typeGift);
    JsonFields::Read(j, "data", g.data);
}
