/*
 * Fills the reply table once, at construction, so a later lookup by action name finds a ready
 * handler.
 */
#include "online/FactoryProcessDataServer.h"

#include "online/ProcessUserReplies.h"

FactoryProcessDataServer::FactoryProcessDataServer() {
    // The game's reply handlers register here, one line each.
    Register(std::make_unique<ProcessGetCompareDataSuccess>());
    Register(std::make_unique<ProcessGetCompareDataFailed>());
    Register(std::make_unique<ProcessLinkSocialAccountSuccess>());
    Register(std::make_unique<ProcessLinkSocialAccountFailed>());
    Register(std::make_unique<ProcessLogOutSuccess>());
    Register(std::make_unique<ProcessLogOutFailed>());
    Register(std::make_unique<ProcessSynchUserDataFailed>());
}

bool FactoryProcessDataServer::Register(std::unique_ptr<IProcessDataServer> handler) {
    if (!handler) return false;
    // The name is read before the handler moves into the map; try_emplace leaves the handler
    // untouched when the key exists, and it dies on return.
    std::string action = handler->GetActionName();
    return dic.try_emplace(std::move(action), std::move(handler)).second;
}
