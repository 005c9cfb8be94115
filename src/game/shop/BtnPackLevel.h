#pragma once
// The main screen's level-pack button: shown while a level pack runs, with
// the time that pack has left; it opens that pack at once. It follows the
// level-pack channel.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shop/ComIAP_LevelPack.h"

class AbsIAPManager;

class BtnPackLevel : public engine::Component {
    COMPONENT(, BtnPackLevel)
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> textTime;
    engine::Ref<AbsIAPManager> iapManager;
    Vornic::ComIAP_LevelPack* comIAP_LevelPack = nullptr;
    std::optional<Vornic::WrapDataPackLevel> currentPack;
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
