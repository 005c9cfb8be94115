#pragma once
// The house app-open ad: one cross-promotion picture that links to the
// promoted app. Its close button comes on 3 s (game time) after the popup
// shows, so the picture is seen; a tap on the picture closes the popup and
// opens the ad's link or store page. The show callback hears 1 when the
// popup shows and 2 once when it goes.

#include <functional>

#include "ads/MyOpenAdsOb.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/loop/DelayedCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class PopupMyOpenAds : public engine::Component {
    COMPONENT(, PopupMyOpenAds)
public:
    static constexpr float kCloseButtonDelay = 3.0f;
    static constexpr int kShown = 1;
    static constexpr int kGone = 2;

    zentrik::sdk::MyOpenAdsOb myads;
    engine::Ref<engine::Button> btClose;
    engine::Ref<engine::Image> imgContent;
    engine::Ref<engine::Image> imgCircle;
    engine::Ref<engine::Image> imgTick;
    std::function<void(int)> _cbShow;

    void initAds(const zentrik::sdk::MyOpenAdsOb& ad, std::function<void(int)> cbShow);
    void onclickAds();
    void onClickClose();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Gone();
    engine::DelayedCallId closeOn_{};
};
