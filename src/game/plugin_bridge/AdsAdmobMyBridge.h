/*
 * Carries ad requests from the game down to the AdMob plugin and turns the plugin's callbacks into
 * events that game code can subscribe to. The way down needs an instance, because it goes through
 * that bridge's adsAdmobIF; the way up is static and needs no bridge object. A usual round is to
 * subscribe to a format's events, take Instance(), call Initialize, load with a placement and an
 * ad id, show the same placement, and then follow the events. Callbacks and events have different
 * prefixes, since a class cannot have a function and a data member of one name; the ending, such
 * as Loaded or Paid, links the two.
 */
#pragma once
// The AdMob bridge: the AdMob adapter's calls go down to the plugin's AdMob
// object through its proxy (with the tablet flag added to the banner calls
// and a delay of 0 to the shows), and the plugin's answers come back up as
// class-wide events, one per format and kind ("on" + format + kind).
//
// The first bridge created is the live one: it renames its object and makes
// the proxy (and with it the plugin object). Later ones stay inert until the
// live one is destroyed; the next one created then takes over with a new
// plugin object. The events belong to the class and keep their handlers.
//
// A callback is handed to the main-thread queue only when its event has a
// handler then, and the queued raise reaches the handlers the event has when
// it runs. Clicks are raised at once on the plugin's thread, so their
// handlers must accept that thread. The FinishShow events are never raised.

#include <memory>

#include "engine/core/Component.h"
#include "plugin_bridge/AdsAdmobMyIF.h"
#include "plugin_bridge/BridgeInstance.h"
#include "plugin_bridge/PluginEvents.h"

namespace zentrik::sdk {

// Members have two lifetimes. The adsAdmobIF pointer belongs to one bridge object and goes with
// it, while the events and instance_ are static inline, one copy for the whole program however
// many sources include this header. Destroying a bridge therefore ends the calls down but leaves
// subscribed handlers in place, so a handler whose owner goes away has to be removed by that
// owner.
class AdsAdmobMyBridge : public engine::Component {
    COMPONENT(zentrik::sdk, AdsAdmobMyBridge)
public:
    // The name the live bridge gives its object. It is a literal of its own, so renaming the class
    // does not change it.
    static constexpr const char* kObjectName = "AdsAdmobMyBridge";

    // The live bridge (null when none was made or it was destroyed).
    static AdsAdmobMyBridge* Instance() { return instance_.Get(); }
    // Tells whether a live bridge exists, not whether calls reach the plugin: a live bridge whose
    // plugin object could not be made still has an empty adsAdmobIF, and its calls do nothing.
    static bool Live() { return instance_.Live(); }
    // Every event without handlers and no live bridge: a fresh launch.
    static void ResetStatics();

    // The calls of the adapter, on the main thread. Without a plugin object
    // they do nothing and the shows answer false.
    void Initialize();
    // No field here stores this or the other settings. A setting sent to a bridge without a plugin
    // object is lost, and a bridge that takes over later has nothing to replay to its new plugin
    // object, so initialization, settings and loads have to be sent again. The two flags are
    // neighbouring bools, so the compiler accepts them in the wrong order.
    void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating);
    void setLog(bool isLog);
    // Six plain ints told apart by position alone: a swapped pair compiles without complaint. Keep
    // the order the same here, in the proxy and in the adapter.
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    void setCfNtdayClick(const PluginText& cfdayclick);
    void setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse);
    void setCfNtCl(int v1, int v2, int v3, int v4);
    // Takes the same first three arguments as setCfNtFullFbExcluse plus levelFlick. The two calls
    // configure different formats, so setting one does not stand in for the other.
    void setCfNtClFbExcluse(int rows, int columns, const PluginText& areaExcluse, int levelFlick);
    void setTypeBnnt(bool isShowMedia);
    // The ad id travels only with the load; showOpenAd names just the placement. The other formats
    // are split in the same way, so a show should use the placement that its load was given.
    void loadOpenAd(const PluginText& placement, const PluginText& adsId);
    // The answer is immediate, while the course of the ad arrives later through the events. False
    // is also what comes back when there is no plugin object, in which case no event follows, so a
    // caller must not wait for onOpenAdFailedToShow after a false.
    bool showOpenAd(const PluginText& placement);
    // The tablet flag is not a parameter because the bridge adds it on the way to the proxy. The
    // width is an int, so a computed 320.5 arrives as 320; showBannerRect keeps the fraction.
    bool showBanner(const PluginText& placement, int pos, int width, int maxH, int orien, float dxCenter);
    void loadBanner(const PluginText& placement, const PluginText& adsId);
    // Takes no placement, so it addresses the banner format as a whole and cannot pick out one of
    // two placements. The same holds for the other hide and destroy calls.
    void hideBanner();
    void destroyBanner();
    // Has the parameter list of showBanner but is a format of its own, with its own load, hide,
    // destroy and onBNCl events. An ad requested with loadBanner belongs to the other set.
    bool showBannerCl(const PluginText& placement, int pos, int width, int maxH, int orien, float dxCenter);
    void loadBannerCl(const PluginText& placement, const PluginText& adsId);
    void hideBannerCl();
    void destroyBannerCl();
    // Has as many parameters as showBanner but in another layout: no orien, and a vertical offset
    // at the end. Ints turn into floats silently, so showBanner's arguments (1, 320, 50, 0, 0.5)
    // also compile here, and then 0 becomes dxCenter and 0.5 becomes dyVertical.
    bool showBannerRect(const PluginText& placement, int pos, float width, int maxH, float dxCenter, float dyVertical);
    void loadBannerRect(const PluginText& placement, const PluginText& adsId);
    void hideBannerRect();
    void destroyBannerRect();
    // The showBanner list with trefresh added as the last argument. There is no default, so each
    // caller has to choose a value.
    bool showBnNt(const PluginText& placement, int pos, int width, int maxH, int orien, float dxCenter, int trefresh);
    void loadBnNt(const PluginText& placement, const PluginText& adsId);
    void hideBnNt();
    void destroyBnNt();
    // The orientation is given with the load, and showNativeCl has no parameter for it. After the
    // screen turns, a new orientation can be passed on only by loading again.
    void loadNativeCl(const PluginText& placement, const PluginText& adsId, int orient);
    // The two closing flags are neighbouring bools, so swapping them compiles and changes the
    // behaviour without a warning.
    bool showNativeCl(const PluginText& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                      bool isLouWhenick);
    // This format and the rect native one have a hide but no destroy, unlike the four banner
    // formats.
    void hideNativeCl();
    // Here the orientation comes with the show and not with the load, the reverse of loadNativeCl.
    // Four floats follow in a row, size first and then offset, and only their order tells them
    // apart.
    bool showRectNt(const PluginText& placement, int pos, int orient, float width, float height, float dx, float dy);
    void loadRectNt(const PluginText& placement, const PluginText& adsId);
    void hideRectNt();
    void loadNativeFull(const PluginText& placement, const PluginText& adsId, int orient);
    void loadNativeIcFull(const PluginText& placement, const PluginText& adsId, int orient);
    // The delay is the caller's choice here, while showFull and the rewarded shows have no
    // parameter for it. Bools and ints convert into each other: the arguments (5, 0, true, false)
    // compile and give isNham true, timeShowBtClose 0 and timeDelay 1.
    bool showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick);
    // Same arguments as showNativeFull, but it goes with loadNativeIcFull and reports through the
    // onNativeIcFull events. Listening to onNativeFull alone misses it.
    bool showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick);
    // Works by placement, with no ad id and no answer, so the caller cannot learn from it whether
    // there was anything to clear.
    void clearCurrFull(const PluginText& placement);
    void loadFull(const PluginText& placement, const PluginText& adsId);
    bool showFull(const PluginText& placement);
    // The two FullRw formats have separate loads, shows and event sets. An ad loaded here is shown
    // with showFullRwInter and reports through onInterRwInter; the RwRw pair uses onInterRwRw.
    void loadFullRwInter(const PluginText& placement, const PluginText& adsId);
    void loadFullRwRw(const PluginText& placement, const PluginText& adsId);
    bool showFullRwInter(const PluginText& placement);
    bool showFullRwRw(const PluginText& placement);
    void clearCurrGift(const PluginText& placement);
    // Gift is the name on the calls and callbacks; the events for this format start with onReward.
    void loadGift(const PluginText& placement, const PluginText& adsId);
    bool showGift(const PluginText& placement);
    void setTestDevices(const PluginText& testDevices);

    // The plugin's callbacks, on its thread. They use the class-wide events
    // alone; the clicks raise at once, the others through the queue.
    static void onOpenLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    // A failed load has no ad network to report, so the third text is the error. The event behind
    // it has the same type as the Loaded one, so a handler shared by both must know which event it
    // serves before reading that text.
    static void onOpenLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    // Carries both the network and the error, which makes four texts; this is why the FailedToShow
    // events have the type AdFailEvent and not AdEvent.
    static void onOpenFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                   const PluginText& err);
    // The texts come in by reference and may be gone once the callback returns, while the raise
    // runs later on the main thread. Whatever is queued must therefore hold its own copies.
    static void onOpenShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    // Since a click skips the queue, it can overtake earlier callbacks. If Showed is queued and a
    // click follows before the main thread drains the queue, handlers see the click first and
    // Showed second. Click handlers must not rely on state that a Showed handler sets.
    static void onOpenClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onOpenImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onOpenDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    // The value is in millionths of the currency unit: 2500000 with USD is 2.50 dollars. It stays
    // 64-bit all the way, because a 32-bit int would overflow above about 2147 units.
    static void onOpenPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                           int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onBannerLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    // The banner formats report Open and Close where the full-screen ones report Showed and
    // Dismissed, and they have no FailedToShow callback. A banner show that comes to nothing is
    // not announced by an event of its own.
    static void onBannerOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerImpression(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerClose(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                             int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onBannerClLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerClLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onBannerClOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerClClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerClImpression(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerClClose(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerClPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                               int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onBannerRectLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerRectLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onBannerRectOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerRectClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerRectImpression(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerRectClose(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBannerRectPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                 int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onBNNTLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    // The BNNT callbacks belong with the onBNNative events and the showBnNt group of calls.
    static void onBNNTLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onBNNTOpen(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBNNTClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBNNTImpression(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBNNTClose(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onBNNTPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                           int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onNtClLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtClLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    // Although collapsible like the BannerCl format, this one follows the full-screen pattern,
    // with FailedToShow, Showed and Dismissed in place of Open and Close.
    static void onNtClFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                   const PluginText& err);
    static void onNtClShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtClClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtClImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtClDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtClPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                           int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onRectNTLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onRectNTLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    // The rect native format has the shortest set: load results, click, impression and payment.
    // Nothing reports that it opened, closed or failed to show, so code that waits for such a
    // signal would wait forever; track visibility from the show and hide calls.
    static void onRectNTClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onRectNTImpression(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onRectNTPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                             int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onNtFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onNtFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                     const PluginText& err);
    static void onNtFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    // Spelled Impresstion here and in the other formats with a Showed callback, but Impression in
    // the banner and rect native ones. A text search across formats needs both spellings.
    static void onNtFullImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtFullDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                             int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onNtIcFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtIcFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onNtIcFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                       const PluginText& err);
    static void onNtIcFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtIcFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtIcFullImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtIcFullDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onNtIcFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                               int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onFullLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    // The onFull callbacks belong with the onInterstitial events, not with onNativeFull, whose
    // callbacks start with onNtFull.
    static void onFullFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                   const PluginText& err);
    static void onFullShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                           int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onFullRwInterLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwInterLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onFullRwInterFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                          const PluginText& err);
    static void onFullRwInterImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwInterShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwInterClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwInterDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    // Reward and Dismissed are separate callbacks, and nothing in this class ties one to the other
    // or fixes their order. Grant the prize on Reward; a Dismissed alone does not show that one
    // was earned.
    static void onFullRwInterReward(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwInterPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                                  int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onFullRwRwLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwRwLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onFullRwRwFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                       const PluginText& err);
    static void onFullRwRwImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwRwShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwRwClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwRwDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwRwReward(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onFullRwRwPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                               int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);
    static void onGiftLoaded(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onGiftLoadFail(const PluginText& placement, const PluginText& adsId, const PluginText& err);
    static void onGiftFailedToShow(const PluginText& placement, const PluginText& adsId, const PluginText& adnet,
                                   const PluginText& err);
    static void onGiftShowed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onGiftClick(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onGiftImpresstion(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onGiftDismissed(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    // Only this format and the two FullRw ones have a Reward callback. Like the other callbacks
    // except clicks it goes through the queue, so with no handler subscribed when it arrives, the
    // reward is dropped and not kept for later.
    static void onGiftReward(const PluginText& placement, const PluginText& adsId, const PluginText& adnet);
    static void onGiftPaid(const PluginText& placement, const PluginText& adsId, const PluginText& adNet,
                           int precisionType, const PluginText& currencyCode, std::int64_t valueMicros);

    // App-open (7).
    static inline AdEvent onOpenAdLoaded;
    // Subscribe before loading, since a result that finds no handler is not replayed. With handler
    // A subscribed, a callback is queued; if A is removed and B added before the queue runs, B
    // gets the call and A does not.
    static inline AdEvent onOpenAdLoadFail;
    // Handlers take the extra error text, so a handler written for the AdEvent members does not
    // fit here.
    static inline AdFailEvent onOpenAdFailedToShow;
    static inline AdEvent onOpenAdShowed;
    static inline AdEvent onOpenAdClick;
    static inline AdEvent onOpenAdImpresstion;
    static inline AdEvent onOpenAdDismissed;
    // Separate from AdEvent because a payment also brings the precision, currency and amount.
    // Amounts in different currencies must not be added together without conversion.
    static inline AdPaidEvent onOpenAdPaid;
    // Banner (0).
    static inline AdEvent onBNLoaded;
    static inline AdEvent onBNLoadFail;
    static inline AdEvent onBNOpen;
    // Like the other Click events, this runs its handlers inside the plugin's callback, so a slow
    // handler holds up the plugin's thread. Work on game objects should be passed to the main
    // thread.
    static inline AdEvent onBNClick;
    static inline AdEvent onBNImpression;
    static inline AdEvent onBNClose;
    static inline AdPaidEvent onBNPaid;
    // Collapsible banner (1).
    static inline AdEvent onBNClLoaded;
    static inline AdEvent onBNClLoadFail;
    static inline AdEvent onBNClOpen;
    static inline AdEvent onBNClClick;
    static inline AdEvent onBNClImpression;
    static inline AdEvent onBNClClose;
    static inline AdPaidEvent onBNClPaid;
    // Rect banner (2).
    static inline AdEvent onBNRectLoaded;
    static inline AdEvent onBNRectLoadFail;
    static inline AdEvent onBNRectOpen;
    static inline AdEvent onBNRectClick;
    static inline AdEvent onBNRectImpression;
    static inline AdEvent onBNRectClose;
    static inline AdPaidEvent onBNRectPaid;
    // Native banner (10).
    static inline AdEvent onBNNativeLoaded;
    static inline AdEvent onBNNativeLoadFail;
    static inline AdEvent onBNNativeOpen;
    static inline AdEvent onBNNativeClick;
    static inline AdEvent onBNNativeImpression;
    static inline AdEvent onBNNativeClose;
    static inline AdPaidEvent onBNNativePaid;
    // Collapsible native (6).
    static inline AdEvent onNativeClLoaded;
    static inline AdEvent onNativeClLoadFail;
    // The one collapsible format with a FailedToShow event; onBNCl has none.
    static inline AdFailEvent onNativeClFailedToShow;
    static inline AdEvent onNativeClShowed;
    static inline AdEvent onNativeClClick;
    static inline AdEvent onNativeClImpresstion;
    static inline AdEvent onNativeClDismissed;
    static inline AdPaidEvent onNativeClPaid;
    // Rect native (13).
    static inline AdEvent onRectNativeLoaded;
    static inline AdEvent onRectNativeLoadFail;
    static inline AdEvent onRectNativeClick;
    static inline AdEvent onRectNativeImpression;
    static inline AdPaidEvent onRectNativePaid;
    // Native full-screen (3).
    static inline AdEvent onNativeFullLoaded;
    static inline AdEvent onNativeFullLoadFail;
    static inline AdFailEvent onNativeFullFailedToShow;
    static inline AdEvent onNativeFullShowed;
    static inline AdEvent onNativeFullClick;
    static inline AdEvent onNativeFullImpresstion;
    static inline AdEvent onNativeFullDismissed;
    // Subscribing compiles but the handler is not called. Use onNativeFullDismissed to learn that
    // the ad has gone; the same substitution works for the other FinishShow events.
    static inline AdEvent onNativeFullFinishShow; // never raised
    static inline AdPaidEvent onNativeFullPaid;
    // Native-icon full-screen (30).
    static inline AdEvent onNativeIcFullLoaded;
    static inline AdEvent onNativeIcFullLoadFail;
    static inline AdFailEvent onNativeIcFullFailedToShow;
    static inline AdEvent onNativeIcFullShowed;
    static inline AdEvent onNativeIcFullClick;
    static inline AdEvent onNativeIcFullImpresstion;
    static inline AdEvent onNativeIcFullDismissed;
    static inline AdEvent onNativeIcFullFinishShow; // never raised
    static inline AdPaidEvent onNativeIcFullPaid;
    // Interstitial (4).
    static inline AdEvent onInterstitialLoaded;
    static inline AdEvent onInterstitialLoadFail;
    static inline AdFailEvent onInterstitialFailedToShow;
    static inline AdEvent onInterstitialShowed;
    static inline AdEvent onInterstitialClick;
    static inline AdEvent onInterstitialImpresstion;
    static inline AdEvent onInterstitialDismissed;
    static inline AdEvent onInterstitialFinishShow; // never raised
    static inline AdPaidEvent onInterstitialPaid;
    // Rewarded interstitial (11).
    static inline AdEvent onInterRwInterLoaded;
    static inline AdEvent onInterRwInterLoadFail;
    static inline AdFailEvent onInterRwInterFailedToShow;
    static inline AdEvent onInterRwInterImpresstion;
    static inline AdEvent onInterRwInterShowed;
    static inline AdEvent onInterRwInterClick;
    static inline AdEvent onInterRwInterDismissed;
    static inline AdEvent onInterRwInterFinishShow; // never raised
    // Stands apart from the onInterRwRw and onReward events, so a game that uses several rewarded
    // formats has to subscribe to the Reward event of each one.
    static inline AdEvent onInterRwInterReward;
    static inline AdPaidEvent onInterRwInterPaid;
    // Rewarded shown as full-screen (12).
    static inline AdEvent onInterRwRwLoaded;
    static inline AdEvent onInterRwRwLoadFail;
    static inline AdFailEvent onInterRwRwFailedToShow;
    static inline AdEvent onInterRwRwImpresstion;
    static inline AdEvent onInterRwRwShowed;
    static inline AdEvent onInterRwRwClick;
    static inline AdEvent onInterRwRwDismissed;
    static inline AdEvent onInterRwRwFinishShow; // never raised
    static inline AdEvent onInterRwRwReward;
    static inline AdPaidEvent onInterRwRwPaid;
    // Rewarded (5).
    static inline AdEvent onRewardLoaded;
    static inline AdEvent onRewardLoadFail;
    static inline AdFailEvent onRewardFailedToShow;
    static inline AdEvent onRewardShowed;
    static inline AdEvent onRewardClick;
    static inline AdEvent onRewardImpresstion;
    static inline AdEvent onRewardDismissed;
    static inline AdEvent onRewardFinishShow; // never raised
    // The Reward kind of the Reward format, hence the doubled word; its callback is onGiftReward.
    static inline AdEvent onRewardReward;
    static inline AdPaidEvent onRewardPaid;

    // The proxy (none on a bridge that is not the live one, or whose plugin
    // object could not be made).
    std::shared_ptr<AdsAdmobMyIF> adsAdmobIF;

protected:
    // The hook where a new bridge takes the live place if it is free. Until then adsAdmobIF is
    // empty and the calls down do nothing. A derived class that overrides this must call it, or
    // its bridge stays inert. No matching teardown is declared here: the bridge's share of the
    // proxy is released when its members are destroyed.
    void Awake() override;

private:
    // Shared by all bridges, which is how a later one finds the place taken. BridgeInstance is
    // instantiated here while the bridge class is still incomplete, so it may hold a pointer or
    // handle to its type but not a bridge by value.
    static inline BridgeInstance<AdsAdmobMyBridge> instance_;
};

} // namespace zentrik::sdk
