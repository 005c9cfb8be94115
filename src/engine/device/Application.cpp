/*
 * Holds the app's paths, name, identifier, version and reachability in function-local statics,
 * each built on first use, so a call made while other globals are still being initialised finds
 * them ready. The default persistent folder takes its name from the product name at the first read
 * and is then kept. Register the product name before that read, since a later change no longer
 * moves the folder.
 */
#include "engine/device/Application.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string& PersistentPath() {
    static std::string path;
    return path;
}

std::string& DataPath() {
    static std::string path;
    return path;
}

std::string& ProductName() {
    static std::string name = Application::kUnnamedProduct;
    return name;
}

std::string& Identifier() {
    static std::string identifier;
    return identifier;
}

std::string& Version() {
    static std::string version;
    return version;
}

NetworkReachability& Reachability() {
    static NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    return reachability;
}

// With XDG_DATA_HOME set to /data and the product name "app" this gives /data/app. A variable that
// is unset or empty falls through to the next choice, ending in the working directory.
std::string DefaultPersistentPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/" + ProductName();
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/" + ProductName();
    }
    return "./" + ProductName();
}

} // namespace

const std::string& Application::persistentDataPath() {
    std::string& path = PersistentPath();
    // An empty path counts as not chosen yet.
    if (path.empty()) {
        path = DefaultPersistentPath();
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        // A failure is only logged: the path is kept and returned, and later reads do not try to
        // create the folder again.
        if (ec) Log::Error("Cannot create the data folder " + path + ": " + ec.message());
    }
    return path;
}

void Application::SetPersistentDataPath(const std::string& path) {
    // Assigns into the same string, so references handed out earlier show the new path.
    PersistentPath() = path;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (ec) Log::Error("Cannot create the data folder " + path + ": " + ec.message());
}

const std::string& Application::dataPath() { return DataPath(); }
void Application::SetDataPath(const std::string& path) { DataPath() = path; }

const std::string& Application::productName() { return ProductName(); }
void Application::SetProductName(const std::string& name) {
    ProductName() = name.empty() ? std::string(kUnnamedProduct) : name;
}

const std::string& Application::identifier() { return Identifier(); }
void Application::SetIdentifier(const std::string& identifier) { Identifier() = identifier; }

const std::string& Application::version() { return Version(); }
void Application::SetVersion(const std::string& version) { Version() = version; }

NetworkReachability Application::internetReachability() { return Reachability(); }
void Application::SetInternetReachability(NetworkReachability reachability) { Reachability() = reachability; }

} // namespace engine
