// The pack popup over the store service: the sale price shown against the id
// charged, a completed purchase in its order of steps, a purchase answered
// after its popup closed, a failed one, and the time-left counter.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/GameEvent.h"
#include "sdk/LogEvent.h"
#include "core/Observer.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameScene.h"
#include "flow/ShowPopupController.h"
#include "platform/store/SimulatedStore.h"
#include "sdk/SDKManager.h"
#include "shop/IAPManager.h"
#include "shop/InappHelper.h"
#include "shop/PackGeneral.h"
#include "tests/support/Sandbox.h"
#include "tests/support/pack_configs.h"

using master::PackType;

namespace {

using PopupConfigs = pack_configs::Table;

// Works on two packs written out here, so the expected values can be read off SetUp: a starter
// pack with a sale, a cap of one purchase and a time limit, and a gold pack with no sale id and no
// gifts. Purchases are answered some frames after the tap, so tests call Run before they look at
// the result.
class PackPopupTest : public SandboxTest {
protected:
    PackPopupTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        platform::store::IStore::Install(&store);
        // No payment sheet is drawn here: a scripted player buys on it at once.
        store.sheetAnswer = platform::store::SimulatedStore::SheetAnswer::Buy;
        GameScene::RegisterPackPopups();
        DataManager::Level(10);
        clock.Set(kT);
        master::DB_PackConfig starter;
        starter.type = PackType::StarterPack;
        starter.name = "STARTER";
        starter.des = {"first", "", "third"};
        starter.maxNumOfPurchases = 1;
        // Seconds, so the offer runs for three days from its activation at kT.
        starter.timeActive = 3 * 86400;
        // The player's level of 10 is past this, so the sale id and the labels x2 and -50% of the
        // option below come into use. The gold pack has the same threshold but no sale id, and so
        // keeps its normal price.
        starter.levelStartSale = 5;
        starter.groupData = {{"starter_pack", "starter_pack_sale", "x2", "-50%",
                              {DataResource(zentrik::sdk::RES_type::GOLD, 300)}}};
        master::DB_PackConfig gold;
        gold.type = PackType::GoldPack1;
        gold.levelStartSale = 5;
        gold.groupData = {{"gold_pack_1", "", "", "", {}}};
        configs.list = {starter, gold};

        engine::GameObject* sdk = engine::GameObject::Create("SDKManager");
        sdk->AddComponent<zentrik::sdk::SDKManager>();
        store_ = engine::GameObject::Create("InappHelper", sdk->transform())->AddComponent<zentrik::sdk::InappHelper>();
        engine_.RunUntil([this] { return store_->isGetProductsInfo(); }, 300);

        auto table = std::make_shared<Db_PackDataSO>();
        for (PackType kind : {PackType::StarterPack, PackType::GoldPack1}) {
            DB_Pack pack;
            pack.type = kind;
            pack.prefabDir = "PackGeneral";
            table->allPackData.push_back(pack);
        }
        // Both packs share this prefab, listed here under the name that PreloadHandlePopup is
        // given later.
        table->popupRefs.push_back({"PackGeneral", engine::AssetReference("PackGeneral"), true, {}});
        // The popups open on a canvas of the phone's size, taking taps.
        engine::ui::Node canvas = engine::ui::Canvas("UICanvas", {GameScene::kCanvasWidth, GameScene::kCanvasHeight});
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::RectTransform* holder = canvas.rect();
        engine::Prefab scene{"PopupScene", [this, table, holder](engine::Transform* parent) {
                                 engine::GameObject* go = engine::GameObject::Create("IAPManager", parent);
                                 auto* manager = go->AddComponent<IAPManager>();
                                 manager->holdPopupPack = holder;
                                 manager->dbPack = table;
                                 // The manager gets the address of configs, so a test that edits
                                 // configs.list changes what later popups and purchases use.
                                 manager->configController = &configs;
                                 return go;
                             }};
        packs = engine::Instantiate<IAPManager>(scene);
        packs->PreloadHandlePopup({"PackGeneral"});
        engine_.RunFrames(2);
        // The time limit counts from the activation, so the clock has to stand at kT by now.
        packs->ActivePack(PackType::StarterPack);
        packs->ActivePack(PackType::GoldPack1);
    }
    void TearDown() override { platform::store::IStore::Install(nullptr); }

    BasePack* Open(PackType type) {
        packs->ShowPopupPromo(type, "main", false);
        return packs->CurrentPromoShow();
    }
    // Counts 60 frames to the second and adds one, so Run(2.0f) makes 121 frames.
    void Run(float seconds) { engine_.RunFrames(static_cast<int>(seconds * 60.0f) + 1); }
    // Gold handed to the player's balance (the data manager applies it).
    int Granted() const { return granted_; }

    static constexpr std::int64_t kT = 1'780'308'000'000;
    platform::store::SimulatedStore store;
    PopupConfigs configs;
    zentrik::sdk::InappHelper* store_ = nullptr;
    IAPManager* packs = nullptr;

private:
    int granted_ = 0;
    // Checks the reason and the place of each grant as well as adding it up, so a grant that does
    // not come from a purchase opened at "main" fails the test. granted_ is declared before this
    // member and so outlives the subscription.
    engine::ScopedSubscription<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&> grants_{
        GameEvent::OnReceiveResource, [this](LogEvent::ReasonItem reason, const std::string& where,
                                             const std::vector<DataResource>& lines) {
            EXPECT_EQ(reason, LogEvent::ReasonItem::purchase);
            EXPECT_EQ(where, "main");
            for (const DataResource& line : lines) granted_ += line.amount;
        }};
};

TEST_F(PackPopupTest, OnSaleTheSalePriceIsShownAndTheSaleIdCharged) {
    BasePack* starter = Open(PackType::StarterPack);
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->hasSale);
    const GroupPack& slot = starter->packs[0];
    EXPECT_EQ(slot.txtPrice->text(), "$0.99");
    EXPECT_TRUE(slot.txtOldPrice->gameObject()->activeSelf());
    EXPECT_EQ(slot.txtOldPrice->text(), "$1.99");
    EXPECT_TRUE(slot.objSaleValue->activeSelf());
    EXPECT_EQ(slot.txtXValue->text(), "x2");
    EXPECT_EQ(starter->txtTitle->text(), "STARTER");
    EXPECT_TRUE(starter->des[0].holdDes->activeSelf());
    EXPECT_FALSE(starter->des[1].holdDes->activeSelf()) << "an empty line hides its slot";
    EXPECT_TRUE(starter->des[2].holdDes->activeSelf());
    EXPECT_TRUE(starter->holdTime->activeSelf());
    EXPECT_FALSE(slot.objVip->activeSelf()) << "no VIP points in the catalogue";
    ASSERT_TRUE(engine::ui::Click(slot.buyButton->gameObject()));
    // Checked without running a frame, so the request has to go out within the tap itself. It
    // carries the sale id, the one whose $0.99 is shown; the normal id would charge the old price
    // of $1.99.
    EXPECT_EQ(store.purchaseRequests(), (std::vector<std::string>{"com.zentrik.ropes.starter_pack_sale"}));
    starter->Hide(false);
    engine_.Step();

    // An option without a sale id shows and charges its normal price.
    Run(3.0f);
    BasePack* gold = Open(PackType::GoldPack1);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->packs[0].txtPrice->text(), "$0.99");
    EXPECT_FALSE(gold->packs[0].txtOldPrice->gameObject()->activeSelf());
    EXPECT_FALSE(gold->packs[0].objXValue->activeSelf());
    EXPECT_FALSE(gold->holdTime->activeSelf());
    ASSERT_TRUE(engine::ui::Click(gold->packs[0].buyButton->gameObject()));
    EXPECT_EQ(store.purchaseRequests().back(), "com.zentrik.ropes.gold_pack_1");
}

TEST_F(PackPopupTest, ACompletedPurchaseGrantsRecordsEndsASoldOutPackAndAnnouncesItself) {
    BasePack* starter = Open(PackType::StarterPack);
    ASSERT_NE(starter, nullptr);
    engine::Ref<BasePack> alive(starter);
    std::vector<std::string> steps;
    std::vector<DataResource> handed;
    starter->OnActionByDone = [&](const std::vector<DataResource>& gifts) {
        handed = gifts;
        steps.push_back("done");
    };
    // Writes to the same list as OnActionByDone, which makes the order of the two visible: the
    // general event first, then the popup's own callback.
    engine::ScopedSubscription<PackType> bought(IAPManager::OnBuyPackageDone,
                                                [&steps](PackType type) { steps.push_back(std::string(engine::EnumName(type))); });
    int channel = -1;
    engine::EventToken token = master::Observer::GetObservable(master::ObserverName::purchase_success)
                                   .Subscribe([&channel](const master::ObserverValue& v) { channel = v.AsInt(-1); });
    // A pending step that must be thrown away without being run; running it would fail the test.
    ShowPopupController::listAction.push_back([] { FAIL() << "a purchase drops the pending menu steps"; });

    ASSERT_TRUE(engine::ui::Click(starter->packs[0].buyButton->gameObject()));
    Run(2.0f);
    EXPECT_EQ(Granted(), 300);
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::StarterPack), 1);
    // Recorded under the sale id, the one that was charged, not under starter_pack.
    EXPECT_EQ(packs->dataPackage().at(PackType::StarterPack).GetTotalPurchase("starter_pack_sale"), 1);
    EXPECT_EQ(packs->GetTimeActive(PackType::StarterPack), 0) << "sold out: removed";
    EXPECT_TRUE(!alive || alive->isDispose) << "and closed";
    EXPECT_TRUE(ShowPopupController::listAction.empty());
    EXPECT_EQ(channel, static_cast<int>(PackType::StarterPack));
    EXPECT_EQ(steps, (std::vector<std::string>{"StarterPack", "done"}));
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0].amount, 300);
    // The callback writes to a local variable, so it has to be taken off before that variable goes
    // out of scope.
    master::Observer::getReactiveProperty(master::ObserverName::purchase_success).Unsubscribe(token);
}

TEST_F(PackPopupTest, APurchaseAnsweredAfterThePopupClosedStillCompletes) {
    // A cap of 0 sets no limit: the second purchase below is accepted too and leaves the popup
    // open.
    configs.list[1].maxNumOfPurchases = 0;
    configs.list[1].groupData[0].gifts = {DataResource(zentrik::sdk::RES_type::GOLD, 50)};
    BasePack* gold = Open(PackType::GoldPack1);
    ASSERT_NE(gold, nullptr);
    int done = 0;
    engine::ScopedSubscription<PackType> bought(IAPManager::OnBuyPackageDone, [&done](PackType) { ++done; });
    ASSERT_TRUE(engine::ui::Click(gold->packs[0].buyButton->gameObject()));
    // Closed after the request went out but before its answer. The grant, the count and the
    // store's confirmation must not need the popup, and the gold pointer must not be used after
    // the next step.
    gold->Hide(false);
    engine_.Step(); // the popup is gone
    Run(2.0f);
    EXPECT_EQ(Granted(), 50);
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::GoldPack1), 1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);

    // A purchase below the cap leaves the popup open; an empty gift list
    // grants nothing but is recorded.
    configs.list[1].groupData[0].gifts.clear();
    BasePack* again = Open(PackType::GoldPack1);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(engine::ui::Click(again->packs[0].buyButton->gameObject()));
    Run(2.0f);
    EXPECT_FALSE(again->isDispose);
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::GoldPack1), 2);
    EXPECT_EQ(Granted(), 50);
    EXPECT_EQ(done, 2);
}

TEST_F(PackPopupTest, AFailedPurchaseChangesNothing) {
    // Set before the tap, so that this purchase is answered with a failure. The popup then stays
    // open, nothing is counted and the offer keeps its active time.
    store.purchaseOutcome = platform::store::SimulatedStore::PurchaseOutcome::Failed;
    BasePack* starter = Open(PackType::StarterPack);
    ASSERT_NE(starter, nullptr);
    ASSERT_TRUE(engine::ui::Click(starter->packs[0].buyButton->gameObject()));
    Run(2.0f);
    EXPECT_FALSE(starter->isDispose);
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::StarterPack), 0);
    EXPECT_GT(packs->GetTimeActive(PackType::StarterPack), 0);
}

TEST_F(PackPopupTest, TheCounterShowsTheTimeLeftAndClosesThePopupWhenItIsUp) {
    const std::int64_t s = 1000, m = 60 * s, h = 60 * m, d = 24 * h;
    // Two units are shown and the smaller ones left out: 1 day, 3 hours and 5 minutes lose the
    // minutes. Below an hour the form changes to minutes and seconds without letters.
    EXPECT_EQ(BasePack::FormatTimeLeft(d + 3 * h + 5 * m), "01d:03h");
    EXPECT_EQ(BasePack::FormatTimeLeft(5 * h + 7 * m + 9 * s), "05h:07m");
    EXPECT_EQ(BasePack::FormatTimeLeft(59 * s), "00:59");
    BasePack* starter = Open(PackType::StarterPack);
    ASSERT_NE(starter, nullptr);
    engine::Ref<BasePack> alive(starter);
    // The offer lasts three days from kT, so after 2 days and 23 hours one hour is left. At
    // exactly three days nothing is left, and the popup closes without a tap.
    clock.Set(kT + 2 * d + 23 * h);
    engine_.RunFrames(2);
    EXPECT_EQ(starter->txtTime->text(), "01h:00m");
    clock.Set(kT + 3 * d);
    engine_.RunFrames(2);
    EXPECT_TRUE(!alive || alive->isDispose);
}

} // namespace
