#pragma once
// A player's game record as a profile server would keep it: the local player
// record, the player's kind, name-change and login facts, the names and
// frames got so far, the seasonal events played and a free-form map.

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"
#include "core/JsonMap.h"
#include "core/PlayerData.h"
#include "core/UserFrameData.h"
#include "core/UserNameData.h"

class DataGame {
public:
    // An avatar id drawn for a record without a player record: 0 .. this - 1.
    static constexpr int kRandomAvatarCount = 10;

    std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();
    std::uint8_t type_player = 0;
    bool isFirstShowChangeName = false;
    // Unix ms.
    std::int64_t LastTimeLogin = 0;
    std::int64_t FirstTimeJoinGame = 0;
    std::int32_t lastNormalFrameId = 0;
    std::int32_t lastNormalNameId = 0;
    std::shared_ptr<UserFrameData> userFrameData;
    std::shared_ptr<UserNameData> userNameData;
    bool HasChangeName = false;
    std::string listSpecialEventPlayed;
    // Values by key; an empty object at creation.
    nlohmann::ordered_json data = nlohmann::ordered_json::object();

    // The player record's avatar; a random one (0 .. 9) without a record.
    std::int32_t avatar_id() const;
    // Sets the player record's avatar, making the record first when there is none.
    void set_avatar_id(std::int32_t id);

    template <typename T>
    void Set(const std::string& key, const T& value) {
        JsonMap::Set(data, key, value);
    }
    template <typename T>
    T Get(const std::string& key) const {
        return JsonMap::Get<T>(data, key);
    }
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataGame& g) {
    j = BasicJsonType::object();
    if (g.playerData) j["playerData"] = *g.playerData;
    else j["playerData"] = nullptr;
    JsonFields::Write(j, "type_player", g.type_player);
    JsonFields::Write(j, "isFirstShowChangeName", g.isFirstShowChangeName);
    JsonFields::Write(j, "LastTimeLogin", g.LastTimeLogin);
    JsonFields::Write(j, "FirstTimeJoinGame", g.FirstTimeJoinGame);
    JsonFields::Write(j, "lastNormalFrameId", g.lastNormalFrameId);
    JsonFields::Write(j, "lastNormalNameId", g.lastNormalNameId);
    if (g.userFrameData) j["userFrameData"] = *g.userFrameData;
    else j["userFrameData"] = nullptr;
    if (g.userNameData) j["userNameData"] = *g.userNameData;
    else j["userNameData"] = nullptr;
    JsonFields::Write(j, "HasChangeName", g.HasChangeName);
    JsonFields::Write(j, "listSpecialEventPlayed", g.listSpecialEventPlayed);
    j["data"] = BasicJsonType(g.data);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataGame& g) {
    JsonFields::ExpectObject(j, "DataGame");
    // A record member: present and null means none, an object is read whole.
    auto readRecord = [&j](const char* key, auto& record) {
        auto it = j.find(key);
        if (it == j.end()) return;
        using Record = typename std::decay_t<decltype(record)>::element_type;
        if (it->is_null()) {
            record.reset();
            return;
        }
        record = std::make_shared<Record>(it->template get<Record>());
    };
    readRecord("playerData", g.playerData);
    JsonFields::Read(j, "type_player", g.type_player);
    JsonFields::Read(j, "isFirstShowChangeName", g.isFirstShowChangeName);
    JsonFields::Read(j, "LastTimeLogin", g.LastTimeLogin);
    JsonFields::Read(j, "FirstTimeJoinGame", g.FirstTimeJoinGame);
    JsonFields::Read(j, "lastNormalFrameId", g.lastNormalFrameId);
    JsonFields::Read(j, "lastNormalNameId", g.lastNormalNameId);
    readRecord("userFrameData", g.userFrameData);
    readRecord("userNameData", g.userNameData);
    JsonFields::Read(j, "HasChangeName", g.HasChangeName);
    JsonFields::Read(j, "listSpecialEventPlayed", g.listSpecialEventPlayed);
    if (auto it = j.find("data"); it != j.end()) g.data = nlohmann::ordered_json(*it);
}
