/*
 * Holds one process-wide opener pointer; while it is null, Current() falls back to a simulated
 * opener built on first use.
 */
#include "platform/services/UrlOpener.h"

#include "platform/services/SimulatedUrlOpener.h"

namespace platform::services {

namespace {

UrlOpener* installed = nullptr;

UrlOpener& BuiltIn() {
    static SimulatedUrlOpener opener;
    return opener;
}

} // namespace

UrlOpener& UrlOpener::Current() { return installed ? *installed : BuiltIn(); }

void UrlOpener::Install(UrlOpener* opener) { installed = opener; }

} // namespace platform::services
