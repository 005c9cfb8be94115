/*
 * Connects the popup's close button to Hide and passes the purchase callback on to the shop page.
 */
#include "ui/TicketMiniShop.h"

void TicketMiniShop::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (!btnClose) return;
    engine::Ref<TicketMiniShop> self(this);
    btnClose->onClick.AddListener([self] {
        if (self) self->Hide();
    });
}

void TicketMiniShop::SetActionBuyDone(std::function<void(const std::vector<DataResource>&)> onBuyDone) {
    // Replaces any earlier callback; without a page the new one is dropped.
    if (_shopTab) _shopTab->OnActionBuyDone = std::move(onBuyDone);
}
