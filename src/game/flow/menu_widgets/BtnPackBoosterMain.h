#pragma once
// The menu's booster-offer button: shown while its booster pack is the one
// the booster-pack rotation offers now; a tap opens that pack.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "shop/PackType.h"

class AbsIAPManager;

class BtnPackBoosterMain : public engine::Component {
    COMPONENT(, BtnPackBoosterMain)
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
