#pragma once
// The picture of one battle-pass gift: a single reward line in the reward
// row, or a gift box (two or more lines) whose press opens a tooltip listing
// them.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "meta/DB_GroupGift.h"

class ListResUI;

class VisualBattlePassGift : public engine::Component {
    COMPONENT(, VisualBattlePassGift)
public:
    engine::Ref<engine::GameObject> GiftBox;
    engine::Ref<ListResUI> Reward;
    engine::Ref<engine::Button> _btnBoxGift;
    bool isBoxGift = false;
    bool isRegis = false;
    DB_GroupGift data;

    void Init(const DB_GroupGift& gift);
    // The box's tooltip with every line of the gift (boxes only).
    void ShowTooltip();
};
