#pragma once
// The PvP-challenge notice texts (plain file "noti_pvp_challenge.aemmm"):
// a default list and a list for one language. "{0}" in a title or content
// stands for the opponent's name.

#include <optional>
#include <string>
#include <vector>

#include "core/JsonFields.h"

class DataNotiPvPChallegenConfig {
public:
    class NotiPvPChallegenConfig {
    public:
        std::string title;
        std::string content;

        bool operator==(const NotiPvPChallegenConfig&) const = default;
    };

    // The language of localizeNoti, as MutilLanguage names it.
    std::string localizeCode;
    std::optional<std::vector<NotiPvPChallegenConfig>> defaultNoti;
    std::optional<std::vector<NotiPvPChallegenConfig>> localizeNoti;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataNotiPvPChallegenConfig::NotiPvPChallegenConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "title", c.title);
    JsonFields::Write(j, "content", c.content);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataNotiPvPChallegenConfig::NotiPvPChallegenConfig& c) {
    JsonFields::ExpectObject(j, "NotiPvPChallegenConfig");
    JsonFields::Read(j, "title", c.title);
    JsonFields::Read(j, "content", c.content);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataNotiPvPChallegenConfig& c) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "localizeCode", c.localizeCode);
    JsonFields::Write(j, "defaultNoti", c.defaultNoti);
    JsonFields::Write(j, "localizeNoti", c.localizeNoti);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataNotiPvPChallegenConfig& c) {
    JsonFields::ExpectObject(j, "DataNotiPvPChallegenConfig");
    JsonFields::Read(j, "localizeCode", c.localizeCode);
    JsonFields::Read(j, "defaultNoti", c.defaultNoti);
    JsonFields::Read(j, "localizeNoti", c.localizeNoti);
}
