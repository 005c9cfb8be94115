// The pack scheduler: activity with and without a window, activation once,
// the purchase cap over catalogue ids, the sale, the wait queue and its
// continuation, the end-of-level limit, records across restarts, and the
// shipped tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <map>
#include <nlohmann/json.hpp>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/SaveLoadUtil.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/ui/UiBuilder.h"
#include "shop/DB_PackConfigSO.h"
#include "shop/Db_PackDataSO.h"
#include "shop/IAPManager.h"
#include "shop/InappUtil.h"
#include "shop/PackGeneral.h"
#include "tests/support/Sandbox.h"
#include "tests/support/pack_configs.h"

using master::PackType;

namespace {

// One hour in milliseconds, the unit of the clock and of the recorded times. The configured
// timeActive and saleTime are in seconds.
constexpr std::int64_t kHour = 3'600'000;

using TableConfigs = pack_configs::Table;

// A cap of 0 means no limit on purchases, and a timeActive of 0 means no window. Level conditions
// and sale settings keep their defaults until a test changes the entry in configs.list.
master::DB_PackConfig Config(PackType type, std::int64_t timeActive, std::int32_t cap,
                             std::vector<std::string> skus = {"sku_a"}) {
    master::DB_PackConfig config;
    config.type = type;
    config.name = std::string(engine::EnumName(type));
    config.timeActive = timeActive;
    config.maxNumOfPurchases = cap;
    // One option per id, each with a sale id made from it: "a" also brings "a_sale". Purchases
    // under either one count towards the pack's cap.
    for (const std::string& sku : skus) config.groupData.push_back({sku, sku + "_sale", "", "", {}});
    return config;
}

// A popup with one option and a close button.
engine::Prefab TestPopup() {
    return engine::Prefab{"SchedulerTestPopup", [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "SchedulerTestPopup");
                              auto* pack = root.go()->AddComponent<PackGeneral>();
                              GroupPack slot;
                              slot.txtPrice = engine::ui::Node(root, "Price").Text("", 20).text();
                              slot.buyButton = engine::ui::Node(root, "Buy").Button().button();
                              // push_back copies the slot, so its label and button have to be set
                              // before this line.
                              pack->packs.push_back(slot);
                              pack->btnClose = engine::ui::Node(root, "Close").Button().button();
                              return root.go();
                          }};
}

class PackSchedulerTest : public SandboxTest {
protected:
    void SetUp() override {
        // The popup template may still be registered from an earlier test, so it is registered
        // only when the look-up fails.
        if (!engine::Prefabs::Find("SchedulerTestPopup")) engine::Prefabs::Register(TestPopup());
        // The level conditions in the tests are chosen around this 10: a sale from level 10 is
        // open, an activation level of 11 is not.
        DataManager::Level(10);
        clock.Set(kT);
    }

    // A scheduler woken with the definitions of the kinds given.
    IAPManager* Start(const std::vector<PackType>& kinds) {
        // The definitions hold only the kind and the popup's name. Windows, caps and options come
        // from configs, so a kind listed here but not there is dropped at start.
        auto table = std::make_shared<Db_PackDataSO>();
        for (PackType kind : kinds) {
            DB_Pack pack;
            pack.type = kind;
            pack.prefabDir = "SchedulerTestPopup";
            table->allPackData.push_back(pack);
        }
        table->popupRefs.push_back({"SchedulerTestPopup", engine::AssetReference("SchedulerTestPopup"), true, {}});
        // The table and the configuration source are set inside the build function, so the manager
        // has both by the time Instantiate returns it. The manager keeps a pointer to the
        // fixture's configs, which is why a test can fill that list before Start.
        engine::Prefab scene{"SchedulerScene", [this, table](engine::Transform* parent) {
                                 engine::GameObject* go = engine::GameObject::Create("IAPManager", parent);
                                 auto* manager = go->AddComponent<IAPManager>();
                                 manager->dbPack = table;
                                 manager->configController = &configs;
                                 return go;
                             }};
        return engine::Instantiate<IAPManager>(scene);
    }

    // The frame between Destroy and Start lets the old manager go before the new one reads the
    // record files. The pointer is taken by reference so that the caller does not keep the
    // destroyed manager. Popup templates have to be loaded again afterwards with LoadPopups.
    void Restart(IAPManager*& manager, const std::vector<PackType>& kinds) {
        engine::Object::Destroy(manager->gameObject());
        engine_.Step();
        manager = Start(kinds);
    }

    // Loads the popup template; the loads finish in a later frame.
    void LoadPopups(IAPManager& manager) {
        manager.PreloadHandlePopup({"SchedulerTestPopup"});
        engine_.RunFrames(2);
    }

    // The fixed start of the clock in milliseconds. Expected activation and sale times are written
    // as offsets from it.
    static inline const std::int64_t kT = 1'780'308'000'000;
    TableConfigs configs;
};

// The window includes its start and excludes its end: 3600 s are 3,600,000 ms, so the pack is
// active at kT + 3,599,999 and no longer at kT + 3,600,000.
TEST_F(PackSchedulerTest, AWindowedPackIsActiveForItsSecondsAndActivatedOnce) {
    configs.list = {Config(PackType::SpecialPack, 3600, 0), Config(PackType::ProPack, 0, 0)};
    IAPManager* packs = Start({PackType::SpecialPack, PackType::ProPack});
    EXPECT_FALSE(packs->IsActive(PackType::SpecialPack)) << "never activated";
    packs->ActivePack(PackType::SpecialPack);
    EXPECT_EQ(packs->GetTimeActive(PackType::SpecialPack), kT);
    clock.Set(kT + 3'599'999);
    EXPECT_TRUE(packs->IsActive(PackType::SpecialPack));
    clock.Set(kT + 3'600'000);
    EXPECT_FALSE(packs->IsActive(PackType::SpecialPack));
    // The window has run out, but the old activation time is still recorded. Neither the call for
    // this kind nor the one for every kind may overwrite it, or an expired offer would start again
    // by itself.
    packs->ActivePack(PackType::SpecialPack);
    packs->ActivePack();
    EXPECT_EQ(packs->GetTimeActive(PackType::SpecialPack), kT) << "activated once until removed";
    // Removing the pack clears its activation time, so the next activation starts a new window at
    // the present clock, one hour after the first.
    packs->RemovePack(PackType::SpecialPack);
    packs->ActivePack(PackType::SpecialPack);
    EXPECT_TRUE(packs->IsActive(PackType::SpecialPack));

    // Without a window a pack stays active from its activation on.
    packs->ActivePack(PackType::ProPack);
    clock.Set(kT + 1000 * kHour);
    EXPECT_TRUE(packs->IsActive(PackType::ProPack));
    // The activation level holds it back.
    configs.list.push_back(Config(PackType::GiantPack, 0, 0));
    // One above the player's level 10, so the activation is refused and the time stays 0.
    configs.list.back().lvActive = 11;
    Restart(packs, {PackType::GiantPack});
    packs->ActivePack(PackType::GiantPack);
    EXPECT_EQ(packs->GetTimeActive(PackType::GiantPack), 0);
    // A kind without a definition reads as not active and as sold out, so callers that ask either
    // question leave it alone.
    EXPECT_FALSE(packs->IsActive(PackType::ExtraPack)) << "no definition";
    EXPECT_TRUE(packs->IsMaxPurchase(PackType::ExtraPack));
}

TEST_F(PackSchedulerTest, TheCapCountsEveryCatalogueIdAndTheSubscriptionIsAlwaysActive) {
    // The starter pack's cap of 2 is shared by a, a_sale, b and b_sale. One purchase of a and one
    // of b_sale reach it, although neither id was bought twice.
    configs.list = {Config(PackType::StarterPack, 0, 2, {"a", "b"}), Config(PackType::SubPack, 0, 1)};
    IAPManager* packs = Start({PackType::StarterPack, PackType::SubPack});
    EXPECT_TRUE(packs->IsActive(PackType::SubPack)) << "never activated";
    packs->ActivePack(PackType::StarterPack);
    packs->AddPurchase(PackType::StarterPack, 0, "a");
    EXPECT_TRUE(packs->IsActive(PackType::StarterPack));
    EXPECT_FALSE(packs->IsMaxPurchase(PackType::StarterPack));
    packs->AddPurchase(PackType::StarterPack, 1, "b_sale");
    EXPECT_TRUE(packs->IsMaxPurchase(PackType::StarterPack));
    EXPECT_FALSE(packs->IsActive(PackType::StarterPack));
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::StarterPack), 2);
    // Removal takes away the activation but not the purchases. The count is still 2, so the new
    // activation is refused and the time reads 0.
    packs->RemovePack(PackType::StarterPack);
    packs->ActivePack(PackType::StarterPack);
    EXPECT_EQ(packs->GetTimeActive(PackType::StarterPack), 0) << "a sold-out pack is not activated";

    // The subscription's cap of 1 is reached and reported, but unlike the starter pack it stays
    // active. IsActive and IsMaxPurchase can therefore both be true for this kind.
    packs->AddPurchase(PackType::SubPack, 0, "sku_a");
    EXPECT_TRUE(packs->IsMaxPurchase(PackType::SubPack));
    EXPECT_TRUE(packs->IsActive(PackType::SubPack)) << "even sold out";
}

// Two kinds of sale from level 10 on: with saleTime 0 no start time is needed, and with saleTime
// 60 a sale runs only after a start has been recorded.
TEST_F(PackSchedulerTest, ASaleRunsFromItsLevelForItsSecondsOrForever) {
    configs.list = {Config(PackType::ExtraPack, 0, 0), Config(PackType::LegendPack, 0, 0)};
    configs.list[0].levelStartSale = 10;
    configs.list[0].saleTime = 0;
    configs.list[1].levelStartSale = 10;
    configs.list[1].saleTime = 60;
    IAPManager* packs = Start({PackType::ExtraPack, PackType::LegendPack});
    EXPECT_TRUE(packs->IsSale(PackType::ExtraPack)) << "saleTime 0: on sale at every moment";
    EXPECT_FALSE(packs->IsSale(PackType::LegendPack)) << "no sale window started";
    // The call without a kind also starts sale windows, and it is what gives LegendPack its start
    // time.
    packs->ActivePack();
    EXPECT_EQ(packs->GetTimeStartSale(PackType::LegendPack), kT);
    EXPECT_TRUE(packs->IsSale(PackType::LegendPack));
    // 60 s are 60,000 ms, and the end is excluded as it is for the activity window.
    clock.Set(kT + 60'000);
    EXPECT_FALSE(packs->IsSale(PackType::LegendPack));
    // Here a finished window does start again at the present clock, unlike the activity window,
    // which needs RemovePack first.
    packs->ActivePack();
    EXPECT_EQ(packs->GetTimeStartSale(PackType::LegendPack), kT + 60'000) << "the next window starts";
    // One level below levelStartSale closes even the sale that has no time limit.
    DataManager::Level(9);
    EXPECT_FALSE(packs->IsSale(PackType::ExtraPack));
}

TEST_F(PackSchedulerTest, TheQueueShowsOffersInOrderAndRunsItsContinuationOnce) {
    configs.list = {Config(PackType::SubPack, 0, 0), Config(PackType::ProPack, 0, 0)};
    IAPManager* packs = Start({PackType::SubPack, PackType::ProPack});
    // Only ProPack needs activating, as the subscription is active without it. A popup for an
    // inactive pack would close at once and spoil the order checked below.
    packs->ActivePack(PackType::ProPack);
    LoadPopups(*packs);
    int continued = 0;
    // The continuation is a static member, so it belongs to no single manager. It is cleared once
    // it has run and has to be set again for another run.
    AbsIAPManager::OnCloseAllPopup = [&continued] { ++continued; };
    packs->ShowPopupPromo(PackType::ProPack, "open_game", true);
    packs->ShowPopupPromo(PackType::SubPack, "open_game", true);
    // The second request for ProPack is dropped: a kind waits in the queue once and keeps its
    // first place.
    packs->ShowPopupPromo(PackType::ProPack, "open_game", true);
    EXPECT_EQ(IAPManager::listPromoWaitShow, (std::vector<PackType>{PackType::ProPack, PackType::SubPack}));

    // Showing takes the front kind out of the queue, so one entry is left while its popup is open.
    packs->ShowPromo("open_game", true);
    BasePack* first = packs->CurrentPromoShow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, PackType::ProPack);
    EXPECT_EQ(first->gameObject()->name(), "SchedulerTestPopup");
    packs->ShowPromo("open_game", true);
    EXPECT_EQ(packs->CurrentPromoShow(), first) << "an open popup holds the queue";
    EXPECT_EQ(IAPManager::listPromoWaitShow.size(), 1u);

    // Closing a popup is what brings up the next one. The second Hide on the same popup must do
    // nothing, or it would advance the queue past SubPack and run the continuation while that
    // popup is still open.
    first->Hide(false);
    first->Hide(false);
    BasePack* second = packs->CurrentPromoShow();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->type, PackType::SubPack) << "one Hide advances the queue once";
    EXPECT_EQ(continued, 0);
    engine_.Step();
    // The queue is empty when the last popup closes, so the continuation runs now and is cleared.
    second->Hide(false);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(AbsIAPManager::OnCloseAllPopup);
    packs->ShowPromo("open_game", true);
    EXPECT_EQ(continued, 1) << "a second empty run finds no continuation";
}

TEST_F(PackSchedulerTest, AQueuedKindWithoutDefinitionOrTemplateIsSkippedAndTheRunGoesOn) {
    configs.list = {Config(PackType::SubPack, 0, 0)};
    IAPManager* packs = Start({PackType::SubPack});
    engine::LogCapture log;
    int continued = 0;
    AbsIAPManager::OnCloseAllPopup = [&continued] { ++continued; };
    // The queue is filled directly, past ShowPopupPromo, to bring in a kind that has no
    // definition. Both entries fail for different reasons: GiantPack has no definition, and
    // SubPack's template has not been loaded.
    IAPManager::listPromoWaitShow = {PackType::GiantPack, PackType::SubPack};
    packs->ShowPromo("main", true); // the template is not loaded yet
    EXPECT_TRUE(log.Contains("Không tìm thấy popup SchedulerTestPopup trong cache hoặc preload handle!"));
    EXPECT_TRUE(log.Contains("GiantPack has no definition"));
    // Nothing was shown, so no Hide will ever come to carry the run on. The skipping itself has to
    // empty the queue and call the continuation, or whatever waits for it would hang.
    EXPECT_EQ(continued, 1) << "the menu sequence goes on";
    EXPECT_TRUE(IAPManager::listPromoWaitShow.empty());

    // An inactive pack's popup closes at once and hands the queue on.
    configs.list.push_back(Config(PackType::ProPack, 0, 0));
    // ProPack now has a definition and a loaded template but was never activated, so it gets as
    // far as a popup and closes from there. SubPack behind it must still appear.
    Restart(packs, {PackType::SubPack, PackType::ProPack});
    LoadPopups(*packs);
    AbsIAPManager::OnCloseAllPopup = [&continued] { ++continued; };
    IAPManager::listPromoWaitShow = {PackType::ProPack, PackType::SubPack};
    packs->ShowPromo("main", true);
    ASSERT_NE(packs->CurrentPromoShow(), nullptr);
    EXPECT_EQ(packs->CurrentPromoShow()->type, PackType::SubPack);
}

TEST_F(PackSchedulerTest, EndOfLevelOffersKeepTheLastQueuedUpToTheLimit) {
    std::vector<PackType> kinds = {PackType::ExtraPack, PackType::ProPack, PackType::GiantPack, PackType::LegendPack};
    for (PackType kind : kinds) {
        configs.list.push_back(Config(kind, 0, 0));
        // With a loop of 5 the packs are offered at levels that divide by 5, and showInSection 1
        // allows one offer for each position and level.
        configs.list.back().levelLoop = 5;
        configs.list.back().showAnyWhere = true;
        configs.list.back().showInSection = 1;
    }
    IAPManager* packs = Start(kinds);
    for (PackType kind : kinds) packs->ActivePack(kind);
    LoadPopups(*packs);
    // A value that ShowPack never reports in this test, so the checks show that the call wrote it:
    // 1 when offers were queued, 0 when there were none.
    std::uint8_t state = 9;
    int continued = 0;
    AbsIAPManager::OnCloseAllPopup = [&continued] { ++continued; };
    // The kinds queue in definition order: ExtraPack, ProPack, GiantPack, LegendPack. The limit of
    // 2 drops from the front, so GiantPack shows and LegendPack waits.
    packs->ShowPack(10, master::ELevelDiff::Easy, "next_game", 2, 2, state);
    EXPECT_EQ(state, 1);
    // Of four queued the last two remain; the first of them shows.
    ASSERT_NE(packs->CurrentPromoShow(), nullptr);
    EXPECT_EQ(packs->CurrentPromoShow()->type, PackType::GiantPack);
    EXPECT_EQ(IAPManager::listPromoWaitShow, (std::vector<PackType>{PackType::LegendPack}));
    // ExtraPack was cut from the queue and never appeared, yet its count is 1: the count rises
    // when a pack is queued, not when its popup opens.
    EXPECT_EQ(packs->GetShowAmountPackInSection(PackType::ExtraPack, 2, 10), 1);
    EXPECT_EQ(continued, 0);
    // CurrentPromoShow is asked again for the second line because the first Hide has already
    // brought up LegendPack. Closing that one leaves the queue empty and runs the continuation.
    packs->CurrentPromoShow()->Hide(false);
    packs->CurrentPromoShow()->Hide(false);
    EXPECT_EQ(continued, 1);
    engine_.Step();
    // The four counts for this position and level are at 1 already, so the two packs that were cut
    // do not get another turn either.
    packs->ShowPack(10, master::ELevelDiff::Easy, "next_game", 2, 2, state);
    EXPECT_EQ(state, 0) << "showInSection 1: each pack once per position and level";
    // 11 divided by 5 leaves 1, whereas 10 leaves 0. The counts for level 11 are still untouched,
    // so only the loop can hold the packs back here.
    packs->ShowPack(11, master::ELevelDiff::Easy, "next_game", 2, 0, state);
    EXPECT_EQ(state, 0) << "11 is no multiple of the loop";
}

TEST_F(PackSchedulerTest, RecordsLiveInFilesNamedByTheKindsNumberAcrossRestarts) {
    configs.list = {Config(PackType::SubPack, 0, 0), Config(PackType::SpecialPack, 3600, 0)};
    IAPManager* packs = Start({PackType::SubPack, PackType::SpecialPack});
    // Both calls write their record at once. No separate save is made before the file checks or
    // the restart.
    packs->AddPurchase(PackType::SubPack, 0, "sku_a");
    packs->ActivePack(PackType::SpecialPack);
    EXPECT_EQ(IAPManager::FileName(PackType::SubPack), "data_package_1.pa");
    EXPECT_TRUE(master::SaveLoadUtil::Exists("data_package_1.pa"));
    EXPECT_TRUE(master::SaveLoadUtil::Exists("data_package_17.pa"));
    // An unreadable record is no record.
    const std::string garbage = "not a record";
    // The bytes are written straight into the save folder, past SaveLoadUtil, so the next start
    // meets a file it did not produce.
    ASSERT_TRUE(engine::WriteFileAtomic((sandbox.persistentPath() / "data_package_21.pa").string(),
                                        {reinterpret_cast<const std::uint8_t*>(garbage.data()), garbage.size()}));
    Restart(packs, {PackType::SubPack, PackType::SpecialPack});
    // The bad file does not stop the start: the purchase and the activation time of the two good
    // records are both read back.
    EXPECT_EQ(packs->GetNumOfPurchase(PackType::SubPack), 1);
    EXPECT_EQ(packs->GetTimeActive(PackType::SpecialPack), kT);
    EXPECT_FALSE(packs->dataPackage().contains(PackType::ProPack));
    EXPECT_EQ(packs->GetTimeActive(PackType::ProPack), 0);
}

TEST_F(PackSchedulerTest, DefinitionsWithoutConfigurationAreLeftOut) {
    configs.list = {Config(PackType::SubPack, 0, 0)};
    // The capture has to exist before Start, because the line about the skipped kind is written
    // while the manager starts.
    engine::LogCapture log;
    IAPManager* packs = Start({PackType::SubPack, PackType::ProPack});
    EXPECT_EQ(packs->GetAllPackData().size(), 1u);
    EXPECT_TRUE(log.Contains("ProPack has no configuration; skipped"));
    // A definition left out at start gives a null pointer here, so callers of GetPromoData have to
    // check for it.
    EXPECT_EQ(packs->GetPromoData(PackType::ProPack), nullptr);
}

// Run on the real resources rather than the fixture's configs. The definitions, the
// configurations, the popup list and the store catalogue name one another by kind or by text, and
// a mismatch would otherwise show up only as an offer that never appears or cannot be bought.
TEST_F(PackSchedulerTest, TheShippedTablesAgreeWithEachOtherAndTheCatalogue) {
    const auto configsTable = DB_PackConfigSO::Load();
    const auto packsTable = Db_PackDataSO::Load();
    ASSERT_NE(configsTable, nullptr);
    ASSERT_NE(packsTable, nullptr);
    std::map<std::string, InappCountryOb> catalogue;
    ASSERT_TRUE(InappUtil::parserDataSkus(*engine::Resources::LoadText("Inapp/Android/data"), catalogue));
    ASSERT_TRUE(catalogue.contains("default"));
    std::vector<std::string> ids;
    for (const auto& product : catalogue.at("default").entries) ids.push_back(product->id);
    // A lower bound and not an exact number, so packs can be added without touching this test.
    EXPECT_GE(packsTable->allPackData.size(), 10u);
    for (const DB_Pack& pack : packsTable->allPackData) {
        // With no matching configuration the scheduler would leave the pack out at start.
        const auto count = std::count_if(configsTable->data.begin(), configsTable->data.end(),
                                         [&pack](const master::DB_PackConfig& c) { return c.type == pack.type; });
        EXPECT_EQ(count, 1) << engine::EnumName(pack.type);
        // prefabDir is only a name. Without a popup entry of the same name the pack's template
        // could not be found when its turn comes.
        EXPECT_TRUE(std::any_of(packsTable->popupRefs.begin(), packsTable->popupRefs.end(),
                                [&pack](const PopupPackRef& r) { return r.Name == pack.prefabDir; }))
            << pack.prefabDir;
    }
    for (const master::DB_PackConfig& config : configsTable->data) {
        EXPECT_FALSE(config.groupData.empty()) << engine::EnumName(config.type);
        for (const GroupPackData& option : config.groupData) {
            EXPECT_NE(std::find(ids.begin(), ids.end(), option.sku), ids.end()) << option.sku;
            // The sale id is optional and is looked up only when set. The normal id is required
            // for every option.
            if (!option.saleSku.empty()) {
                EXPECT_NE(std::find(ids.begin(), ids.end(), option.saleSku), ids.end()) << option.saleSku;
            }
        }
    }
    // This reads through ConfigManager instead of the table loaded above, so it also covers the
    // look-up by kind.
    const master::DB_PackConfig* sub = ConfigManager::Instance()->GetPackConfig(PackType::SubPack);
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->activeOnStart);
}

TEST_F(PackSchedulerTest, BrokenTableEntriesAreLeftOutWithALine) {
    engine::LogCapture log;
    // Both ProPack entries go, not just the second, since nothing tells which one is meant.
    // 2147484 s would be 2,147,484,000 ms, above the 32-bit limit of 2,147,483,647, while 2147483
    // s still fits, so LegendPack stays. The others fail on an unknown kind, a missing kind, and
    // an option that has only a sale id.
    const auto table = DB_PackConfigSO::Parse(nlohmann::json::parse(R"({"data": [
        {"type": "SubPack", "groupData": [{"sku": "a"}]},
        {"type": "ProPack", "groupData": [{"sku": "b"}]},
        {"type": "ProPack", "groupData": [{"sku": "c"}]},
        {"type": "GiantPack", "saleTime": 2147484, "groupData": [{"sku": "d"}]},
        {"type": "LegendPack", "saleTime": 2147483, "groupData": [{"sku": "e"}]},
        {"type": "NoSuchPack"},
        {"name": "no kind"},
        {"type": "ExtraPack", "groupData": [{"saleSku": "f"}]}
    ]})"), "test");
    ASSERT_NE(table, nullptr);
    std::vector<PackType> kinds;
    for (const auto& config : table->data) kinds.push_back(config.type);
    EXPECT_EQ(kinds, (std::vector<PackType>{PackType::SubPack, PackType::LegendPack}));
    EXPECT_TRUE(log.Contains("2 entries for ProPack; the kind is skipped"));
    EXPECT_TRUE(log.Contains("sale time 2147484 s is above 2147483 s"));
    EXPECT_TRUE(log.Contains("names no member"));
    EXPECT_TRUE(log.Contains("no catalogue id"));

    // The same rules for definitions: a kind given twice is dropped completely, and one without
    // prefabDir is dropped too. GiantPack stays.
    const auto packs = Db_PackDataSO::Parse(nlohmann::json::parse(R"({"allPackData": [
        {"type": "SubPack", "prefabDir": "SubPack"}, {"type": "SubPack", "prefabDir": "Other"},
        {"type": "ProPack"}, {"type": "GiantPack", "prefabDir": "PackGeneral"}],
        "popupRefs": [{"Name": "PackGeneral", "preloadInScreens": ["Main", "Nowhere"]}]})"), "test");
    ASSERT_NE(packs, nullptr);
    ASSERT_EQ(packs->allPackData.size(), 1u);
    EXPECT_EQ(packs->allPackData[0].type, PackType::GiantPack);
    // One bad screen name drops the whole popup entry, the valid Main included. GiantPack still
    // names that popup, so parsing does not compare the two lists.
    EXPECT_TRUE(packs->popupRefs.empty()) << "a popup naming an unknown screen is left out";
    // A bad entry costs only itself, but a root that is not an object gives no table at all.
    EXPECT_EQ(DB_PackConfigSO::Parse(nlohmann::json::parse("[1]"), "test"), nullptr);
}

} // namespace
