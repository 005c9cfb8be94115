/*
 * Links the game to the Java ad plugin in both directions. Calls go out through adsAdmobMy, the
 * plugin object, under Java method names given as strings. Events come back through the Java
 * methods declared in the constructor, where an integer code selects the static AdsAdmobMyBridge
 * function that receives the rest of the arguments. Create has to be used to get a working object,
 * as it is what sets adsAdmobMy. Apart from that field the class keeps no state here: it neither
 * tracks what is loaded nor checks that a load came before a show.
 */
#include "plugin_bridge/AdsAdmobMyAndroid.h"

#include "plugin_bridge/AdsAdmobMyBridge.h"
#include "plugin_bridge/PluginObject.h"

namespace zentrik::plugin::Android {

// Declares one handler for each Java callback. The handlers capture nothing and reach only static
// bridge functions, so they don't depend on this object's fields, which Create fills in later.
// Each returns an empty JValue.
AdsAdmobMyAndroid::AdsAdmobMyAndroid() : AndroidJavaProxy(IFAdsAdmobMyName) {
    using platform::android::JValue;
    using zentrik::sdk::AdsAdmobMyBridge;
    using Args = std::vector<JValue>;
    // Short names for the parameter types. The list given to DeclareMethod sets the order and type
    // of the arguments, so a[n] must be read with the accessor that fits entry n of that list:
    // AsInt for I, AsString for S, AsLong for J.
    constexpr platform::android::JType S = platform::android::JType::String;
    constexpr platform::android::JType I = platform::android::JType::Int;
    constexpr platform::android::JType J = platform::android::JType::Long;
    // A load succeeded. The three strings go on in the order Java gave them, and the code picks
    // the ad kind.
    DeclareMethod("onLoaded", {I, S, S, S}, [](const Args& a) {
        // Tested before the arguments are read, in this and every other handler that calls the
        // bridge: while Live() is false the event is dropped, not kept for later.
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        // This table shows the numbering that the other handlers share: 0 to 7, then 10 to 13,
        // then 30, with nothing at 8 and 9. A code keeps its ad kind across the handlers, so a new
        // kind needs its case in each handler whose event it can raise.
        switch (code) {
        case 0: AdsAdmobMyBridge::onBannerLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 1: AdsAdmobMyBridge::onBannerClLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 2: AdsAdmobMyBridge::onBannerRectLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsAdmobMyBridge::onNtFullLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 4: AdsAdmobMyBridge::onFullLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 5: AdsAdmobMyBridge::onGiftLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 6: AdsAdmobMyBridge::onNtClLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 7: AdsAdmobMyBridge::onOpenLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        // Codes from here on are not contiguous with those above, so the code can't serve as an
        // index into a plain list of kinds.
        case 10: AdsAdmobMyBridge::onBNNTLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 11: AdsAdmobMyBridge::onFullRwInterLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 12: AdsAdmobMyBridge::onFullRwRwLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 13: AdsAdmobMyBridge::onRectNTLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsAdmobMyBridge::onNtIcFullLoaded(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        // An unknown code is ignored without a log entry, so a code added only on the Java side
        // shows up as an event that never reaches the game.
        default: break;
        }
        return JValue();
    });
    // Covers the same 13 codes as onLoaded, so each kind that can report a load can also report
    // its failure. For example, code 4 ends in onFullLoaded or in onFullLoadFail.
    DeclareMethod("onLoadFail", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 0: AdsAdmobMyBridge::onBannerLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 1: AdsAdmobMyBridge::onBannerClLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 2: AdsAdmobMyBridge::onBannerRectLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsAdmobMyBridge::onNtFullLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 4: AdsAdmobMyBridge::onFullLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 5: AdsAdmobMyBridge::onGiftLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 6: AdsAdmobMyBridge::onNtClLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 7: AdsAdmobMyBridge::onOpenLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 10: AdsAdmobMyBridge::onBNNTLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 11: AdsAdmobMyBridge::onFullRwInterLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 12: AdsAdmobMyBridge::onFullRwRwLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 13: AdsAdmobMyBridge::onRectNTLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsAdmobMyBridge::onNtIcFullLoadFail(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // Has one string more than the load events, and all four go on to the bridge. Only codes 3, 4,
    // 5, 7, 11, 12 and 30 are handled; a show failure with a banner code such as 0, or with 6, 10
    // or 13, falls to the default and is dropped.
    DeclareMethod("onShowFail", {I, S, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 3:
            AdsAdmobMyBridge::onNtFullFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString());
            break;
        case 4:
            AdsAdmobMyBridge::onFullFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString());
            break;
        case 5:
            AdsAdmobMyBridge::onGiftFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString());
            break;
        // Here "Open" is the name of the ad kind with code 7. In onBannerOpen, further down, the
        // same word is the event.
        case 7:
            AdsAdmobMyBridge::onOpenFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsString());
            break;
        case 11:
            AdsAdmobMyBridge::onFullRwInterFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(),
                                                        a[4].AsString());
            break;
        case 12:
            AdsAdmobMyBridge::onFullRwRwFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(),
                                                     a[4].AsString());
            break;
        case 30:
            AdsAdmobMyBridge::onNtIcFullFailedToShow(a[1].AsString(), a[2].AsString(), a[3].AsString(),
                                                     a[4].AsString());
            break;
        default: break;
        }
        return JValue();
    });
    // Handles the load codes except 13, so RectNT reports no show through here; its impression
    // does arrive, through onImpresstion.
    DeclareMethod("onShowed", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        // Codes 0, 1, 2 and 10 go to bridge functions ending in Open, the others to functions
        // ending in Showed. Both endings stand for the same Java event, so code that follows shows
        // has to listen to both.
        case 0: AdsAdmobMyBridge::onBannerOpen(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 1: AdsAdmobMyBridge::onBannerClOpen(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 2: AdsAdmobMyBridge::onBannerRectOpen(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 10: AdsAdmobMyBridge::onBNNTOpen(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsAdmobMyBridge::onNtFullShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 4: AdsAdmobMyBridge::onFullShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 5: AdsAdmobMyBridge::onGiftShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 6: AdsAdmobMyBridge::onNtClShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 7: AdsAdmobMyBridge::onOpenShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 11: AdsAdmobMyBridge::onFullRwInterShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 12: AdsAdmobMyBridge::onFullRwRwShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsAdmobMyBridge::onNtIcFullShowed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // The Java method is looked up by this exact name, so the spelling has to stay equal to the
    // one in the Java interface.
    DeclareMethod("onImpresstion", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        // The bridge functions come in two spellings: codes 0, 1, 2, 10 and 13 end in Impression,
        // the rest in Impresstion. The order of the cases follows that split and has no effect on
        // the result.
        case 0: AdsAdmobMyBridge::onBannerImpression(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 1: AdsAdmobMyBridge::onBannerClImpression(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 2: AdsAdmobMyBridge::onBannerRectImpression(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 10: AdsAdmobMyBridge::onBNNTImpression(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 13: AdsAdmobMyBridge::onRectNTImpression(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsAdmobMyBridge::onNtFullImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 4: AdsAdmobMyBridge::onFullImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 5: AdsAdmobMyBridge::onGiftImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 6: AdsAdmobMyBridge::onNtClImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 7: AdsAdmobMyBridge::onOpenImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 11: AdsAdmobMyBridge::onFullRwInterImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 12: AdsAdmobMyBridge::onFullRwRwImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsAdmobMyBridge::onNtIcFullImpresstion(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // Handles all 13 codes, with one function ending for all of them, unlike the show and dismiss
    // events.
    DeclareMethod("onClick", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 0: AdsAdmobMyBridge::onBannerClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 1: AdsAdmobMyBridge::onBannerClClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 2: AdsAdmobMyBridge::onBannerRectClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsAdmobMyBridge::onNtFullClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 4: AdsAdmobMyBridge::onFullClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 5: AdsAdmobMyBridge::onGiftClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 6: AdsAdmobMyBridge::onNtClClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 7: AdsAdmobMyBridge::onOpenClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 10: AdsAdmobMyBridge::onBNNTClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 11: AdsAdmobMyBridge::onFullRwInterClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 12: AdsAdmobMyBridge::onFullRwRwClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 13: AdsAdmobMyBridge::onRectNTClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsAdmobMyBridge::onNtIcFullClick(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // Handles the same 12 codes as onShowed, so a kind whose show is passed on has its end passed
    // on as well. Code 13 is again left out.
    DeclareMethod("onDismissed", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        // The split matches the one in onShowed: codes 0, 1, 2 and 10 end in Close, the others in
        // Dismissed. A banner with code 0 thus gives onBannerOpen and later onBannerClose, while
        // code 4 gives onFullShowed and onFullDismissed.
        case 0: AdsAdmobMyBridge::onBannerClose(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 1: AdsAdmobMyBridge::onBannerClClose(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 2: AdsAdmobMyBridge::onBannerRectClose(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 10: AdsAdmobMyBridge::onBNNTClose(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 3: AdsAdmobMyBridge::onNtFullDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 4: AdsAdmobMyBridge::onFullDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 5: AdsAdmobMyBridge::onGiftDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 6: AdsAdmobMyBridge::onNtClDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 7: AdsAdmobMyBridge::onOpenDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 11: AdsAdmobMyBridge::onFullRwInterDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 12: AdsAdmobMyBridge::onFullRwRwDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 30: AdsAdmobMyBridge::onNtIcFullDismissed(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // Only codes 5, 11 and 12 can give a reward. The event is separate from onDismissed, and
    // nothing here ties the two together or sets their order, so a receiver must not infer a
    // reward from a dismissal.
    DeclareMethod("onRewarded", {I, S, S, S}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 5: AdsAdmobMyBridge::onGiftReward(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 11: AdsAdmobMyBridge::onFullRwInterReward(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        case 12: AdsAdmobMyBridge::onFullRwRwReward(a[1].AsString(), a[2].AsString(), a[3].AsString()); break;
        default: break;
        }
        return JValue();
    });
    // The one event with numbers after the strings: an int, a fourth string and a long. A call
    // with code 4 and the values p, q, r, 1, s, 5000 becomes onFullPaid(p, q, r, 1, s, 5000).
    DeclareMethod("onPaidEvent", {I, S, S, S, I, S, J}, [](const Args& a) {
        if (!AdsAdmobMyBridge::Live()) return JValue();
        const int code = a[0].AsInt();
        switch (code) {
        case 0:
            // The last value is read with AsLong because it is declared as J, a 64-bit Java long;
            // reading it as an int could cut off large values. The same holds for each case below.
            AdsAdmobMyBridge::onBannerPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                           a[5].AsString(), a[6].AsLong());
            break;
        case 1:
            AdsAdmobMyBridge::onBannerClPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                             a[5].AsString(), a[6].AsLong());
            break;
        case 2:
            AdsAdmobMyBridge::onBannerRectPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                               a[5].AsString(), a[6].AsLong());
            break;
        case 3:
            AdsAdmobMyBridge::onNtFullPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                           a[5].AsString(), a[6].AsLong());
            break;
        case 4:
            AdsAdmobMyBridge::onFullPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                         a[5].AsString(), a[6].AsLong());
            break;
        case 5:
            AdsAdmobMyBridge::onGiftPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                         a[5].AsString(), a[6].AsLong());
            break;
        case 6:
            AdsAdmobMyBridge::onNtClPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                         a[5].AsString(), a[6].AsLong());
            break;
        case 7:
            AdsAdmobMyBridge::onOpenPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                         a[5].AsString(), a[6].AsLong());
            break;
        case 10:
            AdsAdmobMyBridge::onBNNTPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                         a[5].AsString(), a[6].AsLong());
            break;
        case 11:
            AdsAdmobMyBridge::onFullRwInterPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                                a[5].AsString(), a[6].AsLong());
            break;
        case 12:
            AdsAdmobMyBridge::onFullRwRwPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                             a[5].AsString(), a[6].AsLong());
            break;
        // Code 13 is handled here although onShowed and onDismissed leave it out, so a RectNT
        // payment can arrive without a show event before it.
        case 13:
            AdsAdmobMyBridge::onRectNTPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                           a[5].AsString(), a[6].AsLong());
            break;
        case 30:
            AdsAdmobMyBridge::onNtIcFullPaid(a[1].AsString(), a[2].AsString(), a[3].AsString(), a[4].AsInt(),
                                             a[5].AsString(), a[6].AsLong());
            break;
        default: break;
        }
        return JValue();
    });
    // Accepts the Java callback and does nothing with it. It needs no Live() test, as it never
    // reaches the bridge.
    DeclareMethod("onDesTroyAd", {I, S, S}, [](const Args& a) { return JValue(); });
}

// Works in two steps because the plugin object is given the proxy as a shared_ptr, and a
// constructor can't yet hand out one that owns its own object. Until the second step is done, the
// calls below have no plugin object to go to.
std::shared_ptr<AdsAdmobMyAndroid> AdsAdmobMyAndroid::Create() {
    std::shared_ptr<AdsAdmobMyAndroid> proxy(new AdsAdmobMyAndroid());
    proxy->adsAdmobMy = zentrik::sdk::MakePluginObject(AdsAdmobMyName, proxy);
    return proxy;
}

// From here on, each method passes its arguments to one Java method and keeps nothing. The names
// are strings, so the C++ compiler can't catch a misspelt one.
void AdsAdmobMyAndroid::Initialize() { adsAdmobMy.Call("Initialize"); }
// The argument order is part of the contract with Java: the two flags are both bool, so swapping
// them would still compile and would silently exchange their meaning.
void AdsAdmobMyAndroid::targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    adsAdmobMy.Call("targetingAdContent", isChild, isUnderAgeConsent, rating);
}
void AdsAdmobMyAndroid::setLog(bool isLog) { adsAdmobMy.Call("setLog", isLog); }
// The load methods return nothing. The outcome comes later through onLoaded or onLoadFail, for
// this kind with code 7.
void AdsAdmobMyAndroid::loadOpenAd(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadOpenAd", placement, adsId);
}
// timeDelay is accepted but not sent: Java gets only the placement, so a caller can't delay this
// ad through it. showFull, by contrast, does pass its delay on.
bool AdsAdmobMyAndroid::showOpenAd(const PluginText& placement, [[maybe_unused]] int timeDelay) {
    return adsAdmobMy.Call<bool>("showOpenAd", placement);
}
// The bool is Java's own answer, passed on unchanged, as in the other show methods. What happens
// to the ad afterwards is reported by the callbacks, here with code 0.
bool AdsAdmobMyAndroid::showBanner(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                                   float dxCenter) {
    return adsAdmobMy.Call<bool>("showBanner", placement, pos, width, maxH, orien, iPad, dxCenter);
}
void AdsAdmobMyAndroid::loadBanner(const PluginText& placement, const PluginText& adsId, bool iPad) {
    adsAdmobMy.Call("loadBanner", placement, adsId, iPad);
}
// Hide and destroy are separate Java calls and take no placement, so they can't be aimed at a
// single placement.
void AdsAdmobMyAndroid::hideBanner() { adsAdmobMy.Call("hideBanner"); }
void AdsAdmobMyAndroid::destroyBanner() { adsAdmobMy.Call("destroyBanner"); }
// Same arguments as showBanner but its own Java methods and event code, 1, so the two kinds are
// shown, hidden and destroyed independently of each other's calls.
bool AdsAdmobMyAndroid::showBannerCl(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                                     float dxCenter) {
    return adsAdmobMy.Call<bool>("showBannerCl", placement, pos, width, maxH, orien, iPad, dxCenter);
}
void AdsAdmobMyAndroid::loadBannerCl(const PluginText& placement, const PluginText& adsId, bool iPad) {
    adsAdmobMy.Call("loadBannerCl", placement, adsId, iPad);
}
void AdsAdmobMyAndroid::hideBannerCl() { adsAdmobMy.Call("hideBannerCl"); }
void AdsAdmobMyAndroid::destroyBannerCl() { adsAdmobMy.Call("destroyBannerCl"); }
// width is a float here but an int in showBanner and showBannerCl. JNI finds a Java method by its
// parameter types as well as its name, so the C++ types should not be evened out between these
// methods.
bool AdsAdmobMyAndroid::showBannerRect(const PluginText& placement, int pos, float width, int maxH, float dxCenter,
                                       float dyVertical) {
    return adsAdmobMy.Call<bool>("showBannerRect", placement, pos, width, maxH, dxCenter, dyVertical);
}
void AdsAdmobMyAndroid::loadBannerRect(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadBannerRect", placement, adsId);
}
void AdsAdmobMyAndroid::hideBannerRect() { adsAdmobMy.Call("hideBannerRect"); }
void AdsAdmobMyAndroid::destroyBannerRect() { adsAdmobMy.Call("destroyBannerRect"); }
// Takes the arguments of showBanner in the same order and adds dyVertical and trefresh at the end.
// Its events carry code 10.
bool AdsAdmobMyAndroid::showBnNt(const PluginText& placement, int pos, int width, int maxH, int orien, bool iPad,
                                 float dxCenter, float dyVertical, int trefresh) {
    return adsAdmobMy.Call<bool>("showBnNt", placement, pos, width, maxH, orien, iPad, dxCenter, dyVertical, trefresh);
}
void AdsAdmobMyAndroid::loadBnNt(const PluginText& placement, const PluginText& adsId, bool iPad) {
    adsAdmobMy.Call("loadBnNt", placement, adsId, iPad);
}
void AdsAdmobMyAndroid::hideBnNt() { adsAdmobMy.Call("hideBnNt"); }
void AdsAdmobMyAndroid::destroyBnNt() { adsAdmobMy.Call("destroyBnNt"); }
// This load sends orient to Java, unlike loadNativeFull and loadNativeIcFull, which take it and
// leave it out.
void AdsAdmobMyAndroid::loadNativeCl(const PluginText& placement, const PluginText& adsId, int orient) {
    adsAdmobMy.Call("loadNativeCl", placement, adsId, orient);
}
// The two flags at the end are both bool and are told apart only by position. Events of this kind
// carry code 6.
bool AdsAdmobMyAndroid::showNativeCl(const PluginText& placement, int pos, int width, float dxCenter,
                                     bool isHideBtClose, bool isLouWhenick) {
    return adsAdmobMy.Call<bool>("showNativeCl", placement, pos, width, dxCenter, isHideBtClose, isLouWhenick);
}
// There is no destroy method for this kind here, nor for the RectNt kind below; hiding is the only
// way offered to take them off the screen.
void AdsAdmobMyAndroid::hideNativeCl() { adsAdmobMy.Call("hideNativeCl"); }
// orient comes straight after pos, and the four floats follow as width, height, dx, dy. As all
// four have the same type, a mixed-up order would compile and only show on the screen.
bool AdsAdmobMyAndroid::showRectNt(const PluginText& placement, int pos, int orient, float width, float height,
                                   float dx, float dy) {
    return adsAdmobMy.Call<bool>("showRectNt", placement, pos, orient, width, height, dx, dy);
}
void AdsAdmobMyAndroid::loadRectNt(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadRectNt", placement, adsId);
}
void AdsAdmobMyAndroid::hideRectNt() { adsAdmobMy.Call("hideRectNt"); }
// The first five values go out as they are, but the sixth becomes a bool: 1 or more is sent as
// true, 0 or a negative value as false. The Java method therefore takes five ints and a boolean.
void AdsAdmobMyAndroid::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    adsAdmobMy.Call("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
}
// The Java name is shorter than this one: setCfNtday, without Click. A search for the C++ name
// won't find it on the Java side.
void AdsAdmobMyAndroid::setCfNtdayClick(const PluginText& cfdayclick) { adsAdmobMy.Call("setCfNtday", cfdayclick); }
// Also goes out under a different Java name, which ends in AsFull; the counterpart for the Cl kind
// ends in Ascl, with a small c.
void AdsAdmobMyAndroid::setCfNtFullFbExcluse(int rows, int columns, const PluginText& areaExcluse) {
    adsAdmobMy.Call("setCfAreaExcluseFlicAsFull", rows, columns, areaExcluse);
}
void AdsAdmobMyAndroid::setCfNtCl(int v1, int v2, int v3, int v4) { adsAdmobMy.Call("setCfNtCl", v1, v2, v3, v4); }
// Sends levelFlick in addition to the three values that the full-screen counterpart sends.
void AdsAdmobMyAndroid::setCfNtClFbExcluse(int rows, int columns, const PluginText& areaExcluse, int levelFlick) {
    adsAdmobMy.Call("setCfAreaExcluseFlicAscl", rows, columns, areaExcluse, levelFlick);
}
void AdsAdmobMyAndroid::setTypeBnnt(bool isShowMedia) { adsAdmobMy.Call("setTypeBnnt", isShowMedia); }
// orient stays in the signature but is not sent, so its value makes no difference on Android.
void AdsAdmobMyAndroid::loadNativeFull(const PluginText& placement, const PluginText& adsId,
                                       [[maybe_unused]] int orient) {
    adsAdmobMy.Call("loadNativeFull", placement, adsId);
}
// isAutoCloseWhenClick is not sent. The two ints in a row are the close-button time and then the
// delay, and only their position tells Java which is which.
bool AdsAdmobMyAndroid::showNativeFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                       [[maybe_unused]] bool isAutoCloseWhenClick) {
    return adsAdmobMy.Call<bool>("showNativeFull", placement, isNham, timeShowBtClose, timeDelay);
}
// Mirrors loadNativeFull, also without orient, but its events come back with code 30 instead of 3.
void AdsAdmobMyAndroid::loadNativeIcFull(const PluginText& placement, const PluginText& adsId,
                                         [[maybe_unused]] int orient) {
    adsAdmobMy.Call("loadNativeIcFull", placement, adsId);
}
bool AdsAdmobMyAndroid::showNativeIcFull(const PluginText& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                         [[maybe_unused]] bool isAutoCloseWhenClick) {
    return adsAdmobMy.Call<bool>("showNativeIcFull", placement, isNham, timeShowBtClose, timeDelay);
}
// Takes the placement only, not the ad id, so a caller can't choose between several ids loaded for
// one placement.
void AdsAdmobMyAndroid::clearCurrFull(const PluginText& placement) { adsAdmobMy.Call("clearCurrFull", placement); }
void AdsAdmobMyAndroid::loadFull(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadFull", placement, adsId);
}
bool AdsAdmobMyAndroid::showFull(const PluginText& placement, int timeDelay) {
    return adsAdmobMy.Call<bool>("showFull", placement, timeDelay);
}
// The RwInter and RwRw kinds differ from loadFull and showFull only in the Java method they reach,
// and in their codes, 11 and 12 against 4. Those two can also report a reward, which code 4
// cannot.
void AdsAdmobMyAndroid::loadFullRwInter(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadFullRwInter", placement, adsId);
}
bool AdsAdmobMyAndroid::showFullRwInter(const PluginText& placement, int timeDelay) {
    return adsAdmobMy.Call<bool>("showFullRwInter", placement, timeDelay);
}
void AdsAdmobMyAndroid::loadFullRwRw(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadFullRwRw", placement, adsId);
}
bool AdsAdmobMyAndroid::showFullRwRw(const PluginText& placement, int timeDelay) {
    return adsAdmobMy.Call<bool>("showFullRwRw", placement, timeDelay);
}
void AdsAdmobMyAndroid::clearCurrGift(const PluginText& placement) { adsAdmobMy.Call("clearCurrGift", placement); }
void AdsAdmobMyAndroid::loadGift(const PluginText& placement, const PluginText& adsId) {
    adsAdmobMy.Call("loadGift", placement, adsId);
}
// Takes no delay, unlike the full-screen show methods. The reward, if there is one, comes through
// onRewarded with code 5 and is not part of this return value.
bool AdsAdmobMyAndroid::showGift(const PluginText& placement) { return adsAdmobMy.Call<bool>("showGift", placement); }

// The devices travel as one text, passed on as it is: nothing here splits it or checks its form.
void AdsAdmobMyAndroid::setTestDevices(const zentrik::sdk::PluginText& testDevices) {
    adsAdmobMy.Call("setTestDevices", testDevices);
}

} // namespace zentrik::plugin::Android
