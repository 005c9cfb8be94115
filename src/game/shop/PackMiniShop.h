#pragma once
// A short list of pack cards with the ticket offer, inside a mini shop. It
// builds itself from the shop channel's current value and again after every
// pack-card purchase; the list's frame shows only while a card is on offer.

#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "shop/PackType.h"

class PackShop;
class ShopTab;

class PackMiniShop : public engine::Component {
    COMPONENT(, PackMiniShop)
public:
    engine::Ref<PackShop> packTicketOffer;
    std::vector<master::PackType> packTypes;
    engine::Prefab shopPackPf;
    engine::Ref<engine::Transform> shopPackHolder;
    engine::Ref<engine::GameObject> holder;
    // The cards live under the holder, in this list's own subtree.
    std::vector<PackShop*> listShopPack;
    // The mini shop's list: its purchase action runs after a card's purchase.
    engine::Ref<ShopTab> shopTab;
    bool hasRegisterEvent = false;

    void InitShopPack();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken subShopPack = engine::kNoEventToken;
};
