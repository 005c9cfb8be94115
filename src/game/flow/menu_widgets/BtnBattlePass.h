#pragma once
// The menu's battle-pass button: shown while a pass runs, with the time it
// has left and a dot while a gift waits; a tap opens the pass screen. When
// the time is up it reads "finished" and closes the pass.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "meta/DB_BattlePass.h"

class BattlePassManager;

class BtnBattlePass : public engine::Component {
    COMPONENT(, BtnBattlePass)
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::GameObject> noti;
    engine::Ref<BattlePassManager> manager;
    DB_BattlePass db_battlePass;
    bool hasRegisterEvent = false;

    void setStatus();
    void OnClick();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MenuButtonChannels channels_;
};
