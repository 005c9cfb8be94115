#pragma once
// The registry of the real-time server's request senders: one instance of
// every sender class of the game, under its class name. A name keeps the
// first sender registered under it.
//
// Main thread only.

#include <map>
#include <memory>
#include <string>

#include "core/FactoryBase.h"
#include "online/ISendRequestServer.h"

class FactorySendRequestServer : public master::FactoryBase<std::string, ISendRequestServer> {
public:
    // Registers every sender class of the game.
    FactorySendRequestServer();

    // False (and the sender dropped) when the name is taken.
    bool Register(const std::string& name, std::unique_ptr<ISendRequestServer> sender);
    const std::map<std::string, std::unique_ptr<ISendRequestServer>>& Dictionary() const { return dic; }
};
