/*
 * Answers interstitial and rewarded requests by the outcome set for their format. A placement gets
 * its prefix, refusals are counted, and a show that starts is recorded and announced through
 * CBShowFullGift. The return value tells the caller at once whether the request was taken; the
 * states follow through deliver, which replays them in a delayed call. A held show instead keeps
 * its callback until a Report method passes it a state. Banner calls just update the public banner
 * fields.
 */
#include "ads/SimulatedAdsFacade.h"

#include <utility>

#include "ads/AdsHelper.h"
#include "engine/core/Log.h"
#include "engine/loop/Engine.h"

namespace zentrik::sdk {

namespace {

// The facade's kinds of full-screen show raised through CBShowFullGift.
constexpr int kShowKindFull = 1;
constexpr int kShowKindGift = 2;
// What the facade answers when nothing could be shown.
constexpr int kGiftNothingShown = -2;

// Adds the prefix only where it is missing: "win" becomes "gift_win", and "gift_win" stays as it
// is.
std::string WithPrefix(std::string placement, const char* prefix) {
    if (!placement.starts_with(prefix)) placement.insert(0, prefix);
    return placement;
}

} // namespace

SimulatedAdsFacade& SimulatedAdsFacade::Default() {
    static SimulatedAdsFacade network;
    return network;
}

void SimulatedAdsFacade::deliver(AdCallBack cb, std::vector<AD_State> states) const {
    if (!cb) return;
    // The closure owns the callback and the states, since it usually runs after deliver has
    // returned. All states of one request arrive back to back in list order, with no time between
    // them.
    auto run = [cb = std::move(cb), states = std::move(states)] {
        for (AD_State state : states) cb(state);
    };
    if (engine::Engine* engine = engine::Engine::CurrentOrNull())
        engine->DelayedCall(resultDelay, std::move(run), true);
    else
        run();
}

int SimulatedAdsFacade::showGift(std::string placement, int lv, bool, AdCallBack cb, bool, bool isAllowShow2, bool) {
    placement = WithPrefix(std::move(placement), "gift_");
    // Checked before the outcome, so removed ads pay the reward even when the outcome is
    // Unavailable. The callback runs inside this call, and no show is recorded or announced.
    if (AdsHelper::isRemoveAds(1)) {
        if (cb) cb(AD_State::AD_REWARD_OK);
        return 0;
    }
    // The callback is not called here; the caller learns of the refusal from the return value
    // alone.
    if (giftOutcome == Outcome::Unavailable) {
        ++giftRefusals;
        engine::Log::Debug("travok: simulated ads gift " + placement + ": nothing loaded");
        return kGiftNothingShown;
    }
    // Recorded and announced before the outcome is played, so a show set to Fail also counts as
    // started.
    giftShows.push_back({placement, lv, isAllowShow2});
    AdsHelper::CBShowFullGift.Raise(kShowKindGift);
    switch (giftOutcome) {
    case Outcome::Succeed:
        deliver(std::move(cb), {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE});
        break;
    case Outcome::NoReward:
        deliver(std::move(cb), {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE});
        break;
    case Outcome::Fail:
        deliver(std::move(cb), {AD_State::AD_SHOW_FAIL});
        break;
    case Outcome::Hold:
    // Unavailable has already returned above; its label here just completes the switch.
    case Outcome::Unavailable:
        heldGift_ = std::move(cb);
        break;
    }
    return 0;
}

bool SimulatedAdsFacade::showFull(std::string placement, int level, int, int, int, bool, bool, bool, AdCallBack cb,
                                  bool, bool isAllowShow2) {
    placement = WithPrefix(std::move(placement), "full_");
    // Removed ads and an empty network are refused alike here, while a rewarded request with
    // removed ads is paid out.
    if (AdsHelper::isRemoveAds(0) || fullOutcome == Outcome::Unavailable) {
        ++fullRefusals;
        engine::Log::Debug("travok: simulated ads full " + placement + ": not shown");
        return false;
    }
    fullShows.push_back({placement, level, isAllowShow2});
    AdsHelper::CBShowFullGift.Raise(kShowKindFull);
    switch (fullOutcome) {
    case Outcome::Succeed:
    case Outcome::NoReward:
        deliver(std::move(cb), {AD_State::AD_SHOW, AD_State::AD_CLOSE});
        break;
    case Outcome::Fail:
        deliver(std::move(cb), {AD_State::AD_SHOW_FAIL});
        break;
    case Outcome::Hold:
    case Outcome::Unavailable:
        heldFull_ = std::move(cb);
        break;
    }
    return true;
}

void SimulatedAdsFacade::ReportGift(AD_State state) {
    // Calls a copy and keeps the held callback, so a test can report AD_SHOW, AD_REWARD_OK and
    // AD_CLOSE in turn, and the callback may itself start another held show. With nothing held,
    // the state is dropped.
    if (AdCallBack cb = heldGift_) cb(state);
}

void SimulatedAdsFacade::ReportFull(AD_State state) {
    if (AdCallBack cb = heldFull_) cb(state);
}

void SimulatedAdsFacade::showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                                    int flagCollapse, int width, int maxH, float, int, int) {
    // Replaced before the prefix is added, so "cl_home" becomes "bn_home" and not "bn_cl_home".
    if (placement.starts_with("cl_")) placement.replace(0, 3, "bn_");
    placement = WithPrefix(std::move(placement), "bn_");
    if (AdsHelper::isRemoveAds(0)) return;
    isShowBanner = true;
    bannerPlacement = std::move(placement);
    bannerPos = location;
    bannerOrien = orien;
    bannerFlagCollapse = flagCollapse;
    bannerWidth = width;
    bannerMaxH = maxH;
}

// Counts a hide even when no banner is shown, and leaves the last banner's placement, position and
// sizes readable.
void SimulatedAdsFacade::hideBanner(int type, bool isOnlyBn) {
    isShowBanner = false;
    ++bannerHides;
    lastHideType = type;
    lastHideOnlyBn = isOnlyBn;
}

void SimulatedAdsFacade::hideBannerRect() { ++rectHides; }

void SimulatedAdsFacade::loadFull4ThisTurn(std::string placement, bool, int level, int, bool, AdCallBack cb) {
    placement = WithPrefix(std::move(placement), "full_");
    fullLoads.push_back({placement, level, false});
    // Unlike a refused show, a preload that finds nothing does report to its callback.
    deliver(std::move(cb), {fullOutcome == Outcome::Unavailable ? AD_State::AD_LOAD_FAIL : AD_State::AD_LOAD_OK});
}

void SimulatedAdsFacade::loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb) {
    placement = WithPrefix(std::move(placement), "gift_");
    giftLoads.push_back({placement, lv, false});
    deliver(std::move(cb), {giftOutcome == Outcome::Unavailable ? AD_State::AD_LOAD_FAIL : AD_State::AD_LOAD_OK});
}

} // namespace zentrik::sdk
