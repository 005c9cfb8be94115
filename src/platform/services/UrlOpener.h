#pragma once
// Opens an address outside the game: a web page in the browser, or a store
// page in the store app. The game reaches the installed opener through
// Current(); tests install a SimulatedUrlOpener of their own (or read the
// built-in one). Main thread only.

#include <string_view>

namespace platform::services {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;

    virtual void OpenURL(std::string_view url) = 0;

    // The installed opener; the built-in simulated one unless replaced.
    static UrlOpener& Current();
    // Installs an opener; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(UrlOpener* opener);
};

} // namespace platform::services
