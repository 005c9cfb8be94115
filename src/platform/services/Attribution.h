#pragma once
// The install-attribution client: named events with text parameters. The
// game reaches the installed client through Current(); tests install a
// SimulatedAttribution of their own (or read the built-in one).
// Main thread only.

#include <map>
#include <string>
#include <string_view>

namespace platform::services {

class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;

    static Attribution& Current();
    // Installs a client; nullptr restores the built-in one. The caller keeps
    // ownership and must outlive the installation.
    static void Install(Attribution* client);
};

} // namespace platform::services
