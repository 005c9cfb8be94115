#pragma once
// What the game tells the engine before anything else runs: its product name
// (the persistent folder is named after it), its store identifier and version, where its
// built-in data lies, its physics and sorting layers and the words that make its
// pictures round where they are drawn without art. The app, the developer
// tools, the benches and the tests call Register first thing.

#include "sdk/AppConfig.h"

class GameSetup {
public:
    GameSetup() = delete;

    static constexpr const char* kProductName = "ropegame";
    static constexpr const char* kIdentifier = zentrik::sdk::AppConfig::appid;
    static constexpr const char* kVersion = "1.0.0";

    static void Register();
};
