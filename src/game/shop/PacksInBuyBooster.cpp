/*
 * Turns the booster on sale into its offer pack and shows that pack's card. Show switches both
 * cards off and brings back only the offer card.
 */
#include "shop/PacksInBuyBooster.h"

#include "shop/PackManagerOf.h"

using master::PackType;

PackType PacksInBuyBooster::OfferOf(EBoosterType boosterType) {
    switch (boosterType) {
    case EBoosterType::Scissor: return PackType::PackBoosterOfferScissor;
    case EBoosterType::FreezeTime: return PackType::PackBoosterOfferFreezeTime;
    case EBoosterType::FlipBoard: return PackType::PackBoosterOfferShuffle;
    // A booster type without a case above gets the hammer offer.
    default: return PackType::PackBoosterOfferHammer;
    }
}

void PacksInBuyBooster::Show(EBoosterType boosterType) {
    gameObject()->SetActive(true);
    if (PackMiniBooster* card = packMiniBooster.get()) card->gameObject()->SetActive(false);
    PackMiniBoosterOffer* offer = packMiniBoosterOffer.get();
    // Off before it is initialised anew, as an earlier call may have left another booster's offer
    // showing.
    if (offer) offer->gameObject()->SetActive(false);
    iapManager = ThePackManager();
    if (!offer) return;
    offer->Initialize(iapManager.get(), OfferOf(boosterType), kPlacement);
    offer->Show();
}
