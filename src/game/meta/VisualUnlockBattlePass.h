#pragma once
// The unlock popup's skin: its open button leads to the pass screen.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class UIUnlockBattlePass;

class VisualUnlockBattlePass : public engine::Component {
    COMPONENT(, VisualUnlockBattlePass)
public:
    engine::Ref<engine::Button> btnOpen;
    engine::Ref<UIUnlockBattlePass> uIUnlockBattlePass;

    virtual void Initialize(UIUnlockBattlePass* popup);
    void OnOpen();

protected:
    VisualUnlockBattlePass() = default;
};
