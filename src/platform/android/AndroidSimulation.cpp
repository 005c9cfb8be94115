#include "platform/android/AndroidSimulation.h"

namespace platform::android {

AndroidSimulation::AndroidSimulation() {
    player_.Register();
    framework_.Register();
    gameUtil_.Register();
    timeUtil_.Register();
}

AndroidSimulation::~AndroidSimulation() {
    gameUtil_.pluginThread().Stop();
    timeUtil_.Unregister();
    gameUtil_.Unregister();
    framework_.Unregister();
    player_.Unregister();
}

} // namespace platform::android
