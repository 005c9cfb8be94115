/*
 * Builds the player class, the activity class and one activity instance, and publishes the
 * instance through the player's static field. The permission state lives in a separate shared
 * block with its own mutex. The activity's methods and the public permission functions both work
 * on that block, so a grant made on one side is seen on the other.
 */
#include "platform/android/SimulatedPlayer.h"

#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/PlayerClass.h"

namespace platform::android {

SimulatedPlayer::SimulatedPlayer()
    : player_(std::make_shared<SimulatedJavaClass>(kPlayerClass)),
      activityClass_(std::make_shared<SimulatedJavaClass>(kPlayerActivityClass)) {
    activityClass_->AddMethod("startActivity", {JType::Object}, JType::Void, {});
    // The bodies hold the state weakly and do not capture this. Once the player is gone, checks
    // answer denied and requests do nothing.
    std::weak_ptr<Permissions> permissions = permissions_;
    activityClass_->AddMethod("checkSelfPermission", {JType::String}, JType::Int,
                              [permissions](JavaInstance*, const std::vector<JValue>& a) {
                                  // The locked pointer keeps the state, and so its mutex, alive
                                  // until the body ends.
                                  const auto state = permissions.lock();
                                  if (!state) return JValue(kPermissionDenied);
                                  std::lock_guard<std::mutex> lock(state->mutex);
                                  return JValue(state->granted.contains(a[0].AsString().value_or(""))
                                                    ? kPermissionGranted
                                                    : kPermissionDenied);
                              });
    activityClass_->AddMethod("requestPermission", {JType::String, JType::Int}, JType::Void,
                              [permissions](JavaInstance*, const std::vector<JValue>& a) {
                                  const auto state = permissions.lock();
                                  if (!state) return JValue();
                                  std::lock_guard<std::mutex> lock(state->mutex);
                                  // A request can only add a grant: when the answer is no, a
                                  // permission granted earlier stays. The request code is not
                                  // used, so the outcome is learned through checkSelfPermission.
                                  if (state->grantOnRequest) state->granted.insert(a[0].AsString().value_or(""));
                                  return JValue();
                              });
    // Made directly and not through Construct, so no constructor has to be declared and no
    // "<init>" call is recorded.
    activity_ = std::make_shared<JavaInstance>(activityClass_, kPlayerActivityClass);
    player_->SetStaticField(kCurrentActivityField, JValue(activity_));
}

void SimulatedPlayer::GrantPermission(const std::string& permission) {
    std::lock_guard<std::mutex> lock(permissions_->mutex);
    permissions_->granted.insert(permission);
}

void SimulatedPlayer::RevokePermission(const std::string& permission) {
    std::lock_guard<std::mutex> lock(permissions_->mutex);
    permissions_->granted.erase(permission);
}

bool SimulatedPlayer::IsPermissionGranted(const std::string& permission) const {
    std::lock_guard<std::mutex> lock(permissions_->mutex);
    return permissions_->granted.contains(permission);
}

void SimulatedPlayer::AnswerPermissionRequests(bool grant) {
    std::lock_guard<std::mutex> lock(permissions_->mutex);
    // Stays in force for every later request until it is changed again.
    permissions_->grantOnRequest = grant;
}

void SimulatedPlayer::Register() {
    JavaClassRegistry::Register(player_);
    JavaClassRegistry::Register(activityClass_);
}

void SimulatedPlayer::Unregister() {
    JavaClassRegistry::Unregister(player_->name());
    JavaClassRegistry::Unregister(activityClass_->name());
}

} // namespace platform::android
