/*
 * Keeps the shop's cards in step with purchases. Start only subscribes: the pack and gold lists
 * are built by InitShopPack and InitGoldPack when their observer channels call back. Both hand
 * their cards the same pack manager and route a finished purchase through OnActionBuyDoneFun to
 * the caller's action. A separate event, IAPManager::OnBuyPackageDone, hides the starter card. The
 * callbacks hold a Ref to the tab and do nothing once it is gone.
 */
#include "shop/ShopTab.h"

#include "core/MasterHelper.h"
#include "core/Observer.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "flow/GameManager.h"
#include "shop/AbsIAPManager.h"
#include "shop/GoldPack.h"
#include "shop/IAPManager.h"
#include "shop/PackAdsShop.h"
#include "shop/PackShop.h"

// Tries the game manager's component first and searches the scene only when there is no game
// manager or it carries no such component. The result can be null, and the list builders pass it
// on to the cards unchecked.
AbsIAPManager* ShopTab::PackManager() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    if (AbsIAPManager* manager = game ? game->GetManagerComponent<AbsIAPManager>() : nullptr) return manager;
    // A shop placed beside a scheduler of its own, without the game manager.
    return engine::FindObjectOfType<IAPManager>();
}

void ShopTab::Start() {
    // A second Start would overwrite the tokens, and OnDestroy could then no longer remove the
    // first subscriptions.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    engine::Ref<ShopTab> self(this);
    subShopPack = master::Observer::GetObservable(master::ObserverName::purchase_success_shop_pack)
                      .Subscribe([self](const master::ObserverValue&) {
                          if (self) self->InitShopPack();
                      });
    subGoldPack = master::Observer::GetObservable(master::ObserverName::purchase_success_gold_pack)
                      .Subscribe([self](const master::ObserverValue&) {
                          if (self) self->InitGoldPack();
                      });
    IAPManager::OnBuyPackageDone.Unsubscribe(buyDoneToken);
    buyDoneToken = IAPManager::OnBuyPackageDone.Subscribe([self](master::PackType type) {
        if (self) self->OnBuyPackageDone(type);
    });
}

void ShopTab::OnDestroy() {
    // Without a completed Start the tokens still hold kNoEventToken, so there is nothing to
    // remove.
    if (!hasRegisterEvent) return;
    master::Observer::GetObservable(master::ObserverName::purchase_success_shop_pack).Unsubscribe(subShopPack);
    master::Observer::GetObservable(master::ObserverName::purchase_success_gold_pack).Unsubscribe(subGoldPack);
    IAPManager::OnBuyPackageDone.Unsubscribe(buyDoneToken);
}

void ShopTab::OnActionBuyDoneFun(const std::vector<DataResource>& gifts) {
    // A copy runs: the action may close this list's popup, and a later
    // opener may replace the action meanwhile.
    const std::function<void(const std::vector<DataResource>&)> action = OnActionBuyDone;
    if (action) action(gifts);
}

void ShopTab::InitShopPack() {
    AbsIAPManager* manager = PackManager();
    engine::Ref<ShopTab> self(this);
    // The callback sets up card i from packTypes[i], so the order of packTypes decides which kind
    // a card shows. Its index is used unchecked and relies on the list not changing size during
    // the build.
    master::MasterHelper::InitListObj<GroupPackType2, PackShop>(
        &packTypes, shopPackPf, &listShopPack, shopPackHolder.get(), [self, manager](PackShop* card, int i) {
            if (!self || !card) return;
            const GroupPackType2& entry = self->packTypes[static_cast<std::size_t>(i)];
            card->gameObject()->SetActive(true);
            // The theme is optional: without the asset a card keeps the background it already has.
            if (self->_dataPackageShopUISO)
                card->SetBackground(self->_dataPackageShopUISO->GetDataPackage(entry.TypeDataPackageUI));
            card->Initialize(manager, entry.type, kPlacementShop);
            // The action is assigned, not added, so a card that is set up again still reports a
            // purchase once.
            card->OnActionByDone = [self](const std::vector<DataResource>& gifts) {
                if (self) self->OnActionBuyDoneFun(gifts);
            };
        });
    if (PackAdsShop* noAds = packAdsShop.get()) {
        // This comes after the list is built, so that moving the no-ads card to the end also puts
        // it behind cards just added beside it.
        noAds->Initialize(manager, master::PackType::RemoveAdsFull, kPlacementShop);
        // A sold-out no-ads pack destroys its card at Initialize.
        if (packAdsShop && !noAds->isDispose) noAds->transform()->SetAsLastSibling();
    }
}

void ShopTab::InitGoldPack() {
    AbsIAPManager* manager = PackManager();
    engine::Ref<ShopTab> self(this);
    // Works like the pack list, but a gold entry supplies only its pack type and has no background
    // theme.
    master::MasterHelper::InitListObj<GroupPackType, GoldPack>(
        &goldPackTypes, _goldPackPrefab, &listGoldPack, goldPackHolder.get(), [self, manager](GoldPack* card, int i) {
            if (!self || !card) return;
            card->gameObject()->SetActive(true);
            card->Initialize(manager, self->goldPackTypes[static_cast<std::size_t>(i)].type, kPlacementShop);
            card->OnActionByDone = [self](const std::vector<DataResource>& gifts) {
                if (self) self->OnActionBuyDoneFun(gifts);
            };
        });
}

// Hides the first live starter card and stops there. The card stays in listShopPack, and
// InitShopPack switches a card on again before initializing it.
void ShopTab::OnBuyPackageDone(master::PackType type) {
    if (type != master::PackType::StarterPack) return;
    for (PackShop* card : listShopPack)
        if (card && card->TypePackage() == master::PackType::StarterPack) {
            card->gameObject()->SetActive(false);
            return;
        }
}
