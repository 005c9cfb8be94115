/*
 * Builds the table of request senders at construction; a null sender or a taken name leaves the
 * table unchanged.
 */
#include "online/FactorySendRequestServer.h"

#include "online/SendRequestUser.h"

FactorySendRequestServer::FactorySendRequestServer() {
    Register(SendRequestUser::kClassName, std::make_unique<SendRequestUser>());
}

bool FactorySendRequestServer::Register(const std::string& name, std::unique_ptr<ISendRequestServer> sender) {
    if (!sender) return false;
    return dic.try_emplace(name, std::move(sender)).second;
}
