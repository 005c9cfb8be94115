#pragma once
// The menu's remove-ads button: shown while ads are not removed and the
// remove-ads offer is live; a tap opens that offer. On a tablet-shaped
// screen a template may leave it out (checkIpad): it hides and stays idle.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/menu_widgets/MenuButtonChannels.h"

class AbsIAPManager;

class BtnRemoveAdsFull : public engine::Component {
    COMPONENT(, BtnRemoveAdsFull)
public:
    engine::Ref<engine::Button> btn;
    bool checkIpad = false;
    engine::Ref<AbsIAPManager> iapManager;
    bool hasRegisterEvent = false;

    void RegisterListener();
    void RemoveListener();
    void setStatusAds();
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MenuButtonChannels channels_;
};
