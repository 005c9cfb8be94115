// The store's files in the running game, as a player's device may hold
// them: an order or a product with a member of the wrong type still lets the
// game start; an unusable purchases or orders file comes back from its last
// good copy, so a purchase paid while the game stopped is still granted; a
// purchase whose grant was cut short by a kill is delivered again at the
// next start and granted once, with its gold and its record together.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/DataManager.h"
#include "economy/UIReceiveGift.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/io/GoodCopy.h"
#include "engine/io/QueuedWrites.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/MainScreenUI.h"
#include "flow/SwipePanel.h"
#include "platform/store/IStore.h"
#include "platform/store/SimulatedStore.h"
#include "shop/GoldPack.h"
#include "shop/IAPManager.h"
#include "shop/InappHelper.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/FileBytes.h"
#include "tests/support/payment_sheet.h"

namespace {

namespace fs = std::filesystem;
using test_files::Slurp;
using test_files::Put;
using master::PackType;
using platform::store::SimulatedStore;
using zentrik::sdk::InappHelper;

constexpr const char* kGoldPack1 = "com.zentrik.ropes.gold_pack_1";
// Gold the first gold card grants.
constexpr int kGoldOfPack1 = 500;

class StoreFilesRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        engine::Screen::SetResolution(270, 480, false);
        platform::store::IStore::Install(&store);
    }
    void TearDown() override {
        StopApp();
        platform::store::IStore::Install(nullptr);
    }

    void OpenShop(MainScreenUI* menu) {
        engine::GameObject* tab = menu->gameObject()->transform()->Find("TabBar/Tab_Shop")->gameObject();
        ASSERT_TRUE(engine::ui::Click(tab, kDt));
        ASSERT_TRUE(engine_.RunUntil([menu] { return menu->swipePanel->CurrentIndex() == 0; }, 60, kDt));
        engine_.RunFrames(40, kDt);
    }

    static GoldPack* GoldCard() {
        for (GoldPack* card : engine::FindObjectsOfType<GoldPack>())
            if (card->TypePackage() == PackType::GoldPack1 && card->gameObject()->activeInHierarchy()) return card;
        return nullptr;
    }

    // Taps buy on the first gold card of the shop, and Buy on the store's
    // payment sheet.
    void TapBuyGold() {
        MainScreenUI* menu = WaitForMenu();
        ASSERT_NE(menu, nullptr);
        OpenShop(menu);
        GoldPack* card = GoldCard();
        ASSERT_NE(card, nullptr);
        ASSERT_TRUE(engine::ui::Click(card->packs[0].buyButton->gameObject(), kDt));
        ASSERT_TRUE(payment_sheet::TapBuy(engine_, kDt));
    }

    bool GiftShows() {
        return engine_.RunUntil(
            [] {
                auto* gift = engine::FindObjectOfType<UIReceiveGift>();
                return gift && gift->isShowing();
            },
            600, kDt);
    }

    static int GoldPurchasesRecorded() {
        auto* packs = engine::FindObjectOfType<IAPManager>();
        return packs ? packs->GetNumOfPurchase(PackType::GoldPack1) : -1;
    }

    fs::path Persistent() const { return sandbox.persistentPath(); }
    fs::path OrdersFile() const { return Persistent() / SimulatedStore::kOrdersFile; }
    fs::path PurchasesFile() const { return Persistent() / InappHelper::kPurchasesFile; }

    // Lines of the log that name the text.
    static int LinesWith(const engine::LogCapture& log, const std::string& text) {
        int n = 0;
        for (const auto& line : log.Lines()) n += line.text.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    SimulatedStore store;
};

// "test":1 in the orders file and "available":"yes" in the product table:
// the game starts, reads each as its default with one line and goes on.
TEST_F(StoreFilesRoadTest, AnOrderOrAProductWithAMemberOfTheWrongTypeLetsTheGameStart) {
    ReturningPlayer(5);
    Put(OrdersFile(), std::string("[{\"transaction\":\"SIM.7\",\"products\":[\"") + kGoldPack1 + "\"],\"test\":1}]");
    // The built-in product table, as an older build of the data could hold it.
    const fs::path data = sandbox.root() / "data";
    fs::copy(engine::Application::dataPath(), data, fs::copy_options::recursive);
    const fs::path products = data / "Store" / "products.json";
    std::string table = Slurp(products);
    const std::string line = std::string("\"") + kGoldPack1 +
                             "\": {\"price_text\": \"$0.99\", \"currency\": \"USD\", \"price\": 0.99";
    ASSERT_NE(table.find(line + "}"), std::string::npos);
    table.replace(table.find(line + "}"), line.size() + 1, line + ", \"available\": \"yes\"}");
    Put(products, table);
    engine::Application::SetDataPath(data.string());

    engine::LogCapture log;
    MainScreenUI* menu = StartOnMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(LinesWith(log, "\"test\" as a number"), 1);
    EXPECT_EQ(LinesWith(log, "\"available\" as a string"), 1);
    EXPECT_EQ(store.confirmedTransactions(), std::vector<std::string>{"SIM.7"}) << "the order was handed back";
    OpenShop(menu);
    GoldPack* card = GoldCard();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->packs[0].txtPrice->text(), "$0.99") << "the product is on sale";
}

// A purchase paid while the game stopped, its purchases file or the store's
// orders file found unusable at the next start: the file is kept aside, its
// last good copy read in its place, and the order granted to its owner.
TEST_F(StoreFilesRoadTest, AnUnusablePurchasesOrOrdersFileComesBackFromItsLastGoodCopy) {
    for (const bool ordersFile : {false, true}) {
        SCOPED_TRACE(ordersFile ? "the orders file" : "the purchases file");
        ReturningPlayer(5);
        ASSERT_NE(StartOnMenu(), nullptr);
        const int gold = DataManager::Gold();
        TapBuyGold();
        // The player pays; the game stops before the store reports the order.
        engine_.RunFrames(10, kDt);
        StopApp();
        const fs::path file = ordersFile ? OrdersFile() : PurchasesFile();
        ASSERT_TRUE(fs::exists(file.string() + engine::kGoodCopySuffix));
        Put(file, "{\"pending\": [");

        engine::LogCapture log;
        ASSERT_NE(StartOnMenu(), nullptr);
        EXPECT_EQ(LinesWith(log, "is unusable"), 1);
        EXPECT_EQ(LinesWith(log, "put its last good copy back"), 1);
        EXPECT_EQ(Slurp(file.string() + engine::kDamagedCopySuffix), "{\"pending\": [");
        EXPECT_EQ(DataManager::Gold(), gold + kGoldOfPack1) << "the paid order reached its owner";
        EXPECT_TRUE(store.UnconfirmedOrders().empty());
        StopApp();
    }
}

// Copies the data folder as the disk holds it at a kill: every file but the
// database's shared-memory index, which a kill (a reboot) does not keep.
void CopyAsKilled(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else if (entry.is_regular_file() && !entry.path().string().ends_with("-shm")) {
            std::error_code ec; // a file renamed away meanwhile is not on the disk
            fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing, ec);
        }
    }
}

// The game is killed while it grants a purchase, after the gold was added
// and before the pack's record is on the disk (held in the write queue). The
// next launch finds the order unconfirmed, hands it back and grants it once:
// gold and record together; a third launch grants nothing more.
TEST_F(StoreFilesRoadTest, APurchaseKilledBetweenItsGrantAndItsRecordIsGrantedOnceAtTheNextStart) {
    ReturningPlayer(5);
    ASSERT_NE(StartOnMenu(), nullptr);
    const int gold = DataManager::Gold();
    ASSERT_EQ(GoldPurchasesRecorded(), 0);
    const std::string record = (Persistent() / IAPManager::FileName(PackType::GoldPack1)).string();
    const fs::path atKill = sandbox.root() / "at-kill";
    {
        HeldWrites held(sandbox.root());
        std::atomic<bool> killed{false};
        // The kill: once the grant has queued the record, the disk is taken
        // as it stands; then the queue goes on, as if nothing happened.
        std::thread kill([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!engine::IsQueued(record) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
            killed = engine::IsQueued(record);
            if (killed) CopyAsKilled(Persistent(), atKill);
            held.Release();
        });
        TapBuyGold();
        EXPECT_TRUE(GiftShows());
        kill.join();
        ASSERT_TRUE(killed) << "the grant queued no record";
    }
    EXPECT_EQ(DataManager::Gold(), gold + kGoldOfPack1) << "the session that was not killed";
    StopApp();
    fs::remove_all(Persistent());
    fs::rename(atKill, Persistent());
    ASSERT_EQ(store.UnconfirmedOrders().size(), 1u) << "paid and never confirmed";
    const std::size_t confirmed = store.confirmedTransactions().size();

    ASSERT_NE(StartOnMenu(), nullptr);
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(DataManager::Gold(), gold + kGoldOfPack1) << "granted at the next start, once";
    EXPECT_EQ(GoldPurchasesRecorded(), 1) << "with its record";
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
    EXPECT_EQ(store.confirmedTransactions().size(), confirmed + 1);
    StopApp();

    ASSERT_NE(StartOnMenu(), nullptr);
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(DataManager::Gold(), gold + kGoldOfPack1);
    EXPECT_EQ(GoldPurchasesRecorded(), 1);
    EXPECT_EQ(store.confirmedTransactions().size(), confirmed + 1);
}

// Without a kill, a purchase is granted and confirmed once; a restart hands
// nothing back.
TEST_F(StoreFilesRoadTest, APurchaseIsGrantedOnceAndARestartHandsNothingBack) {
    ReturningPlayer(5);
    ASSERT_NE(StartOnMenu(), nullptr);
    const int gold = DataManager::Gold();
    TapBuyGold();
    ASSERT_TRUE(GiftShows());
    engine_.RunFrames(60, kDt);
    EXPECT_EQ(DataManager::Gold(), gold + kGoldOfPack1);
    EXPECT_EQ(GoldPurchasesRecorded(), 1);
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);
    StopApp();

    ASSERT_NE(StartOnMenu(), nullptr);
    engine_.RunFrames(120, kDt);
    EXPECT_EQ(DataManager::Gold(), gold + kGoldOfPack1);
    EXPECT_EQ(GoldPurchasesRecorded(), 1);
    EXPECT_EQ(store.confirmedTransactions().size(), 1u);
    EXPECT_TRUE(store.UnconfirmedOrders().empty());
}

} // namespace
