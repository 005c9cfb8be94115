/*
 * Builds one simulated Java class whose static methods have empty bodies, so a call changes no
 * state here, and adds it to JavaClassRegistry or removes it by name.
 */
#include "platform/android/SimulatedGGHelper.h"

#include "platform/android/JavaClassRegistry.h"

namespace platform::android {

SimulatedGGHelper::SimulatedGGHelper() : class_(std::make_shared<SimulatedJavaClass>(kClassName)) {
    class_->AddConstructor({});
    class_->AddStaticMethod("login", {}, JType::Void, {});
    class_->AddStaticMethod("submitScore", {JType::Int, JType::String}, JType::Void, {});
    class_->AddStaticMethod("showLeaderBoard", {}, JType::Void, {});
}

void SimulatedGGHelper::Register() { JavaClassRegistry::Register(class_); }

void SimulatedGGHelper::Unregister() { JavaClassRegistry::Unregister(class_->name()); }

} // namespace platform::android
