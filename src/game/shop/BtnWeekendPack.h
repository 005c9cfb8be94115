#pragma once
// The main screen's weekend-pack button: shown while the weekend pack is on
// and not bought this weekend, with the weekend's time left; it opens the
// weekend pack at once. It follows the weekend channel.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ComIAP_PackWeekend.h"

class AbsIAPManager;

class BtnWeekendPack : public engine::Component {
    COMPONENT(, BtnWeekendPack)
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> textTime;
    engine::Ref<AbsIAPManager> iapManager;
    Vornic::ComIAP_PackWeekend* comIAP_PackWeekend = nullptr;
    engine::EventToken sub = engine::kNoEventToken;
    bool hasRegisterEvent = false;

    void OnClick();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
};
