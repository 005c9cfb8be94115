#pragma once
// The player's gift states of one event tier, mapped by gift index after a
// load (Init).

#include <map>
#include <optional>
#include <vector>

#include "core/JsonFields.h"
#include "events/EEventGiftName.h"
#include "events/StateGiftEvent.h"

class DataEventGiftUser {
public:
    EEventGiftName type = EEventGiftName::Normal;
    std::optional<std::vector<StateGiftEvent>> state;

    // Gift index → index into `state`; set by Init.
    std::map<std::int16_t, std::size_t> dicState;

    // An absent list becomes empty; each state is mapped by its id, the first one winning.
    void Init();
    StateGiftEvent* Find(std::int16_t index);
    const StateGiftEvent* Find(std::int16_t index) const;
    // The state of the index, appended when missing.
    StateGiftEvent& Get(std::int16_t index);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataEventGiftUser& g) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "type", g.type);
    JsonFields::Write(j, "state", g.state);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataEventGiftUser& g) {
    JsonFields::ExpectObject(j, "DataEventGiftUser");
    JsonFields::Read(j, "type", g.type);
    JsonFields::Read(j, "state", g.state);
}
