#include "online/FactoryProcessDataServer.h"

FactoryProcessDataServer::FactoryProcessDataServer() {
    // The game's reply handlers register here, one line each.
}

bool FactoryProcessDataServer::Register(std::unique_ptr<IProcessDataServer> handler) {
    if (!handler) return false;
    std::string action = handler->GetActionName();
    return dic.try_emplace(std::move(action), std::move(handler)).second;
}
