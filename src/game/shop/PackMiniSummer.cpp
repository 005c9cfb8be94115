/*
 * Shows the running summer pack with its countdown, and moves the season on when it is bought.
 * Initialize finds the season component and hides the card if there is none or its pack is not
 * active; Update relies on the component and window settings stored there. CompletePurchase works
 * from the purchase alone and uses the card, if there is one, only to call the host back and to
 * hide it.
 */
#include "shop/PackMiniSummer.h"

#include "core/DB_SpriteResourceSO.h"
#include "shop/PackBuySteps.h"
#include "shop/PackGiftLists.h"
#include "shop/PackSeasonSteps.h"

using Vornic::ComIAP_SummerPack;

void PackMiniSummer::Initialize(AbsIAPManager* absIAP, master::PackType tp, const std::string& placement) {
    BasePack::Initialize(absIAP, tp, placement);
    comIAP_SummerPack = PackSeasonSteps::ComponentOf<ComIAP_SummerPack>(iapManager.get());
    if (!comIAP_SummerPack) {
        Hide(false);
        return;
    }
    // The view is reported before the active check, so it also counts for a card that hides right
    // after.
    comIAP_SummerPack->ViewPack(tp);
    if (!comIAP_SummerPack->IsPackActive()) {
        Hide(false);
        return;
    }
    // Only the shared window part of the settings is assigned, through the base class.
    static_cast<SeasonPackWindowConfig&>(config) = comIAP_SummerPack->GetPackSummerConfig();
    std::vector<DataResource> large, small;
    for (const DataResource& gift : FirstGroupGifts()) {
        // The big list is tested first, so a skin whose type is listed there goes to the large
        // list and not to the icon. With several other skins, the last one sets the icon.
        if (PackGiftLists::Contains(listResBigGift, gift.resType)) {
            large.push_back(gift);
        } else if (PackGiftLists::IsSkin(gift)) {
            if (engine::Image* icon = iconResSkin.get())
                if (const DB_SpriteResourceSO* table = DB_SpriteResourceSO::Instance())
                    icon->set_sprite(table->GetIcon(gift.resType));
        } else {
            small.push_back(gift);
        }
    }
    PackGiftLists::Fill(listLargeRes, large);
    PackGiftLists::Fill(listSmallRes, small);
}

void PackMiniSummer::Update() {
    if (!comIAP_SummerPack) return;
    // The start comes from the component and the length from timeActive, which is in hours.
    PackSeasonSteps::CountDown(textTime2.get(), comIAP_SummerPack->StartTime(),
                               config.timeActive * PackSeasonSteps::kMsPerHour);
}

void PackMiniSummer::OnBuySuccess(const std::vector<DataResource>& gift, std::int32_t idx, const std::string& sku) {
    CompletePurchase(PurchaseOf(gift, idx, sku), this);
}

void PackMiniSummer::CompletePurchase(const PackPurchase& purchase, BasePack* popup) {
    auto* card = dynamic_cast<PackMiniSummer*>(popup);
    auto* season = PackSeasonSteps::ComponentOf<ComIAP_SummerPack>(purchase.iapManager.get());
    // When Grant returns false, the next pack is not shown and the host is not called, but the
    // purchase is still recorded, logged, notified and added to the season.
    if (PackBuySteps::Grant(purchase)) {
        if (season) season->ShowPackActive(purchase.where);
        if (card) {
            // The host may hand the card a new callback while it runs; the
            // purchase ends with none.
            std::function<void()> told = card->onbuySuccess;
            if (told) told();
            card->onbuySuccess = {};
        }
    }
    PackBuySteps::Record(purchase);
    PackBuySteps::LogPurchase(purchase);
    PackBuySteps::NotifyPurchaseSuccess(purchase);
    if (season) season->AddPurchase(purchase.type);
    if (card) card->gameObject()->SetActive(false);
}

void PackMiniSummer::Hide(bool) { gameObject()->SetActive(false); }
