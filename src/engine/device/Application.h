#pragma once
// Where the app keeps its files: the persistent folder (player data) and the
// built-in data folder (levels, tables, item definitions); the app's product
// name and store identifier; and the device's network reachability. The app
// registers its name, identifier and data folder at start-up.

#include <string>

#include "engine/device/NetworkReachability.h"

namespace engine {

class Application {
public:
    // The persistent folder; created on first use. Set from --data-dir, else
    // $XDG_DATA_HOME/<product name>, else ~/.local/share/<product name>.
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(const std::string& path);

    // The built-in data folder (read only).
    static const std::string& dataPath();
    static void SetDataPath(const std::string& path);

    // The app's name; the default persistent folder is named after it.
    static const std::string& productName();
    static void SetProductName(const std::string& name);

    // The app's store identifier (its package name).
    static const std::string& identifier();
    static void SetIdentifier(const std::string& identifier);

    // The app's version text, as the store shows it.
    static const std::string& version();
    static void SetVersion(const std::string& version);

    // How the device reaches the network; reachable via the local network
    // unless the platform (or a test) says otherwise.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // The name of the platform the app runs on: the simulated phone is an
    // Android device.
    static constexpr const char* kPlatformName = "Android";
    static std::string platform() { return kPlatformName; }

    // The product name of an app that registered none.
    static constexpr const char* kUnnamedProduct = "app";
};

} // namespace engine
