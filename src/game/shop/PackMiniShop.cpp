/*
 * Builds the pack cards and the ticket offer, and shows the frame only if one of them is still
 * active afterwards. Start subscribes to the shop's purchase channel, and each value that arrives
 * there runs InitShopPack again over the same cards list. OnDestroy ends the subscription.
 */
#include "shop/PackMiniShop.h"

#include "core/MasterHelper.h"
#include "core/Observer.h"
#include "shop/PackShop.h"
#include "shop/ShopTab.h"

void PackMiniShop::Start() {
    // A second Start must not subscribe again, because subShopPack holds one token and OnDestroy
    // can end only that one.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    engine::Ref<PackMiniShop> self(this);
    subShopPack = master::Observer::GetObservable(master::ObserverName::purchase_success_shop_pack)
                      .Subscribe([self](const master::ObserverValue&) {
                          if (self) self->InitShopPack();
                      });
}

void PackMiniShop::OnDestroy() {
    if (hasRegisterEvent)
        master::Observer::GetObservable(master::ObserverName::purchase_success_shop_pack).Unsubscribe(subShopPack);
}

void PackMiniShop::InitShopPack() {
    AbsIAPManager* manager = ShopTab::PackManager();
    engine::Ref<PackMiniShop> self(this);
    engine::Ref<ShopTab> tab = shopTab;
    // The tab is held by reference object and tested at call time, since the purchase may end
    // after the tab is gone.
    auto buyDone = [tab](const std::vector<DataResource>& gifts) {
        if (tab) tab->OnActionBuyDoneFun(gifts);
    };
    master::MasterHelper::InitListObj<master::PackType, PackShop>(
        &packTypes, shopPackPf, &listShopPack, shopPackHolder.get(), [self, manager, buyDone](PackShop* card, int i) {
            if (!self || !card) return;
            // Show comes before Initialize, so a card that hides itself while initialising stays
            // hidden and is not counted below.
            card->Show();
            card->Initialize(manager, self->packTypes[static_cast<std::size_t>(i)], PackShop::kPlacementMiniShop);
            card->OnActionByDone = buyDone;
        });
    bool anyActive = false;
    for (PackShop* card : listShopPack)
        if (card && card->gameObject()->activeSelf()) anyActive = true;
    if (PackShop* offer = packTicketOffer.get()) {
        offer->Show();
        offer->Initialize(manager, master::PackType::TicketOffer, PackShop::kPlacementMiniShop);
        offer->OnActionByDone = buyDone;
        if (offer->gameObject()->activeSelf()) anyActive = true;
    }
    if (engine::GameObject* frame = holder.get()) frame->SetActive(anyActive);
}
