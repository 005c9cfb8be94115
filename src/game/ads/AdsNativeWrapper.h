#pragma once
// One native-ad view for one placement: it asks the ad facade for a native
// ad, shows a promoted game of the maker while no network ad is there,
// refreshes what it shows on game time, and keeps the views on screen in
// layers of which only the top one takes clicks.
//
// Main thread only; picture loads and delayed requests come back later, so
// every arrival checks that the view still stands.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ads/AD_State.h"
#include "ads/AdsNativeObject.h"
#include "ads/E_PlacementNative.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/FIRhelper.h"
#include "sdk/PromoGameOb.h"

namespace zentrik::sdk {

class AdsBase;
class AdsNativeWrapper;

struct LayerNativeOb {
    std::vector<engine::Ref<AdsNativeWrapper>> listNativeOb;
};

class AdsNativeWrapper : public engine::Component {
    COMPONENT(zentrik::sdk, AdsNativeWrapper)
public:
    using MyAdNativeOrient = FIRhelper::MyAdNativeOrient;

    // The least refresh periods (seconds).
    static constexpr int kLeastRefresh = 20;
    static constexpr int kLeastRefreshWhenEnable = 15;
    // The wait for the ad facade when the view starts before it.
    static constexpr float kWaitForFacadeSeconds = 0.2f;
    // The refresh check runs this often (seconds of game time).
    static constexpr float kRefreshCheckSeconds = 1.0f;
    // The creative sizes asked for (pixels).
    static constexpr int kHorizontalWidth = 556;
    static constexpr int kHorizontalHeight = 256;
    static constexpr int kVerticalWidth = 256;
    static constexpr int kVerticalHeight = 292;
    static constexpr int kIconSize = 100;

    // What the view shows.
    static constexpr int kShowsNothing = 0;
    static constexpr int kShowsNetwork = 1;
    static constexpr int kShowsPromo = 2;

    E_PlacementNative placement = E_PlacementNative::nt_default;
    int defaultShow = 1;
    MyAdNativeOrient AdOrientation = MyAdNativeOrient::Horizontal;
    int layerObject = -1;
    int timeRefresh = 45;
    int timeRefreshWhenEnable = 60;
    int timeDelayShow = 0;
    bool stillShowWhenRmAd = true;
    engine::Ref<AdsNativeObject> adNativeObject;

    // Lowest layer first; the numbered layers.
    static inline std::vector<std::shared_ptr<LayerNativeOb>> listLayerNative;
    static inline std::map<int, std::shared_ptr<LayerNativeOb>> dicLayerNative;

    void checkAddLayer();
    void checkRemoveLayer(bool isDestroy);

    // The placement name the facade gets.
    std::string placementName() const;
    int currTypeAd() const { return currTypeAd_; }
    bool isLoaed() const { return isLoaed_; }
    bool isPromoShown() const { return isPromoShown_; }
    int statusAllowPushMoromo() const { return statusAllowPushMoromo_; }
    const std::optional<PromoGameOb>& promoGame() const { return promoGame_; }

    // Looks up the placement's native waterfall and records the load name.
    void loadAd();
    void tryLoadNative() { isLoading = false; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void startShow();
    void getAd();
    void onNetworkResult(AD_State state);
    void getPromo();
    void loadAndShowPromo();
    void downicGame(std::shared_ptr<engine::Texture2D> content);
    void pushPromoGame(std::shared_ptr<engine::Texture2D> icon, std::shared_ptr<engine::Texture2D> content);
    void showAds();
    // Whether a rule for the placement says not to show.
    bool ruleRefuses() const;
    // Runs work `seconds` later on the ad callback queue while the view stands.
    void later(float seconds, void (AdsNativeWrapper::*step)());
    static void applyLayerClicks();

    std::int64_t tLoadAd = 0;
    engine::Ref<AdsBase> adManager;
    bool isLoading = false;
    bool isLoaed_ = false;
    float tCount4CheckRefresh = 0.0f;
    std::optional<PromoGameOb> promoGame_;
    bool isStart = false;
    bool isPromoShown_ = false;
    int currTypeAd_ = kShowsNothing;
    bool isDestroyed = false;
    int statusAllowPushMoromo_ = 0;
    std::shared_ptr<engine::Texture2D> ttTmpContent;
    // Counts the promo pictures asked for, so an answer for an earlier one is dropped.
    std::uint64_t promoSerial_ = 0;
};

} // namespace zentrik::sdk
