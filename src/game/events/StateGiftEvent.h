#pragma once
// The player's state of one gift of an event tier: claimed (1) or not, and
// how much of it was taken.

#include <cstdint>

#include "core/JsonFields.h"

class StateGiftEvent {
public:
    std::int16_t id = 0;
    std::uint8_t state = 0;
    std::int32_t amountUsed = 0;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const StateGiftEvent& s) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", s.id);
    JsonFields::Write(j, "state", s.state);
    JsonFields::Write(j, "amountUsed", s.amountUsed);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, StateGiftEvent& s) {
    JsonFields::ExpectObject(j, "StateGiftEvent");
    JsonFields::Read(j, "id", s.id);
    JsonFields::Read(j, "state", s.state);
    JsonFields::Read(j, "amountUsed", s.amountUsed);
}
