#pragma once
// The real-time server's reply handlers by action name: one instance of
// every handler class of the game, from the explicit list in its
// constructor; the first registration of a name wins.

#include <map>
#include <memory>
#include <string>

#include "core/FactoryBase.h"
#include "online/IProcessDataServer.h"

class FactoryProcessDataServer : public master::FactoryBase<std::string, IProcessDataServer> {
public:
    FactoryProcessDataServer();

    // False (and the handler dropped) when its action is taken.
    bool Register(std::unique_ptr<IProcessDataServer> handler);
    const std::map<std::string, std::unique_ptr<IProcessDataServer>>& DictionaryProcess() const { return dic; }
};
