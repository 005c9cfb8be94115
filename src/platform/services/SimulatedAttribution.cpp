#include "platform/services/SimulatedAttribution.h"

namespace platform::services {

namespace {

Attribution* installed = nullptr;

} // namespace

Attribution& Attribution::Current() {
    static SimulatedAttribution builtIn;
    return installed ? *installed : builtIn;
}

void Attribution::Install(Attribution* client) { installed = client; }

void SimulatedAttribution::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    events_.push_back({std::string(name), values});
    if (events_.size() > kMaxRecorded) events_.pop_front();
}

} // namespace platform::services
