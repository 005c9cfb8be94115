#pragma once
// The scene singleton of the online services. It offers the explicit
// connectivity check that downloads run before they start.
//
// Main thread only; the check's request may run on a worker of its probe.

#include <memory>

#include "core/Singleton.h"
#include "engine/loop/Task.h"
#include "online/IInternetProbe.h"

class ServerHub : public master::Singleton<ServerHub> {
    COMPONENT(, ServerHub)
public:
    // The page of the connectivity check: it answers a HEAD request with a
    // success status.
    static constexpr const char* kConnectivityCheckUrl = "https://connectivitycheck.gstatic.com/generate_204";

    // True when a HEAD request to the check page succeeds within the
    // timeout; false on no connection, timeout or an error status. Await it
    // from a routine: it waits on the frame loop, never blocks it.
    static engine::Task<bool> CheckInternetAvailable(int timeoutSeconds);

    // The request the check sends (libcurl unless replaced, e.g. by tests);
    // null restores the default.
    static void SetInternetProbe(std::shared_ptr<IInternetProbe> probe);
    static IInternetProbe& InternetProbe();
};
