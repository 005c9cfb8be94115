#pragma once
// The menu's button of one offer pack (the template picks which): shown
// while that offer is live; a tap opens it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "shop/PackType.h"

class AbsIAPManager;

class BtnPackInMain : public engine::Component {
    COMPONENT(, BtnPackInMain)
public:
    engine::Ref<engine::Button> btn;
    master::PackType packType = master::PackType::StarterPack;
    engine::Ref<AbsIAPManager> iapManager;
    bool hasRegisterEvent = false;

    void RegisterListener();
    void RemoveListener();
    void setStatus();
    void OnClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    MenuButtonChannels channels_;
};
