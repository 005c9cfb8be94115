#pragma once
// The ticket mini shop: a popup around the ticket page of the shop, opened
// where the player lacks tickets; whoever opens it can hear what was bought.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "shop/ShopTab.h"
#include "ui/PopupUI.h"

class TicketMiniShop : public PopupUI {
    COMPONENT(, TicketMiniShop)
public:
    engine::Ref<ShopTab> _shopTab;
    engine::Ref<engine::Button> btnClose;

    void Initialize(UIManager* manager) override;
    // Runs with the purchased goods after a purchase in the page.
    void SetActionBuyDone(std::function<void(const std::vector<DataResource>&)> onBuyDone);
};
