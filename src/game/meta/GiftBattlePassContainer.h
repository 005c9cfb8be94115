#pragma once
// One tier's row of the pass screen: its free and premium gift views, its
// progress, the cover shown while the tier is not reached and the mark of
// the current tier.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "meta/AbsVisualGiftBattlePass.h"
#include "meta/BattlePassProgress.h"

class GiftBattlePassContainer : public engine::Component {
    COMPONENT(, GiftBattlePassContainer)
public:
    engine::Ref<AbsVisualGiftBattlePass> visualFree;
    engine::Ref<AbsVisualGiftBattlePass> visualPremium;
    engine::Ref<BattlePassProgress> visualProgress;
    engine::Ref<engine::GameObject> objDeactive;
    engine::Ref<engine::GameObject> objCurrent;
};
