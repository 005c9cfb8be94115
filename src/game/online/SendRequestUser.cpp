#include "online/SendRequestUser.h"

#include <nlohmann/json.hpp>

#include "online/IServerSocket.h"

namespace {

// The parameters of a user request with every member at its unset value;
// zero members are left out of a frame, these stay.
nlohmann::ordered_json UnsetParameters() {
    return nlohmann::ordered_json{{"level", -1},       {"createdDate", -1}, {"areasCompleted", -1},
                                  {"avatarId", -2},    {"frameId", -1},     {"nameId", -1},
                                  {"firstTryWins", -1}, {"resourceId", -100}, {"type", -1}};
}

} // namespace

std::string SendRequestUser::GetResourceFrame(int id) {
    nlohmann::ordered_json parameters = UnsetParameters();
    if (id == 0)
        parameters.erase("resourceId");
    else
        parameters["resourceId"] = id;
    nlohmann::ordered_json frame;
    frame["user"] = nlohmann::ordered_json{{"action", kActionGetResource}, {"parameters", std::move(parameters)}};
    return frame.dump();
}

void SendRequestUser::RequestGetResource(int id) { Send(GetResourceFrame(id), kActionGetResource); }

void SendRequestUser::Send(const std::string& frame, const std::string& action) {
    if (!socket) return;
    socket->Send(frame, true);
    pendingRequests.push_back(action);
}
