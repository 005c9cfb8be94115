#pragma once
// A handler of the real-time server's replies of one action.

#include <string>

#include <nlohmann/json.hpp>

// A frame from the server: members "guild", "auth", "chat", "user",
// "battle", "adventure", "leaderboards", "userfriends", "weeklyContest",
// "guildgoal", "survey", "mail", each (when present) {"action", "data"}.
using DataServerReceived = nlohmann::json;

class IProcessDataServer {
public:
    virtual ~IProcessDataServer() = default;
    virtual std::string GetActionName() const = 0;
    virtual void Process(const DataServerReceived& frame) = 0;
};
