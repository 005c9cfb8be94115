#pragma once
// The binder inside a native-ad view: the ad's pictures and texts, its click
// area for a network ad and its button for a promoted game, and whether the
// view takes clicks at the moment.
//
// Main thread only.

#include <memory>
#include <optional>

#include "engine/assets/Texture2D.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/PromoGameOb.h"

namespace zentrik::sdk {

class AdsNativeWrapper;

class AdsNativeObject : public engine::Component {
    COMPONENT(zentrik::sdk, AdsNativeObject)
public:
    // What the binder shows.
    static constexpr int kTypeNetwork = 0;
    static constexpr int kTypePromo = 1;
    // The click area's depth.
    static constexpr float kColliderDepth = 0.1f;
    static constexpr const char* kCallToAction = "INSTALL";

    engine::Ref<AdsNativeWrapper> parentAd;
    engine::Ref<engine::Image> contentImg;
    engine::Ref<engine::Image> iconImg;
    engine::Ref<engine::Image> adChoicesLogoImg;
    engine::Ref<engine::Text> headlineTxt;
    engine::Ref<engine::Text> bodyTxt;
    engine::Ref<engine::Text> callActionTxt;
    engine::Ref<engine::Text> advertiserTxt;
    engine::Ref<engine::Text> starRatingTxt;
    engine::Ref<engine::Image> starRatingImg;
    engine::Ref<engine::Text> storeTxt;
    engine::Ref<engine::Text> priceTxt;

    int adType() const { return adType_; }
    bool isEnableClick() const { return isEnableClick_; }
    bool isDestroyOb() const { return isDestroyOb_; }
    // The promoted game the binder shows, if any.
    const std::optional<PromoGameOb>& promoGame() const { return game_; }
    engine::BoxCollider* clickCollider() const { return clickCollider_.get(); }
    engine::Button* button() const { return button_.get(); }

    // Back to a network ad with clicks on.
    void initAd();
    void setEnableClick(bool isEnable);
    void switchAdType(int type);
    bool isActiveIcon() const;
    // Shows the promoted game with its icon and content picture; nothing
    // without a game or without any picture.
    void pushPromoToNative(const std::optional<PromoGameOb>& game, std::shared_ptr<engine::Texture2D> ttIcon,
                           std::shared_ptr<engine::Texture2D> ttContent);

    // The ad template in holder: the content picture, the icon, the
    // headline, the body and the call to action; the binder takes its taps.
    static AdsNativeObject* Build(engine::ui::Node& holder, glm::vec2 contentSize);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void bindParts();
    void applyClick();
    void onClickPromo();

    engine::Ref<engine::BoxCollider> clickCollider_;
    engine::Ref<engine::RectTransform> rect_;
    engine::Ref<engine::RectTransform> parentRect_;
    engine::Ref<engine::Button> button_;
    bool isBound_ = false;
    bool isDestroyOb_ = false;
    int adType_ = kTypeNetwork;
    bool isEnableClick_ = true;
    std::optional<PromoGameOb> game_;
    std::shared_ptr<engine::Texture2D> ttAdChoise;
    std::shared_ptr<engine::Texture2D> ttIcon_;
    std::shared_ptr<engine::Texture2D> ttContent_;
};

} // namespace zentrik::sdk
