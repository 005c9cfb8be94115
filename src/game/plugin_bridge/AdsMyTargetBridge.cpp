#include "plugin_bridge/AdsMyTargetBridge.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plugin_bridge/AdsMyTargetAndroid.h"

namespace zentrik::sdk {

void AdsMyTargetBridge::Awake() {
    if (!instance_.Claim(this)) return;
    gameObject()->set_name(kObjectName);
    using platform::android::NativeMessageRouter;
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBBannerLoaded", &iOSCBBannerLoaded));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBBannerLoadFail", &iOSCBBannerLoadFail));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBBannerClose", &iOSCBBannerClose));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBBannerOpen", &iOSCBBannerOpen));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBBannerClick", &iOSCBBannerClick));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBBannerImpression", &iOSCBBannerImpression));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBBannerPaid", &iOSCBBannerPaid));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBFullLoaded", &iOSCBFullLoaded));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBonFullLoadFail", &iOSCBonFullLoadFail));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBFullFailedToShow", &iOSCBFullFailedToShow));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBFullShowed", &iOSCBFullShowed));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBFullDismissed", &iOSCBFullDismissed));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBFullImpresstion", &iOSCBFullImpresstion));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBFullPaid", &iOSCBFullPaid));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftLoaded", &iOSCBGiftLoaded));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftLoadFail", &iOSCBGiftLoadFail));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftFailedToShow", &iOSCBGiftFailedToShow));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftShowed", &iOSCBGiftShowed));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftDismissed", &iOSCBGiftDismissed));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftImpresstion", &iOSCBGiftImpresstion));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftReward", &iOSCBGiftReward));
    receivers_.push_back(NativeMessageRouter::Register(kObjectName, "iOSCBGiftPaid", &iOSCBGiftPaid));
    // A plugin object that cannot be made leaves the bridge live without a
    // proxy: the start of the scene goes on.
    try {
        adsMyTargetIF = zentrik::plugin::Android::AdsMyTargetAndroid::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: AdsMyTargetBridge has no plugin object: ") + e.what());
    }
}

void AdsMyTargetBridge::OnDestroy() {
    for (auto token : receivers_) platform::android::NativeMessageRouter::Unregister(token);
    receivers_.clear();
}

void AdsMyTargetBridge::ResetStatics() {
    instance_.Reset();
    onBNLoaded.Clear();
    onBNLoadFail.Clear();
    onBNClose.Clear();
    onBNOpen.Clear();
    onBNClick.Clear();
    onBNImpression.Clear();
    onBNPaid.Clear();
    onInterstitialLoaded.Clear();
    onInterstitialLoadFail.Clear();
    onInterstitialFailedToShow.Clear();
    onInterstitialShowed.Clear();
    onInterstitialClick.Clear();
    onInterstitialDismissed.Clear();
    onInterstitialImpresstion.Clear();
    onInterstitialPaid.Clear();
    onRewardLoaded.Clear();
    onRewardLoadFail.Clear();
    onRewardFailedToShow.Clear();
    onRewardShowed.Clear();
    onRewardClick.Clear();
    onRewardDismissed.Clear();
    onRewardImpresstion.Clear();
    onRewardReward.Clear();
    onRewardPaid.Clear();
}

void AdsMyTargetBridge::Initialize() {
    if (adsMyTargetIF) adsMyTargetIF->Initialize();
}
void AdsMyTargetBridge::addTestDevice(const PluginText& deviceId) {
    if (adsMyTargetIF) adsMyTargetIF->addTestDevice(deviceId);
}
void AdsMyTargetBridge::setTestMode(bool isTestMode) {
    if (adsMyTargetIF) adsMyTargetIF->setTestMode(isTestMode);
}
void AdsMyTargetBridge::setBannerPos(int pos, int width, float dxCenter) {
    if (adsMyTargetIF) adsMyTargetIF->setBannerPos(pos, width, dxCenter);
}
void AdsMyTargetBridge::showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) {
    if (adsMyTargetIF) adsMyTargetIF->showBanner(adsId, pos, width, orien, iPad, dxCenter);
}
void AdsMyTargetBridge::hideBanner() {
    if (adsMyTargetIF) adsMyTargetIF->hideBanner();
}
void AdsMyTargetBridge::clearCurrFull() {
    if (adsMyTargetIF) adsMyTargetIF->clearCurrFull();
}
void AdsMyTargetBridge::loadFull(const PluginText& adsId) {
    if (adsMyTargetIF) adsMyTargetIF->loadFull(adsId);
}
bool AdsMyTargetBridge::showFull() { return adsMyTargetIF ? adsMyTargetIF->showFull() : false; }
void AdsMyTargetBridge::clearCurrGift() {
    if (adsMyTargetIF) adsMyTargetIF->clearCurrGift();
}
void AdsMyTargetBridge::loadGift(const PluginText& adsId) {
    if (adsMyTargetIF) adsMyTargetIF->loadGift(adsId);
}
bool AdsMyTargetBridge::showGift() { return adsMyTargetIF ? adsMyTargetIF->showGift() : false; }

void AdsMyTargetBridge::onBannerLoaded() { plugin_events::Queue(onBNLoaded); }
void AdsMyTargetBridge::onBannerLoadFail(const PluginText& err) { plugin_events::Queue(onBNLoadFail, err); }
void AdsMyTargetBridge::onBannerClose() { plugin_events::Queue(onBNClose); }
void AdsMyTargetBridge::onBannerOpen() { plugin_events::Queue(onBNOpen); }
void AdsMyTargetBridge::onBannerClick() { plugin_events::Queue(onBNClick); }
void AdsMyTargetBridge::onBannerImpression() { plugin_events::Queue(onBNImpression); }
void AdsMyTargetBridge::onBannerPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onBNPaid, precisionType, currencyCode, valueMicros);
}
void AdsMyTargetBridge::onFullLoaded() { plugin_events::Queue(onInterstitialLoaded); }
void AdsMyTargetBridge::onFullLoadFail(const PluginText& err) { plugin_events::Queue(onInterstitialLoadFail, err); }
void AdsMyTargetBridge::onFullFailedToShow(const PluginText& err) {
    plugin_events::Queue(onInterstitialFailedToShow, err);
}
void AdsMyTargetBridge::onFullShowed() { plugin_events::Queue(onInterstitialShowed); }
void AdsMyTargetBridge::onFullClick() { plugin_events::Direct(onInterstitialClick); }
void AdsMyTargetBridge::onFullDismissed() { plugin_events::Queue(onInterstitialDismissed); }
void AdsMyTargetBridge::onFullImpresstion() { plugin_events::Queue(onInterstitialImpresstion); }
void AdsMyTargetBridge::onFullPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onInterstitialPaid, precisionType, currencyCode, valueMicros);
}
void AdsMyTargetBridge::onGiftLoaded() { plugin_events::Queue(onRewardLoaded); }
void AdsMyTargetBridge::onGiftLoadFail(const PluginText& err) { plugin_events::Queue(onRewardLoadFail, err); }
void AdsMyTargetBridge::onGiftFailedToShow(const PluginText& err) { plugin_events::Queue(onRewardFailedToShow, err); }
void AdsMyTargetBridge::onGiftShowed() { plugin_events::Queue(onRewardShowed); }
void AdsMyTargetBridge::onGiftClick() { plugin_events::Direct(onRewardClick); }
void AdsMyTargetBridge::onGiftDismissed() { plugin_events::Queue(onRewardDismissed); }
void AdsMyTargetBridge::onGiftImpresstion() { plugin_events::Queue(onRewardImpresstion); }
void AdsMyTargetBridge::onGiftReward() { plugin_events::Queue(onRewardReward); }
void AdsMyTargetBridge::onGiftPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onRewardPaid, precisionType, currencyCode, valueMicros);
}

void AdsMyTargetBridge::iOSCBBannerLoaded([[maybe_unused]] const std::string& message) { onBannerLoaded(); }
void AdsMyTargetBridge::iOSCBBannerLoadFail(const std::string& err) { onBannerLoadFail(PluginText(err)); }
void AdsMyTargetBridge::iOSCBBannerClose([[maybe_unused]] const std::string& message) { onBannerClose(); }
void AdsMyTargetBridge::iOSCBBannerOpen([[maybe_unused]] const std::string& message) { onBannerOpen(); }
void AdsMyTargetBridge::iOSCBBannerClick([[maybe_unused]] const std::string& message) { onBannerClick(); }
void AdsMyTargetBridge::iOSCBBannerImpression([[maybe_unused]] const std::string& message) { onBannerImpression(); }
void AdsMyTargetBridge::iOSCBBannerPaid([[maybe_unused]] const std::string& param) {}
void AdsMyTargetBridge::iOSCBFullLoaded([[maybe_unused]] const std::string& message) { onFullLoaded(); }
void AdsMyTargetBridge::iOSCBonFullLoadFail(const std::string& err) { onFullLoadFail(PluginText(err)); }
void AdsMyTargetBridge::iOSCBFullFailedToShow(const std::string& err) { onFullFailedToShow(PluginText(err)); }
void AdsMyTargetBridge::iOSCBFullShowed([[maybe_unused]] const std::string& message) { onFullShowed(); }
void AdsMyTargetBridge::iOSCBFullDismissed([[maybe_unused]] const std::string& message) { onFullDismissed(); }
void AdsMyTargetBridge::iOSCBFullImpresstion([[maybe_unused]] const std::string& message) { onFullImpresstion(); }
void AdsMyTargetBridge::iOSCBFullPaid([[maybe_unused]] const std::string& param) {}
void AdsMyTargetBridge::iOSCBGiftLoaded([[maybe_unused]] const std::string& message) { onGiftLoaded(); }
void AdsMyTargetBridge::iOSCBGiftLoadFail(const std::string& err) { onGiftLoadFail(PluginText(err)); }
void AdsMyTargetBridge::iOSCBGiftFailedToShow(const std::string& err) { onGiftFailedToShow(PluginText(err)); }
void AdsMyTargetBridge::iOSCBGiftShowed([[maybe_unused]] const std::string& message) { onGiftShowed(); }
void AdsMyTargetBridge::iOSCBGiftDismissed([[maybe_unused]] const std::string& message) { onGiftDismissed(); }
void AdsMyTargetBridge::iOSCBGiftImpresstion([[maybe_unused]] const std::string& message) { onGiftImpresstion(); }
void AdsMyTargetBridge::iOSCBGiftReward([[maybe_unused]] const std::string& message) { onGiftReward(); }
void AdsMyTargetBridge::iOSCBGiftPaid([[maybe_unused]] const std::string& param) {}

} // namespace zentrik::sdk
