#pragma once
// The ad classes of the maker's Android plugin on the simulated device: their
// Java names and their methods with the plugin's names and Java types.

#include <vector>

#include "platform/android/SimulatedAdObject.h"

namespace platform::android::plugin_ads {

inline constexpr const char* kAdmobClass = "zentrik.plugin.myads.adsmob.AdsAdmobMy";
inline constexpr const char* kFbClass = "zentrik.plugin.myads.adsfb.AdsFbMy";
inline constexpr const char* kMyTargetClass = "zentrik.plugin.myads.mytarget.AdsMyTarget";
inline constexpr const char* kMyYandexClass = "zentrik.plugin.myads.myyandex.AdsMyYandex";
inline constexpr const char* kMaxClass = "zentrik.plugin.myads.adsmax.AdsMaxMy";

// The networks that serve each object's ads unless a test scripts another.
inline constexpr const char* kAdmobNetwork = "admob";
inline constexpr const char* kFbNetwork = "facebook";
inline constexpr const char* kMyTargetNetwork = "mytarget";
inline constexpr const char* kMyYandexNetwork = "yandex";
inline constexpr const char* kMaxNetwork = "applovin";

std::vector<SimulatedAdObject::Method> AdmobMethods();
std::vector<SimulatedAdObject::Method> FbMethods();
// myTarget and Yandex have the same methods.
std::vector<SimulatedAdObject::Method> MyTargetMethods();
std::vector<SimulatedAdObject::Method> MaxMethods();

} // namespace platform::android::plugin_ads
