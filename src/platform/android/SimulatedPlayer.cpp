#include "platform/android/SimulatedPlayer.h"

#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/PlayerClass.h"

namespace platform::android {

SimulatedPlayer::SimulatedPlayer()
    : player_(std::make_shared<SimulatedJavaClass>(kPlayerClass)),
      activityClass_(std::make_shared<SimulatedJavaClass>(kPlayerActivityClass)) {
    activityClass_->AddMethod("startActivity", {JType::Object}, JType::Void, {});
    activity_ = std::make_shared<JavaInstance>(activityClass_, kPlayerActivityClass);
    player_->SetStaticField(kCurrentActivityField, JValue(activity_));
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
