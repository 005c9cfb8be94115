/*
 * Builds the method tables that give the simulated ad classes their Java signatures and tie each
 * method to the operation SimulatedAdObject runs for it. Small helpers fill in the rows for the
 * common shapes, and unusual rows are written out in full. The trailing numbers of a row are
 * argument positions, in the order placement, ad-unit id, banner position, with -1 for one the
 * call does not carry. Rows of one format must share its code, because a show finds only what a
 * load stored under the same code.
 */
#include "platform/android/PluginAdClasses.h"

namespace platform::android::plugin_ads {
namespace {

using M = SimulatedAdObject::Method;
using Op = SimulatedAdObject::Op;
using O = SimulatedAdObject;
// Short names let a row read like a Java signature: {S, Z, I, I} is (String, boolean, int, int).
constexpr JType S = JType::String;
constexpr JType I = JType::Int;
constexpr JType Z = JType::Boolean;
constexpr JType F = JType::Float;
constexpr JType V = JType::Void;

// Such a call changes no ad state; running it just returns the default for void.
M Rec(const char* name, std::vector<JType> params) { return M{name, std::move(params), V, Op::Record}; }
// load*(String placement, String adsId, ...)
M Load(const char* name, int code, std::vector<JType> params = {S, S}) {
    // Placement is argument 0 and the unit id argument 1, so a longer parameter list must keep
    // those two strings in front. In {S, S, Z} the extra boolean is accepted but not read.
    return M{name, std::move(params), V, Op::Load, code, 0, 1};
}
// show*(String placement, ...) -> boolean
M Show(const char* name, int code, std::vector<JType> params) {
    // No unit id is passed, since the show takes the one stored when the placement was loaded.
    return M{name, std::move(params), Z, Op::Show, code, 0};
}
M ShowBanner(const char* name, int code, std::vector<JType> params, int positionArg) {
    // With positionArg 1, a call that starts ("home", 3) shows the placement "home" at position 3.
    return M{name, std::move(params), Z, Op::ShowBanner, code, 0, -1, positionArg};
}
// Hiding takes no placement and acts on the instance's whole format. It leaves the loaded ads
// alone, so the banner can be shown again, while Destroy drops them too.
M Hide(const char* name, int code) { return M{name, {}, V, Op::HideBanner, code}; }
M Destroy(const char* name, int code) { return M{name, {}, V, Op::DestroyBanner, code}; }

} // namespace

// The rewarded full formats have codes of their own, so clearCurrFull drops an ad loaded by
// loadFull but not one from loadFullRwInter or loadFullRwRw. Both clear rows read the placement
// from argument 0 and leave other placements loaded.
std::vector<SimulatedAdObject::Method> AdmobMethods() {
    return {
        Rec("Initialize", {}),
        Rec("targetingAdContent", {Z, Z, I}),
        Rec("setLog", {Z}),
        Load("loadOpenAd", O::kOpenAd),
        Show("showOpenAd", O::kOpenAd, {S}),
        ShowBanner("showBanner", O::kBanner, {S, I, I, I, I, Z, F}, 1),
        Load("loadBanner", O::kBanner, {S, S, Z}),
        Hide("hideBanner", O::kBanner),
        Destroy("destroyBanner", O::kBanner),
        ShowBanner("showBannerCl", O::kBannerCl, {S, I, I, I, I, Z, F}, 1),
        Load("loadBannerCl", O::kBannerCl, {S, S, Z}),
        Hide("hideBannerCl", O::kBannerCl),
        Destroy("destroyBannerCl", O::kBannerCl),
        ShowBanner("showBannerRect", O::kBannerRect, {S, I, F, I, F, F}, 1),
        Load("loadBannerRect", O::kBannerRect),
        Hide("hideBannerRect", O::kBannerRect),
        Destroy("destroyBannerRect", O::kBannerRect),
        ShowBanner("showBnNt", O::kBnNt, {S, I, I, I, I, Z, F, F, I}, 1),
        Load("loadBnNt", O::kBnNt, {S, S, Z}),
        Hide("hideBnNt", O::kBnNt),
        Destroy("destroyBnNt", O::kBnNt),
        Load("loadNativeCl", O::kNativeCl, {S, S, I}),
        ShowBanner("showNativeCl", O::kNativeCl, {S, I, I, F, Z, Z}, 1),
        Hide("hideNativeCl", O::kNativeCl),
        ShowBanner("showRectNt", O::kRectNt, {S, I, I, F, F, F, F}, 1),
        Load("loadRectNt", O::kRectNt),
        Hide("hideRectNt", O::kRectNt),
        Rec("setCfNtFull", {I, I, I, I, I, Z}),
        Rec("setCfNtday", {S}),
        Rec("setCfAreaExcluseFlicAsFull", {I, I, S}),
        Rec("setCfNtCl", {I, I, I, I}),
        Rec("setCfAreaExcluseFlicAscl", {I, I, S, I}),
        Rec("setTypeBnnt", {Z}),
        Load("loadNativeFull", O::kNativeFull),
        Show("showNativeFull", O::kNativeFull, {S, Z, I, I}),
        Load("loadNativeIcFull", O::kNativeIcFull),
        Show("showNativeIcFull", O::kNativeIcFull, {S, Z, I, I}),
        M{"clearCurrFull", {S}, V, Op::Clear, O::kFull, 0},
        Load("loadFull", O::kFull),
        Show("showFull", O::kFull, {S, I}),
        Load("loadFullRwInter", O::kFullRwInter),
        Show("showFullRwInter", O::kFullRwInter, {S, I}),
        Load("loadFullRwRw", O::kFullRwRw),
        Show("showFullRwRw", O::kFullRwRw, {S, I}),
        M{"clearCurrGift", {S}, V, Op::Clear, O::kGift, 0},
        Load("loadGift", O::kGift),
        Show("showGift", O::kGift, {S}),
        Rec("setTestDevices", {S}),
    };
}

// The two native formats have separate codes, so an ad from loadNativeFull cannot be shown by
// showNativeIcFull.
std::vector<SimulatedAdObject::Method> FbMethods() {
    return {
        Rec("Initialize", {}),
        Rec("setLog", {Z}),
        Rec("setTestDevices", {S}),
        Rec("setCfNtFull", {I, I, I, I, I, Z}),
        Rec("setCfAreaExcluseFlicAsFull", {I, I, S}),
        Load("loadNativeFull", O::kNativeFull),
        Show("showNativeFull", O::kNativeFull, {S, Z, I, I}),
        Load("loadNativeIcFull", O::kNativeIcFull),
        Show("showNativeIcFull", O::kNativeIcFull, {S, Z, I, I}),
    };
}

// These methods carry no placement, so loads and shows meet under the empty placement and an
// instance holds one ad per format. A second loadFull("b") after loadFull("a") therefore leaves
// "b" as the unit to be shown.
std::vector<SimulatedAdObject::Method> MyTargetMethods() {
    return {
        Rec("Initialize", {}),
        Rec("setTestMode", {Z}),
        Rec("addTestDevice", {S}),
        Rec("setBannerPos", {I, I, F}),
        // showBanner(String adsId, int pos, int width, int orien, boolean iPad, float dxCenter)
        M{"showBanner", {S, I, I, I, Z, F}, V, Op::LoadShowBanner, O::kBanner, -1, 0, 1},
        Hide("hideBanner", O::kBanner),
        M{"clearCurrFull", {}, V, Op::Clear, O::kFull},
        M{"loadFull", {S}, V, Op::Load, O::kFull, -1, 0},
        M{"showFull", {}, Z, Op::Show, O::kFull},
        M{"clearCurrGift", {}, V, Op::Clear, O::kGift},
        M{"loadGift", {S}, V, Op::Load, O::kGift, -1, 0},
        M{"showGift", {}, Z, Op::Show, O::kGift},
    };
}

// showNativeFull lacks the boolean that the other tables have, which changes the signature but not
// the result, as only argument 0 is read.
std::vector<SimulatedAdObject::Method> MaxMethods() {
    return {
        Rec("Initialize", {}),
        Rec("setTestDevices", {S}),
        Load("loadOpenAd", O::kOpenAd),
        Show("showOpenAd", O::kOpenAd, {S}),
        Rec("setCfNtFull", {I, I, I, I, I, Z}),
        Load("loadNativeFull", O::kNativeFull),
        Show("showNativeFull", O::kNativeFull, {S, I, I}),
    };
}

} // namespace platform::android::plugin_ads
