#pragma once
// Where the game keeps its files: the persistent folder (player data) and the
// built-in data folder (levels, tables, item definitions); and the app's
// store identifier.

#include <string>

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

    static const char* kGameFolderName;
    static const char* kDefaultIdentifier;
};

} // namespace engine
