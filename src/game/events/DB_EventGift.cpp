/*
 * Stamps a gift's identity and overwrites one gift with another.
 */
#include "events/DB_EventGift.h"

void DB_EventGift::Init(const std::string& eventId, std::int16_t giftIndex, EEventGiftName tier) {
    idEvent = eventId;
    idGift = giftIndex;
    type = tier;
}

void DB_EventGift::CopyData(const DB_EventGift& from) {
    idEvent = from.idEvent;
    idGift = from.idGift;
    type = from.type;
    require = from.require;
    limitAmount = from.limitAmount;
    // Replaces the old lines; from must be another object, or this clear would empty the source.
    data.clear();
    data.reserve(from.data.size());
    for (const DataResource& line : from.data) data.push_back(line);
}
