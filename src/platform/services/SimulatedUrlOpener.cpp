/*
 * Logs each requested address and records it at the back, dropping the oldest once more than 1000
 * are held.
 */
#include "platform/services/SimulatedUrlOpener.h"

#include "engine/core/Log.h"

namespace platform::services {

void SimulatedUrlOpener::OpenURL(std::string_view url) {
    engine::Log::Debug(std::string("Simulated device opens ").append(url));
    opened_.emplace_back(url);
    if (opened_.size() > kMaxRecorded) opened_.pop_front();
}

} // namespace platform::services
