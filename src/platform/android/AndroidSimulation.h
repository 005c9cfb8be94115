#pragma once
// The simulated Android device as the game meets it: the engine player with
// its host activity, the framework classes, the maker's utility classes and
// the games-service plugin class.
// Constructing one registers them all; destroying it stops the plugin's
// threads (joining them) and takes the classes out again.
//
// It also holds the plugin's ad objects (AdMob, Meta, myTarget, Yandex, MAX)
// over the default simulated ad network, and its listener utilities.

#include "platform/android/SimulatedAdObject.h"
#include "platform/android/SimulatedAndroidFramework.h"
#include "platform/android/SimulatedGGHelper.h"
#include "platform/android/SimulatedGameUtil.h"
#include "platform/android/SimulatedListenerObjects.h"
#include "platform/android/SimulatedPlayer.h"
#include "platform/android/SimulatedTimeUtil.h"

namespace platform::android {

class AndroidSimulation {
public:
    AndroidSimulation();
    ~AndroidSimulation();
    AndroidSimulation(const AndroidSimulation&) = delete;
    AndroidSimulation& operator=(const AndroidSimulation&) = delete;

    SimulatedPlayer& player() { return player_; }
    SimulatedAndroidFramework& framework() { return framework_; }
    SimulatedGameUtil& gameUtil() { return gameUtil_; }
    SimulatedTimeUtil& timeUtil() { return timeUtil_; }
    SimulatedGGHelper& ggHelper() { return ggHelper_; }
    SimulatedAdObject& adsAdmobMy() { return admob_; }
    SimulatedAdObject& adsFbMy() { return fb_; }
    SimulatedAdObject& adsMyTarget() { return myTarget_; }
    SimulatedAdObject& adsMyYandex() { return myYandex_; }
    SimulatedAdObject& adsMaxMy() { return max_; }
    SimulatedListenerObjects& listenerObjects() { return listenerObjects_; }
    // Waits until every ad object has delivered the answers that are due.
    void SettleAds();

private:
    SimulatedPlayer player_;
    SimulatedAndroidFramework framework_;
    SimulatedGameUtil gameUtil_;
    SimulatedTimeUtil timeUtil_;
    SimulatedGGHelper ggHelper_;
    SimulatedAdObject admob_;
    SimulatedAdObject fb_;
    SimulatedAdObject myTarget_;
    SimulatedAdObject myYandex_;
    SimulatedAdObject max_;
    SimulatedListenerObjects listenerObjects_;
};

} // namespace platform::android
