#pragma once
// Where the game keeps its files: the persistent folder (player data) and the
// built-in data folder (levels, tables, item definitions); the app's store
// identifier; and the device's network reachability.

#include <string>

#include "engine/device/NetworkReachability.h"

namespace engine {

class Application {
public:
    // The persistent folder; created on first use. Set from --data-dir, else
    // $XDG_DATA_HOME/<game>, else ~/.local/share/<game>.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // The built-in data folder (read only).
    static const std::string& dataPath();
    static void SetDataPath(const std::string& path);

    // The app's store identifier (its package name).
    static const std::string& identifier();
    static void SetIdentifier(const std::string& identifier);

    // How the device reaches the network; reachable via the local network
    // unless the platform (or a test) says otherwise.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static const char* kGameFolderName;
    static const char* kDefaultIdentifier;
};

} // namespace engine
