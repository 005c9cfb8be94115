#pragma once
// The groups of event templates of one position; the scheduler generates the
// local events of that position from the group of the day.

#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "events/EEventPosition.h"
#include "events/GroupDB_Event.h"

class WrapGroupDB_Event {
public:
    std::string name;
    EEventPosition type = EEventPosition::Daily;
    std::vector<GroupDB_Event> data;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const WrapGroupDB_Event& w) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "name", w.name);
    JsonFields::Write(j, "type", w.type);
    JsonFields::Write(j, "data", w.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, WrapGroupDB_Event& w) {
    JsonFields::ExpectObject(j, "WrapGroupDB_Event");
    JsonFields::Read(j, "name", w.name);
    JsonFields::Read(j, "type", w.type);
    JsonFields::Read(j, "data", w.data);
}
