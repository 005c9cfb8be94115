#pragma once
// The gold mini shop: a popup around the shop's gold list, opened where the
// player lacks gold. Whoever opens it can hand it an action to run with the
// goods of a purchase made in it.

#include <functional>
#include <vector>

#include "core/DataResource.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/PopupUI.h"

class ShopTab;

class GoldMiniShop : public PopupUI {
    COMPONENT(, GoldMiniShop)
public:
    engine::Ref<ShopTab> _shopTab;
    engine::Ref<engine::Button> btnClose;

    void Initialize(UIManager* manager) override;
    // Stores the action as the list's purchase action; an empty one clears it.
    void SetActionBuyDone(std::function<void(const std::vector<DataResource>&)> OnAction);
};
