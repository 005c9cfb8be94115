/*
 * Closes itself by its button and passes the purchase action straight to the tab, keeping no copy;
 * without a tab the action is dropped.
 */
#include "shop/GoldMiniShop.h"

#include "shop/ShopTab.h"

void GoldMiniShop::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (!btnClose) return;
    engine::Ref<GoldMiniShop> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
}

void GoldMiniShop::SetActionBuyDone(std::function<void(const std::vector<DataResource>&)> OnAction) {
    if (ShopTab* tab = _shopTab.get()) tab->OnActionBuyDone = std::move(OnAction);
}
