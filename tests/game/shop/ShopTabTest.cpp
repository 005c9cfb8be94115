// The shop's card lists over the pack scheduler and the store service: the
// lists built from the channels' first values with the pack cards on their
// themes, the no-ads card last and cards of packs not on offer switched
// off; a pack card's purchase rebuilding the pack cards, the starter card
// going at once, and a mini-shop purchase bringing the special pack back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/SDKManager.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/GoldPack.h"
#include "shop/IAPManager.h"
#include "shop/InappHelper.h"
#include "shop/PackAdsShop.h"
#include "shop/PackMiniShop.h"
#include "shop/PackShop.h"
#include "shop/ShopScrollView.h"
#include "shop/ShopTab.h"
#include "economy/ItemButton.h"
#include "tests/support/Sandbox.h"
#include "tests/support/pack_configs.h"

using master::PackType;

namespace {

using ShopConfigs = pack_configs::Table;

// One option without a sale id, whose only gift is the gold amount. Giving each pack a different
// amount lets a test tell from the gift which pack was bought. maxPurchases 0 leaves the pack
// without a cap.
master::DB_PackConfig ShopConfig(PackType type, const std::string& sku, int gold, int maxPurchases = 0) {
    master::DB_PackConfig config;
    config.type = type;
    config.name = sku;
    config.maxNumOfPurchases = maxPurchases;
    config.groupData = {{sku, "", "", "", {DataResource(zentrik::sdk::RES_type::GOLD, gold)}}};
    return config;
}

// A card template: the card, its background and its buy button.
template <typename Card>
engine::Prefab ShopCardTemplate(const std::string& name) {
    // The name is captured by value because the build function runs later, when the caller's
    // string may be gone.
    return engine::Prefab{name, [name](engine::Transform* parent) {
                              engine::ui::Node card(parent, name);
                              card.Rect({0.5f, 1.0f}, {300.0f, 200.0f}).Image("bg_template");
                              auto* pack = card.go()->AddComponent<Card>();
                              // Only PackShop has its background linked. if constexpr removes the
                              // line for the other card types, which therefore need no such member
                              // to compile.
                              if constexpr (std::is_same_v<Card, PackShop>) pack->_imgBackground = card.image();
                              GroupPack slot;
                              engine::ui::Node buy = engine::ui::Node(card, "BtnBuy").Rect({0.5f, 0.5f}, {200.0f, 100.0f}).Image().Button();
                              slot.buyButton = buy.button();
                              // The slot is copied into the list, so the button is assigned first.
                              pack->packs.push_back(slot);
                              return card.go();
                          }};
}

class ShopTabTest : public SandboxTest {
protected:
    ShopTabTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // The simulated store is installed before the purchase service is created, so the service
        // finds it from its first frame on.
        platform::store::IStore::Install(&store);
        // No payment sheet is drawn here: a scripted player buys on it at once.
        store.sheetAnswer = platform::store::SimulatedStore::SheetAnswer::Buy;
        DataManager::Level(10);
        clock.Set(kShopT);
        // The starter, special, super and no-ads packs sell out after one purchase. The two gold
        // packs have no cap and stay on offer.
        configs.list = {ShopConfig(PackType::StarterPack, "starter_pack", 300, 1),
                        ShopConfig(PackType::SpecialPack, "special_pack", 900, 1),
                        ShopConfig(PackType::SuperPack, "super_pack", 2000, 1),
                        ShopConfig(PackType::GoldPack1, "gold_pack_1", 500),
                        ShopConfig(PackType::GoldPack2, "gold_pack_2", 3000),
                        ShopConfig(PackType::RemoveAdsFull, "remove_ads", 0, 1)};

        engine::GameObject* sdk = engine::GameObject::Create("SDKManager");
        sdk->AddComponent<zentrik::sdk::SDKManager>();
        auto* service = engine::GameObject::Create("InappHelper", sdk->transform())->AddComponent<zentrik::sdk::InappHelper>();
        // Product details arrive over several frames. The wait puts them in place before the
        // manager and the cards are made.
        engine_.RunUntil([service] { return service->isGetProductsInfo(); }, 300);

        auto table = std::make_shared<Db_PackDataSO>();
        // Every configured kind gets a definition, so the manager skips none at start.
        for (const master::DB_PackConfig& config : configs.list) {
            DB_Pack pack;
            pack.type = config.type;
            pack.prefabDir = "PackGeneral";
            table->allPackData.push_back(pack);
        }
        table->popupRefs.push_back({"PackGeneral", engine::AssetReference("PackGeneral"), true, {}});
        // The canvas comes before the manager, whose popup holder is taken from it inside the
        // scene's build function.
        canvas_ = engine::ui::Canvas("UICanvas", {1080.0f, 1920.0f});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::Prefab scene{"ShopScene", [this, table](engine::Transform* parent) {
                                 auto* manager = engine::GameObject::Create("IAPManager", parent)->AddComponent<IAPManager>();
                                 manager->holdPopupPack = canvas_.rect();
                                 manager->dbPack = table;
                                 manager->configController = &configs;
                                 return manager->gameObject();
                             }};
        packs = engine::Instantiate<IAPManager>(scene);
        engine_.RunFrames(2);
        // SpecialPack is left out on purpose: its card starts switched off, and the mini-shop test
        // can watch it being activated.
        for (PackType kind : {PackType::StarterPack, PackType::SuperPack, PackType::GoldPack1, PackType::GoldPack2,
                              PackType::RemoveAdsFull})
            packs->ActivePack(kind);
    }
    // The store is a member of the fixture and dies with it, so the global pointer has to be
    // cleared first.
    void TearDown() override { platform::store::IStore::Install(nullptr); }

    // The shop list as its template leaves it; its lists build on the next frame.
    ShopTab* Tab() {
        engine::ui::Node list(canvas_, "ShopTab");
        list.Stretch();
        auto* tab = list.go()->AddComponent<ShopTab>();
        auto themes = std::make_shared<DataPackageShopUISO>();
        // Only blue has a theme. SuperPack asks for purple below and shows what happens to a card
        // whose colour is missing.
        themes->_listDatas = {{ETypeColorPackage::Blue, engine::Sprite("bg_blue"), engine::Sprite("icon_blue"), std::nullopt}};
        tab->_dataPackageShopUISO = themes;
        tab->packTypes = {{PackType::StarterPack, ETypeColorPackage::Blue},
                          {PackType::SpecialPack, ETypeColorPackage::Blue},
                          {PackType::SuperPack, ETypeColorPackage::Purple}};
        tab->shopPackPf = ShopCardTemplate<PackShop>("PackShop");
        engine::ui::Node holder(list, "PackHolder");
        tab->shopPackHolder = holder.go()->transform();
        tab->goldPackTypes = {{PackType::GoldPack1, 1.0f}, {PackType::GoldPack2, 1.0f}};
        tab->_goldPackPrefab = ShopCardTemplate<GoldPack>("GoldPack");
        tab->goldPackHolder = engine::ui::Node(list, "GoldHolder").go()->transform();
        // The no-ads card is built under the pack holder before the pack cards exist, so it starts
        // as the first child. Finding it last later on shows that the tab moved it.
        tab->packAdsShop = ShopCardTemplate<PackAdsShop>("PackAdsShop").build(holder.go()->transform())->GetComponent<PackAdsShop>();
        engine_.RunFrames(2);
        return tab;
    }

    // Reads each card's own active flag in list order. Cards that are not on offer stay in the
    // list and give false.
    static std::vector<bool> Shown(const std::vector<PackShop*>& cards) {
        std::vector<bool> shown;
        for (PackShop* card : cards) shown.push_back(card->gameObject()->activeSelf());
        return shown;
    }

    void Buy(BasePack& card) {
        // The cards of this bench lie on top of one another: the buy button's action.
        card.OnClickBuy(0);
        // bought_ remembers how many requests earlier purchases made, so a second Buy in the same
        // test waits for a new request and not for the old one. A failed ASSERT leaves only this
        // helper; the test itself goes on.
        ASSERT_TRUE(engine_.RunUntil([this] { return store.purchaseRequests().size() > bought_; }, 60));
        bought_ = store.purchaseRequests().size();
        // The request is only the start. These frames let the answer, the gifts and the changes to
        // the cards follow before the caller checks them.
        engine_.RunFrames(120);
    }

    static constexpr std::int64_t kShopT = 1'780'308'000'000;
    platform::store::SimulatedStore store;
    ShopConfigs configs;
    IAPManager* packs = nullptr;
    // An empty node until SetUp builds the canvas.
    engine::ui::Node canvas_ = engine::ui::Node::Of(nullptr);
    std::size_t bought_ = 0;
};

TEST_F(ShopTabTest, TheListsAreBuiltAtStartWithThemesAndTheNoAdsCardLast) {
    ShopTab* tab = Tab();
    ASSERT_EQ(tab->listShopPack.size(), 3u);
    EXPECT_EQ(Shown(tab->listShopPack), (std::vector<bool>{true, false, true})) << "the special pack is not on offer";
    EXPECT_EQ(tab->listShopPack[0]->_imgBackground->sprite().name, "bg_blue");
    // Without a matching theme the card keeps the picture of its template and is still shown.
    EXPECT_EQ(tab->listShopPack[2]->_imgBackground->sprite().name, "bg_template") << "no purple theme";
    ASSERT_EQ(tab->listGoldPack.size(), 2u);
    EXPECT_EQ(tab->listGoldPack[1]->TypePackage(), PackType::GoldPack2);
    EXPECT_TRUE(tab->listGoldPack[1]->gameObject()->activeSelf());
    ASSERT_TRUE(tab->packAdsShop);
    engine::Transform* holder = tab->shopPackHolder.get();
    // The last child of the holder is the no-ads card, behind all three pack cards, the
    // switched-off one included.
    EXPECT_EQ(holder->GetChild(holder->childCount() - 1), tab->packAdsShop->transform());
    // Cards derive from BasePack just as popups do, but building them must neither queue a promo
    // nor become the current one.
    EXPECT_TRUE(IAPManager::listPromoWaitShow.empty());
    EXPECT_EQ(packs->CurrentPromoShow(), nullptr) << "cards are not offers";
}

TEST_F(ShopTabTest, BuyingTheStarterCardRemovesItAndRebuildsThePackCardsForTheOpenersAction) {
    ShopTab* tab = Tab();
    std::vector<int> actions;
    tab->OnActionBuyDone = [&actions](const std::vector<DataResource>& gifts) {
        actions.push_back(gifts.empty() ? 0 : gifts.front().amount);
    };
    int rebuilt = 0;
    // Subscribing calls the handler at once with the current value, so the counter is set back
    // before the purchase.
    engine::EventToken token = master::Observer::GetObservable(master::ObserverName::purchase_success_shop_pack)
                                   .Subscribe([&rebuilt](const master::ObserverValue&) { ++rebuilt; });
    rebuilt = 0; // the channel's current value on subscribing
    Buy(*tab->listShopPack[0]);
    // The store is asked for the full product id, which is the configured sku "starter_pack"
    // behind the application's prefix.
    EXPECT_EQ(store.purchaseRequests().back(), "com.zentrik.ropes.starter_pack");
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(actions, (std::vector<int>{300}));
    // The starter pack's cap of 1 is reached, so its card is off. The list still has three places,
    // and the super pack's card is not affected.
    EXPECT_EQ(Shown(tab->listShopPack), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::StarterPack), 1);

    // A gold card: the opener hears it too; the pack cards are not rebuilt.
    Buy(*tab->listGoldPack[0]);
    // The gold card reports its 500 to the same action, but it does not send the event that
    // rebuilds the pack cards, so rebuilt stays at 1.
    EXPECT_EQ(actions, (std::vector<int>{300, 500}));
    EXPECT_EQ(rebuilt, 1);
    EXPECT_TRUE(tab->listGoldPack[0]->gameObject()->activeSelf());
    // The observable outlives the test, while the handler refers to a local counter. Left
    // subscribed, it would write to a variable that no longer exists.
    master::Observer::GetObservable(master::ObserverName::purchase_success_shop_pack).Unsubscribe(token);
}

TEST_F(ShopTabTest, AMiniShopPurchaseBringsTheSpecialPackBack) {
    engine::ui::Node list(canvas_, "PackMiniShop");
    auto* mini = list.go()->AddComponent<PackMiniShop>();
    mini->packTypes = {PackType::SuperPack};
    mini->shopPackPf = ShopCardTemplate<PackShop>("PackShop");
    mini->shopPackHolder = list.go()->transform();
    // The holder is the list's own object, so when the mini shop has nothing to offer the whole
    // list switches off. The last check relies on this.
    mini->holder = list.go();
    // The mini shop's list hands its opener's action to the cards.
    auto* tab = list.go()->AddComponent<ShopTab>();
    mini->shopTab = tab;
    std::vector<DataResource> handed;
    // The action is set on the tab and not on the card. The amount of 2000 arriving here shows
    // that the mini shop passed it on.
    tab->OnActionBuyDone = [&handed](const std::vector<DataResource>& gifts) { handed = gifts; };
    engine_.RunFrames(2);
    ASSERT_EQ(mini->listShopPack.size(), 1u);
    EXPECT_TRUE(list.go()->activeSelf()) << "a card is on offer";
    EXPECT_EQ(mini->listShopPack[0]->where, "mini_shop");
    EXPECT_EQ(packs->GetTimeActive(PackType::SpecialPack), 0);
    auto* control = packs->GetComponentIAP<Vornic::ComIAP_ControlPack>();
    ASSERT_NE(control, nullptr);
    // A count other than 0 is stored first, so the later 0 proves that the purchase reset it.
    control->setShowPack(PackType::SpecialPack, 7);
    Buy(*mini->listShopPack[0]);
    // The mini shop sold the super pack, not the special one. Its purchase activates SpecialPack,
    // whose time was 0 until now, and clears its show count.
    EXPECT_GT(packs->GetTimeActive(PackType::SpecialPack), 0) << "the special pack is on offer again";
    EXPECT_EQ(control->getNumOfShowPack(PackType::SpecialPack), 0);
    ASSERT_EQ(handed.size(), 1u) << "the opener hears what was bought";
    EXPECT_EQ(handed[0].amount, 2000);
    // The super pack was the only card and its cap is 1, so after the purchase no card is left on
    // offer.
    EXPECT_FALSE(list.go()->activeSelf()) << "the super pack is sold out: nothing left to show";
}

TEST_F(ShopTabTest, TheItemZonesShowOnlyWhileTheyHoldACellAndAnUnknownRarityGetsNone) {
    engine::ui::Node view(canvas_, "ShopScrollView");
    auto* shop = view.go()->AddComponent<ShopScrollView>();
    shop->btnPrefab = engine::Prefab{"ItemCell", [](engine::Transform* parent) {
                                         engine::ui::Node cell(parent, "ItemCell");
                                         cell.go()->AddComponent<ItemButton>();
                                         // The template cell is switched off, so OnInit has to
                                         // switch on each copy it makes; the loop below checks
                                         // that.
                                         cell.go()->SetActive(false);
                                         return cell.go();
                                     }};
    // The zones start in the opposite of the state expected at the end: premium and regular off,
    // reward on. The test therefore sees zones being switched both ways and not merely left as
    // they were.
    engine::ui::Node premium = engine::ui::Node(view, "Premium").Active(false);
    engine::ui::Node reward = engine::ui::Node(view, "Reward").Active(true);
    engine::ui::Node regular = engine::ui::Node(view, "Regular").Active(false);
    shop->preniumsZone = premium.go()->transform();
    shop->rewardsZone = reward.go()->transform();
    shop->regularsZone = regular.go()->transform();
    auto item = [](int id, int rarity) {
        auto so = std::make_shared<Vornic::ItemObjectSO>();
        so->ID = id;
        // The cast lets a number through that matches no zone, which is how item 3 gets its rarity
        // of 7.
        so->rareType = static_cast<RareType>(rarity);
        return so;
    };
    // Rarity 2 goes to the premium zone and 0 to the regular one. Rarity 7 belongs to no zone, so
    // item 3 gets no cell: four items give three cells.
    const std::vector<engine::Ref<ItemButton>> cells = shop->OnInit(nullptr, {item(1, 2), item(2, 0), item(3, 7), item(4, 0)});
    ASSERT_EQ(cells.size(), 3u);
    std::vector<int> ids;
    for (const auto& cell : cells) {
        ids.push_back(cell->itemObject->ID);
        EXPECT_TRUE(cell->gameObject()->activeSelf());
    }
    // The cells come back in the order of the items and not grouped by zone. With item 3 left out,
    // cells[2] belongs to item 4.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(cells[0]->transform()->parent(), premium.go()->transform());
    EXPECT_EQ(cells[2]->transform()->parent(), regular.go()->transform());
    EXPECT_TRUE(premium.go()->activeSelf());
    EXPECT_TRUE(regular.go()->activeSelf());
    EXPECT_FALSE(reward.go()->activeSelf()) << "no reward item";
}

} // namespace
