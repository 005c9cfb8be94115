/*
 * Shows a gift as a reward row or as a box, picked by its number of lines, and keeps a copy so
 * that a later press on the box can list them.
 */
#include "meta/VisualBattlePassGift.h"

#include "ui/GameTooltip.h"
#include "ui/ListResUI.h"

void VisualBattlePassGift::Init(const DB_GroupGift& gift) {
    data = gift;
    isBoxGift = gift.data.size() > 1;
    // Init may run again for another gift, so the listener is added once; it reads data at press
    // time and thus follows the latest gift.
    if (!isRegis) {
        isRegis = true;
        if (engine::Button* box = _btnBoxGift.get()) {
            engine::Ref<VisualBattlePassGift> self(this);
            box->onClick.AddListener([self] {
                if (self) self->ShowTooltip();
            });
        }
    }
    if (engine::GameObject* box = GiftBox.get()) box->SetActive(isBoxGift);
    if (ListResUI* row = Reward.get()) {
        row->gameObject()->SetActive(!isBoxGift);
        if (!isBoxGift) row->Init(gift.data, false, false);
    }
}

void VisualBattlePassGift::ShowTooltip() {
    if (!isBoxGift) return;
    if (GameTooltip* tooltip = GameTooltip::Instance())
        tooltip->ShowTooltip(transform(), nullptr, TooltipDirection::Auto, data.data, {}, {}, {}, {0.0f, 0.0f}, {});
}
