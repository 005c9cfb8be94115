#include "plugin_bridge/AdsMyYandexBridge.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plugin_bridge/AdsMyYandexAndroid.h"

namespace zentrik::sdk {

void AdsMyYandexBridge::Awake() {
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
        adsMyYandexIF = zentrik::plugin::Android::AdsMyYandexAndroid::Create();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("travok: AdsMyYandexBridge has no plugin object: ") + e.what());
    }
}

void AdsMyYandexBridge::OnDestroy() {
    for (auto token : receivers_) platform::android::NativeMessageRouter::Unregister(token);
    receivers_.clear();
}

void AdsMyYandexBridge::ResetStatics() {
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

void AdsMyYandexBridge::Initialize() {
    if (adsMyYandexIF) adsMyYandexIF->Initialize();
}
void AdsMyYandexBridge::addTestDevice(const PluginText& deviceId) {
    if (adsMyYandexIF) adsMyYandexIF->addTestDevice(deviceId);
}
void AdsMyYandexBridge::setTestMode(bool isTestMode) {
    if (adsMyYandexIF) adsMyYandexIF->setTestMode(isTestMode);
}
void AdsMyYandexBridge::setBannerPos(int pos, int width, float dxCenter) {
    if (adsMyYandexIF) adsMyYandexIF->setBannerPos(pos, width, dxCenter);
}
void AdsMyYandexBridge::showBanner(const PluginText& adsId, int pos, int width, int orien, bool iPad, float dxCenter) {
    if (adsMyYandexIF) adsMyYandexIF->showBanner(adsId, pos, width, orien, iPad, dxCenter);
}
void AdsMyYandexBridge::hideBanner() {
    if (adsMyYandexIF) adsMyYandexIF->hideBanner();
}
void AdsMyYandexBridge::clearCurrFull() {
    if (adsMyYandexIF) adsMyYandexIF->clearCurrFull();
}
void AdsMyYandexBridge::loadFull(const PluginText& adsId) {
    if (adsMyYandexIF) adsMyYandexIF->loadFull(adsId);
}
bool AdsMyYandexBridge::showFull() { return adsMyYandexIF ? adsMyYandexIF->showFull() : false; }
void AdsMyYandexBridge::clearCurrGift() {
    if (adsMyYandexIF) adsMyYandexIF->clearCurrGift();
}
void AdsMyYandexBridge::loadGift(const PluginText& adsId) {
    if (adsMyYandexIF) adsMyYandexIF->loadGift(adsId);
}
bool AdsMyYandexBridge::showGift() { return adsMyYandexIF ? adsMyYandexIF->showGift() : false; }

void AdsMyYandexBridge::onBannerLoaded() { plugin_events::Queue(onBNLoaded); }
void AdsMyYandexBridge::onBannerLoadFail(const PluginText& err) { plugin_events::Queue(onBNLoadFail, err); }
void AdsMyYandexBridge::onBannerClose() { plugin_events::Queue(onBNClose); }
void AdsMyYandexBridge::onBannerOpen() { plugin_events::Queue(onBNOpen); }
void AdsMyYandexBridge::onBannerClick() { plugin_events::Direct(onBNClick); }
void AdsMyYandexBridge::onBannerImpression() { plugin_events::Queue(onBNImpression); }
void AdsMyYandexBridge::onBannerPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onBNPaid, precisionType, currencyCode, valueMicros);
}
void AdsMyYandexBridge::onFullLoaded() { plugin_events::Queue(onInterstitialLoaded); }
void AdsMyYandexBridge::onFullLoadFail(const PluginText& err) { plugin_events::Queue(onInterstitialLoadFail, err); }
void AdsMyYandexBridge::onFullFailedToShow(const PluginText& err) {
    plugin_events::Queue(onInterstitialFailedToShow, err);
}
void AdsMyYandexBridge::onFullShowed() { plugin_events::Queue(onInterstitialShowed); }
void AdsMyYandexBridge::onFullClick() { plugin_events::Direct(onInterstitialClick); }
void AdsMyYandexBridge::onFullDismissed() { plugin_events::Queue(onInterstitialDismissed); }
void AdsMyYandexBridge::onFullImpresstion() { plugin_events::Queue(onInterstitialImpresstion); }
void AdsMyYandexBridge::onFullPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onInterstitialPaid, precisionType, currencyCode, valueMicros);
}
void AdsMyYandexBridge::onGiftLoaded() { plugin_events::Queue(onRewardLoaded); }
void AdsMyYandexBridge::onGiftLoadFail(const PluginText& err) { plugin_events::Queue(onRewardLoadFail, err); }
void AdsMyYandexBridge::onGiftFailedToShow(const PluginText& err) { plugin_events::Queue(onRewardFailedToShow, err); }
void AdsMyYandexBridge::onGiftShowed() { plugin_events::Queue(onRewardShowed); }
void AdsMyYandexBridge::onGiftClick() { plugin_events::Direct(onRewardClick); }
void AdsMyYandexBridge::onGiftDismissed() { plugin_events::Queue(onRewardDismissed); }
void AdsMyYandexBridge::onGiftImpresstion() { plugin_events::Queue(onRewardImpresstion); }
void AdsMyYandexBridge::onGiftReward() { plugin_events::Queue(onRewardReward); }
void AdsMyYandexBridge::onGiftPaid(int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onRewardPaid, precisionType, currencyCode, valueMicros);
}

void AdsMyYandexBridge::iOSCBBannerLoaded([[maybe_unused]] const std::string& message) { onBannerLoaded(); }
void AdsMyYandexBridge::iOSCBBannerLoadFail(const std::string& err) { onBannerLoadFail(PluginText(err)); }
void AdsMyYandexBridge::iOSCBBannerClose([[maybe_unused]] const std::string& message) { onBannerClose(); }
void AdsMyYandexBridge::iOSCBBannerOpen([[maybe_unused]] const std::string& message) { onBannerOpen(); }
void AdsMyYandexBridge::iOSCBBannerClick([[maybe_unused]] const std::string& message) { onBannerClick(); }
void AdsMyYandexBridge::iOSCBBannerImpression([[maybe_unused]] const std::string& message) { onBannerImpression(); }
void AdsMyYandexBridge::iOSCBBannerPaid([[maybe_unused]] const std::string& param) {}
void AdsMyYandexBridge::iOSCBFullLoaded([[maybe_unused]] const std::string& message) { onFullLoaded(); }
void AdsMyYandexBridge::iOSCBonFullLoadFail(const std::string& err) { onFullLoadFail(PluginText(err)); }
void AdsMyYandexBridge::iOSCBFullFailedToShow(const std::string& err) { onFullFailedToShow(PluginText(err)); }
void AdsMyYandexBridge::iOSCBFullShowed([[maybe_unused]] const std::string& message) { onFullShowed(); }
void AdsMyYandexBridge::iOSCBFullDismissed([[maybe_unused]] const std::string& message) { onFullDismissed(); }
void AdsMyYandexBridge::iOSCBFullImpresstion([[maybe_unused]] const std::string& message) { onFullImpresstion(); }
void AdsMyYandexBridge::iOSCBFullPaid([[maybe_unused]] const std::string& param) {}
void AdsMyYandexBridge::iOSCBGiftLoaded([[maybe_unused]] const std::string& message) { onGiftLoaded(); }
void AdsMyYandexBridge::iOSCBGiftLoadFail(const std::string& err) { onGiftLoadFail(PluginText(err)); }
void AdsMyYandexBridge::iOSCBGiftFailedToShow(const std::string& err) { onGiftFailedToShow(PluginText(err)); }
void AdsMyYandexBridge::iOSCBGiftShowed([[maybe_unused]] const std::string& message) { onGiftShowed(); }
void AdsMyYandexBridge::iOSCBGiftDismissed([[maybe_unused]] const std::string& message) { onGiftDismissed(); }
void AdsMyYandexBridge::iOSCBGiftImpresstion([[maybe_unused]] const std::string& message) { onGiftImpresstion(); }
void AdsMyYandexBridge::iOSCBGiftReward([[maybe_unused]] const std::string& message) { onGiftReward(); }
void AdsMyYandexBridge::iOSCBGiftPaid([[maybe_unused]] const std::string& param) {}

} // namespace zentrik::sdk
