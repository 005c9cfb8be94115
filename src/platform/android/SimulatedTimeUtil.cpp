/*
 * Declares a simulated class with an argumentless constructor and a static method that answers
 * from the engine clock.
 */
#include "platform/android/SimulatedTimeUtil.h"

#include "engine/loop/Clock.h"
#include "platform/android/JavaClassRegistry.h"

namespace platform::android {

SimulatedTimeUtil::SimulatedTimeUtil() : class_(std::make_shared<SimulatedJavaClass>(kClassName)) {
    class_->AddConstructor({});
    class_->AddStaticMethod("getTimeLocal", {JType::Object}, JType::Long,
                            [](JavaInstance*, const std::vector<JValue>&) { return JValue(engine::Clock::Now()); });
}

void SimulatedTimeUtil::Register() { JavaClassRegistry::Register(class_); }

void SimulatedTimeUtil::Unregister() { JavaClassRegistry::Unregister(class_->name()); }

} // namespace platform::android
