/*
 * Pairs a group's name with its templates and maps both to JSON, element conversion being left to
 * the DB_Event type.
 */
#pragma once
// A named group of event templates from which local events are generated.

#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "events/DB_Event.h"

class GroupDB_Event {
public:
    std::string name;
    std::vector<DB_Event> groupData;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const GroupDB_Event& g) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "name", g.name);
    JsonFields::Write(j, "groupData", g.groupData);
}

// The keys read here must stay identical to those to_json writes, or a saved group loses its round
// trip.
template <typename BasicJsonType>
void from_json(const BasicJsonType& j, GroupDB_Event& g) {
    JsonFields::ExpectObject(j, "GroupDB_Event");
    JsonFields::Read(j, "name", g.name);
    JsonFields::Read(j, "groupData", g.groupData);
}
