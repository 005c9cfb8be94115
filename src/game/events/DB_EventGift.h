#pragma once
// One gift of a scheduled event's tier: the progress it needs, how often it
// may be taken and its reward lines. The event, index and tier it belongs
// to are stamped when the event's tiers are mapped.

#include <cstdint>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "core/JsonFields.h"
#include "events/EEventGiftName.h"

class DB_EventGift {
public:
    std::int32_t require = 0;
    std::int32_t limitAmount = 0;
    std::vector<DataResource> data;

    // Set by Init, never read from a file.
    std::string idEvent;
    std::int16_t idGift = 0;
    EEventGiftName type = EEventGiftName::Normal;

    void Init(const std::string& eventId, std::int16_t giftIndex, EEventGiftName tier);
    void CopyData(const DB_EventGift& from);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DB_EventGift& g) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "require", g.require);
    JsonFields::Write(j, "limitAmount", g.limitAmount);
    JsonFields::Write(j, "data", g.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DB_EventGift& g) {
    JsonFields::ExpectObject(j, "DB_EventGift");
    JsonFields::Read(j, "require", g.require);
    JsonFields::Read(j, "limitAmount", g.limitAmount);
    JsonFields::Read(j, "data", g.data);
}
