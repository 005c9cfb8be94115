/*
 * Passes the game's ad calls on to a platform plugin object and turns the plugin's callbacks into
 * events that the game can subscribe to. Awake claims the instance and stores the proxy in
 * adsAdmobIF; without a proxy, the outgoing void calls do nothing and the bool ones return false.
 * In the other direction, the handlers keep no state: each hands its arguments to one event,
 * clicks through plugin_events::Direct and the rest through plugin_events::Queue. ResetStatics
 * resets the instance claim and clears the events together. The ad formats are parallel families,
 * so a change to one often has a counterpart in the others.
 */
#include "plugin_bridge/AdsAdmobMyBridge.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plugin_bridge/AdsAdmobMyAndroid.h"
#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

// Only the object whose Claim succeeds goes further. A bridge that is refused returns before it is
// renamed and before Create runs, so one successful claim leads to at most one plugin object.
// Moving work above the check would let a refused bridge do it too.
void AdsAdmobMyBridge::Awake() {
    if (!instance_.Claim(this)) return;
    // The name is set before the plugin object is made, so it is already in place while Create
    // runs, and it stays set when creation fails.
    gameObject()->set_name(kObjectName);
    // A plugin object that cannot be made leaves the bridge live without a
    // proxy: the start of the scene goes on.
    try {
        // If Create throws, the assignment never happens and adsAdmobIF keeps the value it had.
        // The null checks in the forwarding methods rely on this: they see either a complete proxy
        // or none.
        adsAdmobIF = zentrik::plugin::Android::AdsAdmobMyAndroid::Create();
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception end here; any other type would leave Awake.
        // Creation is not tried again after a failure, so this log entry is the one sign that
        // later ad calls are being dropped.
        engine::Log::Error(std::string("travok: AdsAdmobMyBridge has no plugin object: ") + e.what());
    }
}

// adsAdmobIF is not touched, so a live bridge keeps its proxy and its outgoing calls still go
// through after a reset, while the former subscribers hear nothing more. Every event raised by the
// handlers below is cleared in this list. A new event needs its own line here, or its subscribers
// would outlive the reset and be called beside those added later.
void AdsAdmobMyBridge::ResetStatics() {
    instance_.Reset();
    onOpenAdLoaded.Clear();
    onOpenAdLoadFail.Clear();
    onOpenAdFailedToShow.Clear();
    onOpenAdShowed.Clear();
    onOpenAdClick.Clear();
    onOpenAdImpresstion.Clear();
    onOpenAdDismissed.Clear();
    onOpenAdPaid.Clear();
    // The four banner groups, BN, BNCl, BNRect and BNNative, carry the same seven events and
    // differ only in prefix, so a missing line shows up when the groups are compared.
    onBNLoaded.Clear();
    onBNLoadFail.Clear();
    onBNOpen.Clear();
    onBNClick.Clear();
    onBNImpression.Clear();
    onBNClose.Clear();
    onBNPaid.Clear();
    onBNClLoaded.Clear();
    onBNClLoadFail.Clear();
    onBNClOpen.Clear();
    onBNClClick.Clear();
    onBNClImpression.Clear();
    onBNClClose.Clear();
    onBNClPaid.Clear();
    onBNRectLoaded.Clear();
    onBNRectLoadFail.Clear();
    onBNRectOpen.Clear();
    onBNRectClick.Clear();
    onBNRectImpression.Clear();
    onBNRectClose.Clear();
    onBNRectPaid.Clear();
    onBNNativeLoaded.Clear();
    onBNNativeLoadFail.Clear();
    onBNNativeOpen.Clear();
    onBNNativeClick.Clear();
    onBNNativeImpression.Clear();
    onBNNativeClose.Clear();
    onBNNativePaid.Clear();
    // From here the full-view groups use Showed and Dismissed where the banner groups use Open and
    // Close, and they spell the impression event Impresstion. The names have to be matched exactly
    // when subscribing.
    onNativeClLoaded.Clear();
    onNativeClLoadFail.Clear();
    onNativeClFailedToShow.Clear();
    onNativeClShowed.Clear();
    onNativeClClick.Clear();
    onNativeClImpresstion.Clear();
    onNativeClDismissed.Clear();
    onNativeClPaid.Clear();
    // This is the smallest group, with five events: it has none for opening, closing, showing or
    // dismissing.
    onRectNativeLoaded.Clear();
    onRectNativeLoadFail.Clear();
    onRectNativeClick.Clear();
    onRectNativeImpression.Clear();
    onRectNativePaid.Clear();
    onNativeFullLoaded.Clear();
    onNativeFullLoadFail.Clear();
    onNativeFullFailedToShow.Clear();
    onNativeFullShowed.Clear();
    onNativeFullClick.Clear();
    onNativeFullImpresstion.Clear();
    onNativeFullDismissed.Clear();
    onNativeFullFinishShow.Clear();
    onNativeFullPaid.Clear();
    onNativeIcFullLoaded.Clear();
    onNativeIcFullLoadFail.Clear();
    onNativeIcFullFailedToShow.Clear();
    onNativeIcFullShowed.Clear();
    onNativeIcFullClick.Clear();
    onNativeIcFullImpresstion.Clear();
    onNativeIcFullDismissed.Clear();
    onNativeIcFullFinishShow.Clear();
    onNativeIcFullPaid.Clear();
    onInterstitialLoaded.Clear();
    onInterstitialLoadFail.Clear();
    onInterstitialFailedToShow.Clear();
    onInterstitialShowed.Clear();
    onInterstitialClick.Clear();
    onInterstitialImpresstion.Clear();
    onInterstitialDismissed.Clear();
    onInterstitialFinishShow.Clear();
    onInterstitialPaid.Clear();
    // The two InterRw groups mirror each other and add a Reward event to what the Interstitial
    // group has. They are cleared separately because a subscriber to one is not a subscriber to
    // the other.
    onInterRwInterLoaded.Clear();
    onInterRwInterLoadFail.Clear();
    onInterRwInterFailedToShow.Clear();
    onInterRwInterImpresstion.Clear();
    onInterRwInterShowed.Clear();
    onInterRwInterClick.Clear();
    onInterRwInterDismissed.Clear();
    onInterRwInterFinishShow.Clear();
    onInterRwInterReward.Clear();
    onInterRwInterPaid.Clear();
    onInterRwRwLoaded.Clear();
    onInterRwRwLoadFail.Clear();
    onInterRwRwFailedToShow.Clear();
    onInterRwRwImpresstion.Clear();
    onInterRwRwShowed.Clear();
    onInterRwRwClick.Clear();
    onInterRwRwDismissed.Clear();
    onInterRwRwFinishShow.Clear();
    onInterRwRwReward.Clear();
    onInterRwRwPaid.Clear();
    onRewardLoaded.Clear();
    onRewardLoadFail.Clear();
    onRewardFailedToShow.Clear();
    onRewardShowed.Clear();
    onRewardClick.Clear();
    onRewardImpresstion.Clear();
    onRewardDismissed.Clear();
    onRewardFinishShow.Clear();
    onRewardReward.Clear();
    onRewardPaid.Clear();
}

// A call that arrives while there is no proxy is dropped, not stored for later, so it has to
// follow a successful Awake. Repeated calls are not filtered either: each one reaches the proxy.
void AdsAdmobMyBridge::Initialize() {
    if (adsAdmobIF) adsAdmobIF->Initialize();
}
// The two flags are neighbours of the same type, so swapping them at a call site compiles without
// complaint. The rating is passed on as given, with no range check.
void AdsAdmobMyBridge::targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    if (adsAdmobIF) adsAdmobIF->targetingAdContent(isChild, isUnderAgeConsent, rating);
}
void AdsAdmobMyBridge::setLog(bool isLog) {
    if (adsAdmobIF) adsAdmobIF->setLog(isLog);
}
// The six numbers are matched by position alone and none is checked or clamped here. Their order
// must stay the same in the caller, this method and the proxy.
void AdsAdmobMyBridge::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    if (adsAdmobIF) adsAdmobIF->setCfNtFull(v1, v2, v3, v4, v5, v6);
}
// The text goes through unparsed, so a badly formed value is not noticed at this level.
void AdsAdmobMyBridge::setCfNtdayClick(const PluginText& cfdayclick) {
    if (adsAdmobIF) adsAdmobIF->setCfNtdayClick(cfdayclick);
}
// Nothing here compares areaExcluse with rows and columns; the caller has to keep the three
// consistent.
void AdsAdmobMyBridge::setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) {
    if (adsAdmobIF) adsAdmobIF->setCfNtFullFbExcluse(rows, columns, areaExcluse);
}
void AdsAdmobMyBridge::setCfNtCl(int v1, int v2, int v3, int v4) {
    if (adsAdmobIF) adsAdmobIF->setCfNtCl(v1, v2, v3, v4);
}
// Takes the same first three arguments as setCfNtFullFbExcluse, plus levelFlick at the end. The
// two settings are forwarded separately, so setting one does not set the other.
void AdsAdmobMyBridge::setCfNtClFbExcluse(int rows, int columns, const PluginText& areaExcluse, int levelFlick) {
    if (adsAdmobIF) adsAdmobIF->setCfNtClFbExcluse(rows, columns, areaExcluse, levelFlick);
}
void AdsAdmobMyBridge::setTypeBnnt(bool isShowMedia) {
    if (adsAdmobIF) adsAdmobIF->setTypeBnnt(isShowMedia);
}
// There is no return value, so the outcome can only come back through events such as
// onOpenAdLoaded and onOpenAdLoadFail. With no proxy this call raises neither, and a caller that
// waits for one of them would wait forever. The adsId is given only here; showOpenAd passes just
// the placement, which is therefore the one value both calls share.
void AdsAdmobMyBridge::loadOpenAd(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadOpenAd(placement, adsId);
}
// False has two possible sources, a missing proxy or the proxy's own answer, and the caller cannot
// tell them apart. The second argument is fixed at 0, so callers of the bridge have no say in it.
bool AdsAdmobMyBridge::showOpenAd(const PluginText& placement) {
    return adsAdmobIF ? adsAdmobIF->showOpenAd(placement, 0) : false;
}
// The tablet flag is added here so that callers need not supply it. It goes in before dxCenter,
// which moves from sixth place in this signature to seventh in the proxy's. The order matters
// because C++ converts silently between bool and float: a true in the place of dxCenter would
// arrive as 1.0.
bool AdsAdmobMyBridge::showBanner(const PluginText& placement, int pos, int width, int maxH, int orien,
                                  float dxCenter) {
    return adsAdmobIF ? adsAdmobIF->showBanner(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter) : false;
}
// The device check is made again for the load and is not kept from one call to the next. It sits
// behind the null check, so it does not run when there is no proxy.
void AdsAdmobMyBridge::loadBanner(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadBanner(placement, adsId, SdkUtil::isiPad());
}
// Hiding and destroying are separate requests. This one does not call destroyBanner, so a caller
// that wants both has to make both calls.
void AdsAdmobMyBridge::hideBanner() {
    if (adsAdmobIF) adsAdmobIF->hideBanner();
}
void AdsAdmobMyBridge::destroyBanner() {
    if (adsAdmobIF) adsAdmobIF->destroyBanner();
}
// The arguments match showBanner, but the request goes to a different proxy method. The two banner
// kinds are driven independently: hideBanner does not call hideBannerCl, and a caller that uses
// both has to hide both.
bool AdsAdmobMyBridge::showBannerCl(const PluginText& placement, int pos, int width, int maxH, int orien,
                                    float dxCenter) {
    return adsAdmobIF ? adsAdmobIF->showBannerCl(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter)
                      : false;
}
void AdsAdmobMyBridge::loadBannerCl(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadBannerCl(placement, adsId, SdkUtil::isiPad());
}
void AdsAdmobMyBridge::hideBannerCl() {
    if (adsAdmobIF) adsAdmobIF->hideBannerCl();
}
void AdsAdmobMyBridge::destroyBannerCl() {
    if (adsAdmobIF) adsAdmobIF->destroyBannerCl();
}
// Here width is a float, while showBanner takes an int: 300.5 passes through whole, but showBanner
// would cut it to 300. This variant also takes a vertical offset and sends no tablet flag, so its
// argument list cannot be copied from the other banners.
bool AdsAdmobMyBridge::showBannerRect(const PluginText& placement, int pos, float width, int maxH, float dxCenter,
                                      float dyVertical) {
    return adsAdmobIF ? adsAdmobIF->showBannerRect(placement, pos, width, maxH, dxCenter, dyVertical) : false;
}
// Unlike loadBanner and loadBannerCl, this load passes no tablet flag, in line with
// showBannerRect.
void AdsAdmobMyBridge::loadBannerRect(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadBannerRect(placement, adsId);
}
void AdsAdmobMyBridge::hideBannerRect() {
    if (adsAdmobIF) adsAdmobIF->hideBannerRect();
}
void AdsAdmobMyBridge::destroyBannerRect() {
    if (adsAdmobIF) adsAdmobIF->destroyBannerRect();
}
// Seven arguments become nine: the tablet flag goes in before dxCenter and a fixed 0.0f after it,
// so trefresh moves from seventh place to ninth. Callers cannot set the value that the 0.0f fills.
// As with the other show calls, false can also mean that there is no proxy.
bool AdsAdmobMyBridge::showBnNt(const PluginText& placement, int pos, int width, int maxH, int orien, float dxCenter,
                                int trefresh) {
    return adsAdmobIF
               ? adsAdmobIF->showBnNt(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter, 0.0f, trefresh)
               : false;
}
void AdsAdmobMyBridge::loadBnNt(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadBnNt(placement, adsId, SdkUtil::isiPad());
}
void AdsAdmobMyBridge::hideBnNt() {
    if (adsAdmobIF) adsAdmobIF->hideBnNt();
}
void AdsAdmobMyBridge::destroyBnNt() {
    if (adsAdmobIF) adsAdmobIF->destroyBnNt();
}
// The orientation is given at load time here, whereas showBanner and showBnNt take theirs when
// showing. showNativeCl has no such argument, so a different orientation can only be passed with
// another load.
void AdsAdmobMyBridge::loadNativeCl(const PluginText& placement, const PluginText& adsId, int orient) {
    if (adsAdmobIF) adsAdmobIF->loadNativeCl(placement, adsId, orient);
}
// The last two arguments are both bool and are told apart only by position, so a swapped pair
// would still compile.
bool AdsAdmobMyBridge::showNativeCl(const PluginText& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                                    bool isLouWhenick) {
    return adsAdmobIF ? adsAdmobIF->showNativeCl(placement, pos, width, dxCenter, isHideBtClose, isLouWhenick) : false;
}
// This format has a hide call but no destroy call beside it, unlike the four banner kinds.
void AdsAdmobMyBridge::hideNativeCl() {
    if (adsAdmobIF) adsAdmobIF->hideNativeCl();
}
// The orientation comes third, ahead of the sizes, and both sizes and both offsets are floats. In
// showBannerRect the third argument is the width, so moving a call from one to the other means
// reordering the values, and the compiler would not object to a number in the wrong place.
bool AdsAdmobMyBridge::showRectNt(const PluginText& placement, int pos, int orient, float width, float height, float dx,
                                  float dy) {
    return adsAdmobIF ? adsAdmobIF->showRectNt(placement, pos, orient, width, height, dx, dy) : false;
}
void AdsAdmobMyBridge::loadRectNt(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadRectNt(placement, adsId);
}
void AdsAdmobMyBridge::hideRectNt() {
    if (adsAdmobIF) adsAdmobIF->hideRectNt();
}
// NativeFull and NativeIcFull have separate load and show methods with identical parameters.
// Mixing them up compiles, so a load through one should be followed by a show through the same
// one.
void AdsAdmobMyBridge::loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient) {
    if (adsAdmobIF) adsAdmobIF->loadNativeFull(placement, adsId, orient);
}
void AdsAdmobMyBridge::loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient) {
    if (adsAdmobIF) adsAdmobIF->loadNativeIcFull(placement, adsId, orient);
}
// The two times are passed on with no conversion or check, so they must already be in the unit the
// proxy expects. They are neighbouring ints, and swapping them would go unnoticed.
bool AdsAdmobMyBridge::showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                      bool isAutoCloseWhenClick) {
    return adsAdmobIF ? adsAdmobIF->showNativeFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick)
                      : false;
}
bool AdsAdmobMyBridge::showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                        bool isAutoCloseWhenClick) {
    return adsAdmobIF
               ? adsAdmobIF->showNativeIcFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick)
               : false;
}
// Only the placement is forwarded. No event is raised here and no subscriber is removed; dropping
// subscribers is the work of ResetStatics.
void AdsAdmobMyBridge::clearCurrFull(const PluginText& placement) {
    if (adsAdmobIF) adsAdmobIF->clearCurrFull(placement);
}
void AdsAdmobMyBridge::loadFull(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadFull(placement, adsId);
}
// As in showOpenAd, the second argument is always 0.
bool AdsAdmobMyBridge::showFull(const PluginText& placement) {
    return adsAdmobIF ? adsAdmobIF->showFull(placement, 0) : false;
}
// The RwInter and RwRw calls form two pairs with the same signatures. Each load should be matched
// with the show of the same suffix, since the methods forward to different proxy calls and report
// through different events.
void AdsAdmobMyBridge::loadFullRwInter(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadFullRwInter(placement, adsId);
}
void AdsAdmobMyBridge::loadFullRwRw(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadFullRwRw(placement, adsId);
}
bool AdsAdmobMyBridge::showFullRwInter(const PluginText& placement) {
    return adsAdmobIF ? adsAdmobIF->showFullRwInter(placement, 0) : false;
}
bool AdsAdmobMyBridge::showFullRwRw(const PluginText& placement) {
    return adsAdmobIF ? adsAdmobIF->showFullRwRw(placement, 0) : false;
}
void AdsAdmobMyBridge::clearCurrGift(const PluginText& placement) {
    if (adsAdmobIF) adsAdmobIF->clearCurrGift(placement);
}
void AdsAdmobMyBridge::loadGift(const PluginText& placement, const PluginText& adsId) {
    if (adsAdmobIF) adsAdmobIF->loadGift(placement, adsId);
}
// Unlike showFull and the two showFullRw methods, this one passes the placement alone, with no
// trailing 0.
bool AdsAdmobMyBridge::showGift(const PluginText& placement) {
    return adsAdmobIF ? adsAdmobIF->showGift(placement) : false;
}

// The call is made through the concrete Android class, so the proxy has to be cast first. A
// dynamic_cast of a null pointer gives null, as does a proxy of another type, so this one test
// covers both cases and the list is then silently ignored. The cast pointer is only borrowed;
// adsAdmobIF still holds the object.
void AdsAdmobMyBridge::setTestDevices(const PluginText& testDevices) {
    if (auto* android = dynamic_cast<zentrik::plugin::Android::AdsAdmobMyAndroid*>(adsAdmobIF.get()))
        android->setTestDevices(testDevices);
}

// Handler and event names differ slightly: onOpenLoaded is the method that gets called,
// onOpenAdLoaded the event that subscribers use. The handlers test neither adsAdmobIF nor the
// instance, and they do not filter repeats, so two calls raise the event twice.
void AdsAdmobMyBridge::onOpenLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onOpenAdLoaded, placement, adsId, adnet);
}
// The third value is the error text, where the other three-value events carry adnet. Both are the
// same type, so a subscriber written for the wrong event would compile and take an error for a
// network name. No new load is started here; trying again is up to the subscriber.
void AdsAdmobMyBridge::onOpenLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onOpenAdLoadFail, placement, adsId, err);
}
// Carries both adnet and the error, in that order. It is a separate event from the load failure,
// so code that has to go on after any failure needs to subscribe to both.
void AdsAdmobMyBridge::onOpenFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                          const PluginText& err) {
    plugin_events::Queue(onOpenAdFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onOpenShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onOpenAdShowed, placement, adsId, adnet);
}
// Clicks go through Direct, not Queue, and this holds for the click handlers of all formats below.
// A new click handler should follow the same route, and subscribers should not count on a fixed
// order between a click and the queued events around it.
void AdsAdmobMyBridge::onOpenClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onOpenAdClick, placement, adsId, adnet);
}
// Being shown and being counted as an impression are reported by separate events. Neither handler
// calls the other, so a subscriber that treats both as one would act twice.
void AdsAdmobMyBridge::onOpenImpresstion(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& adnet) {
    plugin_events::Queue(onOpenAdImpresstion, placement, adsId, adnet);
}
// Nothing is loaded again after a dismissal; a game that wants the next ad ready has to call
// loadOpenAd itself.
void AdsAdmobMyBridge::onOpenDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onOpenAdDismissed, placement, adsId, adnet);
}
// valueMicros is in millionths of the currency unit and is passed on unscaled: 2500 with the
// currency code USD means 0.0025 dollars. Subscribers do the division, and need precisionType and
// currencyCode to read the amount correctly.
void AdsAdmobMyBridge::onOpenPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                  int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onOpenAdPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// Handlers that say Banner raise events that say BN. The same shortening applies to the Cl and
// Rect variants further down.
void AdsAdmobMyBridge::onBannerLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onBNLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onBannerOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNOpen, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onBNClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerImpression(const PluginText& placement, const PluginText& adsId,
                                          const PluginText& adnet) {
    plugin_events::Queue(onBNImpression, placement, adsId, adnet);
}
// This only reports a close. hideBanner and destroyBanner do not raise the event themselves, so
// their callers should not assume that it follows.
void AdsAdmobMyBridge::onBannerClose(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNClose, placement, adsId, adnet);
}
// The amount is 64 bits wide because micros outgrow an int quickly: a 32-bit int ends at
// 2,147,483,647, which is about 2,147 currency units. Subscribers should keep the wide type when
// they add amounts up.
void AdsAdmobMyBridge::onBannerPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                    int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onBNPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// The Cl handlers repeat the plain banner set but raise only onBNCl events. A listener for
// onBNLoaded is not told about these loads.
void AdsAdmobMyBridge::onBannerClLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNClLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerClLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onBNClLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onBannerClOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNClOpen, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerClClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onBNClClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerClImpression(const PluginText& placement, const PluginText& adsId,
                                            const PluginText& adnet) {
    plugin_events::Queue(onBNClImpression, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerClClose(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNClClose, placement, adsId, adnet);
}
// Revenue is reported for each format by its own event, so a total over all ads needs a
// subscription to every Paid event.
void AdsAdmobMyBridge::onBannerClPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                      int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onBNClPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// The handlers of the Rect group differ from those of the plain banner only in the event they
// raise. When copying one, the event name is what has to change, because an event from another
// group with the same arguments could be raised by mistake.
void AdsAdmobMyBridge::onBannerRectLoaded(const PluginText& placement, const PluginText& adsId,
                                          const PluginText& adnet) {
    plugin_events::Queue(onBNRectLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerRectLoadFail(const PluginText& placement, const PluginText& adsId,
                                            const PluginText& err) {
    plugin_events::Queue(onBNRectLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onBannerRectOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNRectOpen, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerRectClick(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& adnet) {
    plugin_events::Direct(onBNRectClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerRectImpression(const PluginText& placement, const PluginText& adsId,
                                              const PluginText& adnet) {
    plugin_events::Queue(onBNRectImpression, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerRectClose(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& adnet) {
    plugin_events::Queue(onBNRectClose, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBannerRectPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                        int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onBNRectPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// One format goes by three spellings: BnNt in the calls, BNNT in the handlers and BNNative in the
// events. A search for one of them will not find the others.
void AdsAdmobMyBridge::onBNNTLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNNativeLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBNNTLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onBNNativeLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onBNNTOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNNativeOpen, placement, adsId, adnet);
}
// Uses Direct like the other clicks, while the other six BNNT handlers use Queue.
void AdsAdmobMyBridge::onBNNTClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onBNNativeClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBNNTImpression(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNNativeImpression, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBNNTClose(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onBNNativeClose, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onBNNTPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                  int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onBNNativePaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// NtCl in the handlers stands against NativeCl in the calls and events. This group reports Showed
// and Dismissed, not Open and Close, although showNativeCl takes a position and a width much as a
// banner does.
void AdsAdmobMyBridge::onNtClLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onNativeClLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtClLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onNativeClLoadFail, placement, adsId, err);
}
// This reports separately from the bool that showNativeCl returns. When there is no proxy,
// showNativeCl returns false and this event is not raised, so a caller has to handle both.
void AdsAdmobMyBridge::onNtClFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                          const PluginText& err) {
    plugin_events::Queue(onNativeClFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onNtClShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onNativeClShowed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtClClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onNativeClClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtClImpresstion(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& adnet) {
    plugin_events::Queue(onNativeClImpresstion, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtClDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onNativeClDismissed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtClPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                  int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onNativeClPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// This format has no handlers for showing or closing. Code that needs to know whether the ad is on
// screen has to work from its own showRectNt and hideRectNt calls.
void AdsAdmobMyBridge::onRectNTLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onRectNativeLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onRectNTLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onRectNativeLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onRectNTClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onRectNativeClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onRectNTImpression(const PluginText& placement, const PluginText& adsId,
                                          const PluginText& adnet) {
    plugin_events::Queue(onRectNativeImpression, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onRectNTPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                    int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onRectNativePaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// The NtFull and NtIcFull handlers differ by two letters and have the same signatures, so a mix-up
// between them compiles and only shows as events reaching the wrong listeners.
void AdsAdmobMyBridge::onNtFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onNativeFullLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onNativeFullLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onNtFullFailedToShow(const PluginText& placement, const PluginText& adsId,
                                            const PluginText& adnet, const PluginText& err) {
    plugin_events::Queue(onNativeFullFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onNtFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onNativeFullShowed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onNativeFullClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtFullImpresstion(const PluginText& placement, const PluginText& adsId,
                                           const PluginText& adnet) {
    plugin_events::Queue(onNativeFullImpresstion, placement, adsId, adnet);
}
// Only the dismissal is passed on: this neither calls clearCurrFull nor loads another ad.
void AdsAdmobMyBridge::onNtFullDismissed(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& adnet) {
    plugin_events::Queue(onNativeFullDismissed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                    int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onNativeFullPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// The IcFull events are kept apart from the NativeFull ones, so a screen that uses both formats
// has to subscribe to both sets.
void AdsAdmobMyBridge::onNtIcFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onNativeIcFullLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtIcFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onNativeIcFullLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onNtIcFullFailedToShow(const PluginText& placement, const PluginText& adsId,
                                              const PluginText& adnet, const PluginText& err) {
    plugin_events::Queue(onNativeIcFullFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onNtIcFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onNativeIcFullShowed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtIcFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onNativeIcFullClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtIcFullImpresstion(const PluginText& placement, const PluginText& adsId,
                                             const PluginText& adnet) {
    plugin_events::Queue(onNativeIcFullImpresstion, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtIcFullDismissed(const PluginText& placement, const PluginText& adsId,
                                           const PluginText& adnet) {
    plugin_events::Queue(onNativeIcFullDismissed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onNtIcFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                      int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onNativeIcFullPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// Full in the calls and handlers becomes Interstitial in the events, so the result of loadFull is
// followed through onInterstitialLoaded and onInterstitialLoadFail.
void AdsAdmobMyBridge::onFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterstitialLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onInterstitialLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                          const PluginText& err) {
    plugin_events::Queue(onInterstitialFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterstitialShowed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onInterstitialClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullImpresstion(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& adnet) {
    plugin_events::Queue(onInterstitialImpresstion, placement, adsId, adnet);
}
// A game that pauses for the ad should resume on this event and also on
// onInterstitialFailedToShow, since a show that fails is reported by that other event.
void AdsAdmobMyBridge::onFullDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterstitialDismissed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                  int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onInterstitialPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// FullRwInter in the handlers becomes InterRwInter in the events. The sibling group below follows
// the same pattern, with RwRw at the end.
void AdsAdmobMyBridge::onFullRwInterLoaded(const PluginText& placement, const PluginText& adsId,
                                           const PluginText& adnet) {
    plugin_events::Queue(onInterRwInterLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwInterLoadFail(const PluginText& placement, const PluginText& adsId,
                                             const PluginText& err) {
    plugin_events::Queue(onInterRwInterLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onFullRwInterFailedToShow(const PluginText& placement, const PluginText& adsId,
                                                 const PluginText& adnet, const PluginText& err) {
    plugin_events::Queue(onInterRwInterFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onFullRwInterImpresstion(const PluginText& placement, const PluginText& adsId,
                                                const PluginText& adnet) {
    plugin_events::Queue(onInterRwInterImpresstion, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwInterShowed(const PluginText& placement, const PluginText& adsId,
                                           const PluginText& adnet) {
    plugin_events::Queue(onInterRwInterShowed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwInterClick(const PluginText& placement, const PluginText& adsId,
                                          const PluginText& adnet) {
    plugin_events::Direct(onInterRwInterClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwInterDismissed(const PluginText& placement, const PluginText& adsId,
                                              const PluginText& adnet) {
    plugin_events::Queue(onInterRwInterDismissed, placement, adsId, adnet);
}
// The reward is an event of its own and carries no amount or item, only the placement, the id and
// the network. What the player receives has to be decided by the subscriber, for example from the
// placement.
void AdsAdmobMyBridge::onFullRwInterReward(const PluginText& placement, const PluginText& adsId,
                                           const PluginText& adnet) {
    plugin_events::Queue(onInterRwInterReward, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwInterPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                         int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onInterRwInterPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// These handlers mirror the RwInter group one for one but raise the onInterRwRw events, so a
// reward listener on one group does not cover the other.
void AdsAdmobMyBridge::onFullRwRwLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterRwRwLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwRwLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onInterRwRwLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onFullRwRwFailedToShow(const PluginText& placement, const PluginText& adsId,
                                              const PluginText& adnet, const PluginText& err) {
    plugin_events::Queue(onInterRwRwFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onFullRwRwImpresstion(const PluginText& placement, const PluginText& adsId,
                                             const PluginText& adnet) {
    plugin_events::Queue(onInterRwRwImpresstion, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwRwShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterRwRwShowed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwRwClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onInterRwRwClick, placement, adsId, adnet);
}
// Dismissal and reward are reported independently, and no order between them is enforced here. A
// subscriber should not take a dismissal to mean that the reward was earned.
void AdsAdmobMyBridge::onFullRwRwDismissed(const PluginText& placement, const PluginText& adsId,
                                           const PluginText& adnet) {
    plugin_events::Queue(onInterRwRwDismissed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwRwReward(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onInterRwRwReward, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onFullRwRwPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                      int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onInterRwRwPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}
// Gift in the calls and handlers becomes Reward in the events: loadGift is followed through
// onRewardLoaded and onRewardLoadFail.
void AdsAdmobMyBridge::onGiftLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onRewardLoaded, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onGiftLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err) {
    plugin_events::Queue(onRewardLoadFail, placement, adsId, err);
}
void AdsAdmobMyBridge::onGiftFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                          const PluginText& err) {
    plugin_events::Queue(onRewardFailedToShow, placement, adsId, adnet, err);
}
void AdsAdmobMyBridge::onGiftShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onRewardShowed, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onGiftClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Direct(onRewardClick, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onGiftImpresstion(const PluginText& placement, const PluginText& adsId,
                                         const PluginText& adnet) {
    plugin_events::Queue(onRewardImpresstion, placement, adsId, adnet);
}
void AdsAdmobMyBridge::onGiftDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onRewardDismissed, placement, adsId, adnet);
}
// Each call raises the event, with no memory of earlier ones. If a reward must be granted once per
// view, the subscriber has to keep track of that.
void AdsAdmobMyBridge::onGiftReward(const PluginText& placement, const PluginText& adsId, const PluginText& adnet) {
    plugin_events::Queue(onRewardReward, placement, adsId, adnet);
}
// The same six values in the same order as every other Paid handler, so one subscriber routine can
// serve all formats. For example, 1500000 micros stands for 1.5 units of the given currency.
void AdsAdmobMyBridge::onGiftPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                  int precisionType, const PluginText& currencyCode, std::int64_t valueMicros) {
    plugin_events::Queue(onRewardPaid, placement, adsId, adNet, precisionType, currencyCode, valueMicros);
}

} // namespace zentrik::sdk
