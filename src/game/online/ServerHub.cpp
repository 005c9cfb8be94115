#include "online/ServerHub.h"

#include <utility>

#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "online/CurlInternetProbe.h"

namespace {

std::shared_ptr<IInternetProbe>& ProbeSlot() {
    static std::shared_ptr<IInternetProbe> probe;
    return probe;
}

} // namespace

void ServerHub::SetInternetProbe(std::shared_ptr<IInternetProbe> probe) { ProbeSlot() = std::move(probe); }

IInternetProbe& ServerHub::InternetProbe() {
    std::shared_ptr<IInternetProbe>& probe = ProbeSlot();
    if (!probe) probe = std::make_shared<CurlInternetProbe>();
    return *probe;
}

engine::Task<bool> ServerHub::CheckInternetAvailable(int timeoutSeconds) {
    std::shared_ptr<InternetProbeAnswer> answer = InternetProbe().Head(kConnectivityCheckUrl, timeoutSeconds);
    if (!answer) co_return false;
    // The probe carries the timeout too; the frame loop stops waiting at the
    // same moment, so a probe that never answers still reads as offline.
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + static_cast<double>(timeoutSeconds);
    engine::WaitUntil answered([answer, deadline] {
        return answer->done.load(std::memory_order_acquire) ||
               engine::Time::realtimeSinceStartupAsDouble() >= deadline;
    });
    if (!answer->done.load(std::memory_order_acquire)) co_await answered;
    co_return answer->done.load(std::memory_order_acquire) && answer->succeeded.load(std::memory_order_relaxed);
}
