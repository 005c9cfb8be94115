/*
 * Keeps the online state that other code asks for. Update polls the reachability and raises an
 * event only on a change, while CheckInternetAvailable makes a real request and waits for it on
 * the frame loop. Ranking requests pass two time gates before going on to APIHub, which also
 * supplies the time of the last ranking received. The probe and the sender registry sit in static
 * slots filled on first use; the socket client is optional and set from outside.
 */
#include "online/ServerHub.h"

#include <utility>

#include "engine/device/Application.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Time.h"
#include "online/CurlInternetProbe.h"
#include "online/APIHub.h"
#include "online/API_GetRankGlobal.h"
#include "online/OnlineSettings.h"
#include "online/SocketHub.h"
#include "sdk/GameHelper.h"

namespace {

std::shared_ptr<IInternetProbe>& ProbeSlot() {
    static std::shared_ptr<IInternetProbe> probe;
    return probe;
}

std::unique_ptr<FactorySendRequestServer>& FactorySlot() {
    static std::unique_ptr<FactorySendRequestServer> factory;
    return factory;
}

} // namespace

FactorySendRequestServer& ServerHub::FactorySendRequestServer() {
    std::unique_ptr<::FactorySendRequestServer>& factory = FactorySlot();
    if (!factory) factory = std::make_unique<::FactorySendRequestServer>();
    return *factory;
}

// Destroys the registry held before, so a reference got from the getter must not be kept across
// this call.
void ServerHub::FactorySendRequestServer(std::unique_ptr<::FactorySendRequestServer> factory) {
    FactorySlot() = std::move(factory);
}

void ServerHub::SetInternetProbe(std::shared_ptr<IInternetProbe> probe) { ProbeSlot() = std::move(probe); }

IInternetProbe& ServerHub::InternetProbe() {
    std::shared_ptr<IInternetProbe>& probe = ProbeSlot();
    if (!probe) probe = std::make_shared<CurlInternetProbe>();
    return *probe;
}

engine::Task<bool> ServerHub::CheckInternetAvailable(int timeoutSeconds) {
    std::shared_ptr<InternetProbeAnswer> answer = InternetProbe().Head(OnlineSettings::probePage, timeoutSeconds);
    if (!answer) co_return false;
    // The probe carries the timeout too; the frame loop stops waiting at the
    // same moment, so a probe that never answers still reads as offline.
    const double deadline = engine::Time::realtimeSinceStartupAsDouble() + static_cast<double>(timeoutSeconds);
    engine::WaitUntil answered([answer, deadline] {
        return answer->done.load(std::memory_order_acquire) ||
               engine::Time::realtimeSinceStartupAsDouble() >= deadline;
    });
    if (!answer->done.load(std::memory_order_acquire)) co_await answered;
    // Read again after the wait, so an answer arriving right at the deadline still counts. done is
    // loaded with acquire before succeeded, whose relaxed load relies on that order.
    co_return answer->done.load(std::memory_order_acquire) && answer->succeeded.load(std::memory_order_relaxed);
}

std::int64_t ServerHub::lastTimeGetRankingGlobal() { return APIHub::lastTimeGetRankingGlobal(); }

void ServerHub::lastTimeGetRankingGlobal(std::int64_t ms) { APIHub::lastTimeGetRankingGlobal(ms); }

std::string ServerHub::DomainServer() { return APIHub::DomainServer(); }

void ServerHub::Update() {
    const bool reachable = engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
    if (reachable == lastInternetState) return;
    // Stored before the event, so a listener that reads InternetState sees the new value. The
    // state starts false: a launch while online raises the event on the first Update, a launch
    // offline does not.
    lastInternetState = reachable;
    OnChangeInternetState.Raise();
}

void ServerHub::RequestGetRankingGlobal(std::function<void(std::shared_ptr<DataRankingGlobalReceive>)> callback) {
    const std::int64_t now = zentrik::sdk::GameHelper::CurrentTimeMilisReal();
    // The comparison is strict: with the last ranking at 1,000,000 ms, a request at 1,100,000 is
    // refused and one at 1,100,001 passes.
    const bool afterLastRanking = lastTimeGetRankingGlobal() + kRankingGlobalSpanMs < now;
    // The start value of -20 s lets the first request pass even at time 0, since 0 - (-20) reaches
    // the 20 s span.
    const bool afterLastRequest = engine::Time::unscaledTime() - timeRequestRankingGlobal >= timeSpanRequest;
    APIHub* hub = afterLastRanking && afterLastRequest ? APIHub::Instance() : nullptr;
    if (!hub) {
        if (callback) callback(nullptr);
        return;
    }
    // Counted from the request, not its answer: one that brings no ranking still blocks the next
    // 20 s, but leaves the 100,000 ms gate as it was.
    timeRequestRankingGlobal = engine::Time::unscaledTime();
    hub->GetRankingGlobal([callback = std::move(callback)](std::shared_ptr<DataRankingGlobalReceive> answer) {
        if (answer) lastTimeGetRankingGlobal(zentrik::sdk::GameHelper::CurrentTimeMilisReal());
        if (callback) callback(std::move(answer));
    });
}

// The game sets no real-time client, so there is nothing to connect or to
// disconnect.
void ServerHub::Start() { ConnectServer(); }

void ServerHub::ConnectServer() {
    if (socket) socket->Connect();
}

void ServerHub::Disconnect() {
    if (socket) socket->Disconnect();
}
