/*
 * Keeps one replaceable client pointer and falls back to a simulated client.
 */
#include "platform/services/Analytics.h"

#include "platform/services/SimulatedAnalytics.h"

namespace platform::services {

namespace {

Analytics* installed = nullptr;

Analytics& BuiltIn() {
    // Constructed on first use and then kept, recorded state included.
    static SimulatedAnalytics client;
    return client;
}

} // namespace

Analytics& Analytics::Current() { return installed ? *installed : BuiltIn(); }

void Analytics::Install(Analytics* client) { installed = client; }

} // namespace platform::services
