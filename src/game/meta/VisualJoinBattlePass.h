#pragma once
// The join popup's skin: the time the new pass has, Go (to the pass
// screen) and close.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/DB_BattlePass.h"

class BattlePassManager;
class PopupJoinBattlePass;

class VisualJoinBattlePass : public engine::Component {
    COMPONENT(, VisualJoinBattlePass)
public:
    engine::Ref<engine::Button> btnGo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> txtTime;
    engine::Ref<BattlePassManager> manager;
    DB_BattlePass db_battlePass;
    bool hasPass = false;
    engine::Ref<PopupJoinBattlePass> popupJoinBattlePass;

    virtual void Initialize(PopupJoinBattlePass* popup);
    void OnGo();
    void OnClose();

protected:
    void Update() override;
};
