#pragma once
// The shop's list of cards: the pack cards of its configured kinds on their
// colour themes, the gold cards, and the permanent no-ads card last. It
// builds both lists from the shop channels' current values and rebuilds the
// pack cards whenever a pack card's purchase notifies its channel. The menu's
// shop tab and the gold mini shop carry one each; a caller can hand it an
// action to run with the goods of a completed purchase.
//
// Main thread only.

#include <functional>
#include <memory>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/event/Event.h"
#include "shop/DataPackageShopUISO.h"
#include "shop/GroupPackType.h"

class AbsIAPManager;
class GoldPack;
class PackAdsShop;
class PackShop;

class ShopTab : public engine::Component {
    COMPONENT(, ShopTab)
public:
    static constexpr const char* kPlacementShop = "shop";

    // Run with the purchased goods after a purchase in this list; may be empty.
    std::function<void(const std::vector<DataResource>&)> OnActionBuyDone;
    std::shared_ptr<const DataPackageShopUISO> _dataPackageShopUISO;
    std::vector<GroupPackType2> packTypes;
    engine::Prefab shopPackPf;
    engine::Ref<engine::Transform> shopPackHolder;
    // The cards live under the holders, in this tab's own subtree.
    std::vector<PackShop*> listShopPack;
    std::vector<GroupPackType> goldPackTypes;
    engine::Prefab _goldPackPrefab;
    engine::Ref<engine::Transform> goldPackHolder;
    std::vector<GoldPack*> listGoldPack;
    engine::Ref<PackAdsShop> packAdsShop;
    bool hasRegisterEvent = false;

    // Runs OnActionBuyDone with the gifts when it is set.
    void OnActionBuyDoneFun(const std::vector<DataResource>& gifts);
    void InitShopPack();
    void InitGoldPack();
    // The starter pack's card goes as soon as it is bought.
    void OnBuyPackageDone(master::PackType type);

    // The game manager's pack scheduler (else the scene's), or null.
    static AbsIAPManager* PackManager();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::EventToken subShopPack = engine::kNoEventToken;
    engine::EventToken subGoldPack = engine::kNoEventToken;
    engine::EventToken buyDoneToken = engine::kNoEventToken;
};
