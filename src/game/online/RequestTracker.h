#pragma once
// The real-time server's requests waiting for their answers, by action,
// oldest first, with the time each was sent. The table is kept from the
// first tracked request until a socket error stops it; an answer (success
// or failure) takes the oldest request of its action off.
//
// One re-entrant lock guards the table and the running flag; the game
// calls it on the main thread (the connection's events arrive there).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

class RequestTracker {
public:
    struct RequestInfo {
        std::string Action;
        std::int64_t StartTime = 0;  // Unix ms, the device clock
    };

    RequestTracker() = delete;

    // The action the login frame is tracked under (spelled as the server knows it).
    static constexpr const char* kLoginAction = "authenication";

    static void TrackRequest(const std::string& action);
    static void LogRequestSuccess(const std::string& action);
    static void LogRequestFailed(const std::string& action, const std::string& error);
    static void StartChecking();
    static void StopChecking();
    static void ClearAllRequests();
    static void OnSocketServerError();

    static bool isRunning();
    // A copy of the pending table.
    static std::map<std::string, std::vector<RequestInfo>> ActiveRequests();

private:
    static void TakeOldest(const std::string& action, const char* warning);
    static void CheckLater(std::uint64_t loop);

    static inline std::recursive_mutex lock_;
    static inline std::map<std::string, std::vector<RequestInfo>> active_;
    static inline bool running_ = false;
    // Which monitoring loop may go on; a stopped one sees a newer number and ends.
    static inline std::uint64_t loop_ = 0;
};
