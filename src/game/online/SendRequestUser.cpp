#include "online/SendRequestUser.h"

#include <nlohmann/json.hpp>

#include "engine/core/Find.h"
#include "online/RequestTracker.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"

namespace {

// The parameters of a user request with every member at its unset value;
// zero members are left out of a frame, these stay.
nlohmann::ordered_json UnsetParameters() {
    return nlohmann::ordered_json{{"level", -1},       {"createdDate", -1}, {"areasCompleted", -1},
                                  {"avatarId", -2},    {"frameId", -1},     {"nameId", -1},
                                  {"firstTryWins", -1}, {"resourceId", -100}, {"type", -1}};
}

nlohmann::ordered_json Frame(const char* action, nlohmann::ordered_json parameters) {
    nlohmann::ordered_json frame;
    frame["user"] = nlohmann::ordered_json{{"action", action}, {"parameters", std::move(parameters)}};
    return frame;
}

} // namespace

std::string SendRequestUser::GetResourceFrame(int id) {
    nlohmann::ordered_json parameters = UnsetParameters();
    if (id == 0)
        parameters.erase("resourceId");
    else
        parameters["resourceId"] = id;
    return Frame(kActionGetResource, std::move(parameters)).dump();
}

std::string SendRequestUser::UpdateUserInfoFrame(const UserInfoUpdate& info) {
    // Members in the order of the request's parameters; a zero number or an
    // empty text is left out, as every request frame does.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    const auto number = [&parameters](const char* key, std::int64_t value) {
        if (value != 0) parameters[key] = value;
    };
    const auto text = [&parameters](const char* key, const std::string& value) {
        if (!value.empty()) parameters[key] = value;
    };
    number("level", info.level);
    text("name", info.name);
    number("createdDate", info.createTime);
    text("socialId", info.socialId);
    number("areasCompleted", info.areasCompleted);
    number("avatarId", info.avatarId);
    number("frameId", info.frameId);
    number("nameId", info.nameId);
    text("avatarUrl", info.avatarUrl);
    number("firstTryWins", info.firstTryWins);
    number("resourceId", -100);
    number("type", -1);
    return Frame(kActionUpdateInfo, std::move(parameters)).dump();
}

void SendRequestUser::RequestGetResource(int id) { Send(GetResourceFrame(id), kActionGetResource); }

void SendRequestUser::UpdateUserInfo(const UserInfoUpdate& info) { Send(UpdateUserInfoFrame(info), kActionUpdateInfo); }

void SendRequestUser::Send(const std::string& frame, const std::string& action) {
    ServerHub* hub = engine::FindObjectOfType<ServerHub>();
    SocketHub* socket = hub ? hub->Socket() : nullptr;
    if (!socket) return;
    socket->Send(frame, true);
    RequestTracker::TrackRequest(action);
}
