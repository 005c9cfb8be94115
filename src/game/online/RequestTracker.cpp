/*
 * Keeps a table of unanswered requests by action and a repeating delayed call beside it.
 * TrackRequest adds an entry and starts the loop if it is not running; both kinds of answer remove
 * one through TakeOldest. StopChecking, also reached on a socket error, empties the table and
 * retires the loop. The lock is re-entrant because these methods call one another while holding
 * it.
 */
#include "online/RequestTracker.h"

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "online/SocketHub.h"
#include "sdk/SdkUtil.h"

namespace {

// The monitoring loop's pause (seconds of game time).
constexpr float kCheckSeconds = 5.0f;

} // namespace

void RequestTracker::TrackRequest(const std::string& action) {
    // Until the game is logged in, only the login action is tracked; others are dropped without a
    // warning.
    if (action != kLoginAction && !SocketHub::IsLoggedGame.Value()) return;
    if (action.empty()) {
        engine::Log::Warning("Attempted to track a request with null or empty action name");
        return;
    }
    std::lock_guard<std::recursive_mutex> hold(lock_);
    StartChecking();
    active_[action].push_back({action, zentrik::sdk::SdkUtil::CurrentTimeMilis()});
}

void RequestTracker::LogRequestSuccess(const std::string& action) {
    TakeOldest(action, "Cannot find matching request for response: ");
}

void RequestTracker::LogRequestFailed(const std::string& action, const std::string& error) {
    (void)error;
    TakeOldest(action, "Cannot find matching request for failed response: ");
}

// Answers are matched by action alone: with two requests of one action pending, the first answer
// removes the earlier. A list that becomes empty is erased with its key, so one answer too many
// ends in the warning.
void RequestTracker::TakeOldest(const std::string& action, const char* warning) {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    auto it = active_.find(action);
    if (it == active_.end() || it->second.empty()) {
        engine::Log::Warning(warning + action);
        return;
    }
    it->second.erase(it->second.begin());
    if (it->second.empty()) active_.erase(it);
}

void RequestTracker::StartChecking() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    if (running_) return;
    running_ = true;
    CheckLater(++loop_);
}

void RequestTracker::StopChecking() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    running_ = false;
    // The flag alone would not end a waiting call if checking restarted before it woke. Started as
    // loop 1, stopped (2) and restarted (3), the old call finds 3 instead of 1 and ends.
    ++loop_;
    ClearAllRequests();
}

void RequestTracker::ClearAllRequests() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    active_.clear();
}

void RequestTracker::OnSocketServerError() { StopChecking(); }

bool RequestTracker::isRunning() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    return running_;
}

std::map<std::string, std::vector<RequestTracker::RequestInfo>> RequestTracker::ActiveRequests() {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    return active_;
}

void RequestTracker::CheckLater(std::uint64_t loop) {
    // The loop wakes every few seconds while it is the current one; it
    // times nothing out (the lists only shrink by their answers).
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    if (!engine) return;
    engine->DelayedCall(kCheckSeconds, [loop] {
        {
            // The lock covers only the test and is released before the next wake is scheduled.
            std::lock_guard<std::recursive_mutex> hold(lock_);
            if (!running_ || loop_ != loop) return;
        }
        CheckLater(loop);
    });
}
