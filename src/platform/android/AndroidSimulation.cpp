/*
 * Assembles the simulated device: the constructor sets up each ad object with its class name,
 * dialect, method table and network, then registers everything, and the destructor undoes it.
 * Teardown runs through the groups in reverse order of registration.
 */
#include "platform/android/AndroidSimulation.h"

#include "platform/android/PluginAdClasses.h"

namespace platform::android {

using Dialect = SimulatedAdObject::Dialect;

AndroidSimulation::AndroidSimulation()
    : admob_(plugin_ads::kAdmobClass, Dialect::Coded, plugin_ads::AdmobMethods(), plugin_ads::kAdmobNetwork),
      fb_(plugin_ads::kFbClass, Dialect::CodedNoNetwork, plugin_ads::FbMethods(), plugin_ads::kFbNetwork),
      myTarget_(plugin_ads::kMyTargetClass, Dialect::Named, plugin_ads::MyTargetMethods(),
                plugin_ads::kMyTargetNetwork),
      myYandex_(plugin_ads::kMyYandexClass, Dialect::Named, plugin_ads::MyTargetMethods(),
                plugin_ads::kMyYandexNetwork),
      max_(plugin_ads::kMaxClass, Dialect::CodedMax, plugin_ads::MaxMethods(), plugin_ads::kMaxNetwork) {
    player_.Register();
    framework_.Register();
    gameUtil_.Register();
    timeUtil_.Register();
    ggHelper_.Register();
    for (SimulatedAdObject* ads : {&admob_, &fb_, &myTarget_, &myYandex_, &max_}) ads->Register();
    listenerObjects_.Register();
}

AndroidSimulation::~AndroidSimulation() {
    // Each object's plugin thread is stopped before its class is unregistered, so a callback still
    // running does not find its class gone.
    listenerObjects_.pluginThread().Stop();
    listenerObjects_.Unregister();
    for (SimulatedAdObject* ads : {&admob_, &fb_, &myTarget_, &myYandex_, &max_}) {
        ads->pluginThread().Stop();
        ads->Unregister();
    }
    gameUtil_.pluginThread().Stop();
    ggHelper_.Unregister();
    timeUtil_.Unregister();
    gameUtil_.Unregister();
    framework_.Unregister();
    player_.Unregister();
}

void AndroidSimulation::SettleAds() {
    for (SimulatedAdObject* ads : {&admob_, &fb_, &myTarget_, &myYandex_, &max_}) ads->Settle();
}

} // namespace platform::android
