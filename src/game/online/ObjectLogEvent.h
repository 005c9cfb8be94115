#pragma once
// One event of a game-server log batch: its name, when it happened (UTC ms),
// the player's level, install day, login day and login count, the A/B test
// it ran under, and its parameters as text.

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"

class ObjectLogEvent {
public:
    std::string event_name;
    std::int64_t time_log = 0;
    std::int32_t level = -1;
    std::int32_t day_install = -1;
    std::int32_t day_login = -1;
    std::int32_t section_login = -1;
    std::int32_t level_version = -1;
    std::string config_name_test;
    nlohmann::ordered_json config_type_test;
    std::string event_parameters;

    // Names the event, sets its four numbers and stamps it with the game clock.
    void Initialized(const std::string& eventName, std::int32_t levelNow, std::int32_t dayInstall,
                     std::int32_t dayLogin, std::int32_t sectionLogin);
    void setLogConfig() {}
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const ObjectLogEvent& e) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "event_name", e.event_name);
    JsonFields::Write(j, "time_log", e.time_log);
    JsonFields::Write(j, "level", e.level);
    JsonFields::Write(j, "day_install", e.day_install);
    JsonFields::Write(j, "day_login", e.day_login);
    JsonFields::Write(j, "section_login", e.section_login);
    JsonFields::Write(j, "level_version", e.level_version);
    JsonFields::Write(j, "config_name_test", e.config_name_test);
    j["config_type_test"] = BasicJsonType(e.config_type_test);
    JsonFields::Write(j, "event_parameters", e.event_parameters);
}
