/*
 * Turns an outgoing message into a JSON tree, from SendDataServer through UserSendData down to its
 * Parameters. The JSON library finds the to_json overloads by argument type, so writing the outer
 * object brings in the inner ones. A caller fills only the parameters its action needs and leaves
 * the rest at their initial values.
 */
#pragma once
// The outbound frames of the real-time server: one feature member per frame;
// the user feature is {"action", "parameters"}. Written with the online
// requests' writer setting, so null members and members at their type's
// default value are left out, while the parameters' unset values (-1, -2,
// -100) stay.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/JsonFields.h"
#include "online/UserData.h"

class UserSendData {
public:
    // One set of fields serves all actions. Unset numbers start at -1, except avatarId at -2,
    // resourceId at -100, and amount and count at 0. Under the writer setting above, an untouched
    // level goes out as -1, while an amount of 0 is left out.
    class Parameters {
    public:
        std::int32_t level = -1;
        std::string name;
        std::int64_t createdDate = -1;
        std::string socialId;
        std::int32_t areasCompleted = -1;
        std::int32_t avatarId = -2;
        std::int32_t frameId = -1;
        std::int32_t nameId = -1;
        std::string avatarUrl;
        std::int32_t firstTryWins = -1;
        std::int32_t resourceId = -100;
        std::int32_t type = -1;
        std::string playerUUID;
        std::string senderId;
        std::int32_t amount = 0;
        std::string token;
        std::string facebookId;
        std::string googleId;
        std::string appleId;
        std::string platformToken;
        // Shared, not copied: the message carries the record as it stands when the JSON is built,
        // not when this was assigned.
        std::shared_ptr<UserData> data;
        std::int32_t count = 0;
    };

    std::string action;
    // An empty optional means no parameters at all, unlike a Parameters object whose fields are
    // all unset.
    std::optional<Parameters> parameters;
};

class SendDataServer {
public:
    std::optional<UserSendData> user;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const UserSendData::Parameters& p) {
    // Starts from an empty object, dropping whatever j held before. A new field needs both a
    // member above and a line here, or it is never written.
    j = BasicJsonType::object();
    JsonFields::Write(j, "level", p.level);
    JsonFields::Write(j, "name", p.name);
    JsonFields::Write(j, "createdDate", p.createdDate);
    JsonFields::Write(j, "socialId", p.socialId);
    JsonFields::Write(j, "areasCompleted", p.areasCompleted);
    JsonFields::Write(j, "avatarId", p.avatarId);
    JsonFields::Write(j, "frameId", p.frameId);
    JsonFields::Write(j, "nameId", p.nameId);
    JsonFields::Write(j, "avatarUrl", p.avatarUrl);
    JsonFields::Write(j, "firstTryWins", p.firstTryWins);
    JsonFields::Write(j, "resourceId", p.resourceId);
    JsonFields::Write(j, "type", p.type);
    JsonFields::Write(j, "playerUUID", p.playerUUID);
    JsonFields::Write(j, "senderId", p.senderId);
    JsonFields::Write(j, "amount", p.amount);
    JsonFields::Write(j, "token", p.token);
    JsonFields::Write(j, "facebookId", p.facebookId);
    JsonFields::Write(j, "googleId", p.googleId);
    JsonFields::Write(j, "appleId", p.appleId);
    JsonFields::Write(j, "platformToken", p.platformToken);
    // The pointer must be tested before it is dereferenced; null becomes a JSON null, which is
    // left to the writer setting.
    if (p.data)
        j["data"] = *p.data;
    else
        j["data"] = nullptr;
    JsonFields::Write(j, "count", p.count);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const UserSendData& u) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "action", u.action);
    JsonFields::Write(j, "parameters", u.parameters);
}

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const SendDataServer& s) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "user", s.user);
}
