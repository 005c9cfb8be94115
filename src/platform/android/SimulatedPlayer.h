#pragma once
// The simulated engine player: its player class with the static field that
// holds the host activity, and the activity itself, which records the
// activities started from it (startActivity) and keeps the runtime
// permissions the person granted (checkSelfPermission answers 0 for a
// granted one, -1 otherwise). A permission request (requestPermission with
// the permission and a request code) shows the system's question; the
// simulated person answers it as scripted: by default they dismiss it, and
// the permission stays denied.
//
// Thread-safe: the activity may be called from any thread.

#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "platform/android/SimulatedJavaClass.h"

namespace platform::android {

class JavaInstance;

class SimulatedPlayer {
public:
    SimulatedPlayer();

    // Adds both classes to the registry / takes them out again.
    void Register();
    void Unregister();

    const std::shared_ptr<SimulatedJavaClass>& playerClass() const { return player_; }
    const std::shared_ptr<SimulatedJavaClass>& activityClass() const { return activityClass_; }
    // The host activity (the value of the player's current-activity field).
    const std::shared_ptr<JavaInstance>& activity() const { return activity_; }

    static constexpr int kPermissionGranted = 0;
    static constexpr int kPermissionDenied = -1;
    void GrantPermission(const std::string& permission);
    void RevokePermission(const std::string& permission);
    bool IsPermissionGranted(const std::string& permission) const;
    // How the person answers the next permission questions.
    void AnswerPermissionRequests(bool grant);

private:
    std::shared_ptr<SimulatedJavaClass> player_;
    std::shared_ptr<SimulatedJavaClass> activityClass_;
    std::shared_ptr<JavaInstance> activity_;

    struct Permissions {
        std::mutex mutex;
        std::set<std::string> granted;
        bool grantOnRequest = false;
    };
    // Shared with the activity's methods, which may outlive a call into this object.
    std::shared_ptr<Permissions> permissions_ = std::make_shared<Permissions>();
};

} // namespace platform::android
