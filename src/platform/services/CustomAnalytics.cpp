/*
 * Keeps one pointer to the installed sink; while it is null, Current() falls back to a simulated
 * sink that is built on first use.
 */
#include "platform/services/CustomAnalytics.h"

#include "platform/services/SimulatedCustomAnalytics.h"

namespace platform::services {

namespace {

CustomAnalytics* installed = nullptr;

CustomAnalytics& BuiltIn() {
    static SimulatedCustomAnalytics sink;
    return sink;
}

} // namespace

CustomAnalytics& CustomAnalytics::Current() { return installed ? *installed : BuiltIn(); }

void CustomAnalytics::Install(CustomAnalytics* sink) { installed = sink; }

} // namespace platform::services
