#pragma once
// The menu's 24-hour remove-ads button: shown while ads are not removed; a
// tap opens the 24-hour offer.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/menu_widgets/MenuButtonChannels.h"

class AbsIAPManager;

class BtnRemoveAds24h : public engine::Component {
    COMPONENT(, BtnRemoveAds24h)
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<AbsIAPManager> iapManager;
    bool hasRegisterEvent = false;

    void RegisterListener();
    void RemoveListener();
    void setStatusAds24h();
    void setStatusAds();
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MenuButtonChannels channels_;
};
