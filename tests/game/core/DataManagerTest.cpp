/*
 * Exercises the player's record and balances through DataManager: the first start, later starts,
 * damaged data and grants of resources. A grant is raised as a GameEvent; the live manager hears
 * it, changes balances kept in PlayerPrefs or items kept in the inventory, and raises its own
 * events for listeners. Prefs written before the first Data() call are what the manager finds at
 * its start. After Relaunch() there is no manager until Data() is called again, though the static
 * getters still work.
 */
#include "core/DataManager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "online/DataUser.h"
#include "tests/support/DataManagerFixture.h"
#include "core/GameEvent.h"
#include "economy/HeartManager.h"
#include "economy/IResourceTarget.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "sdk/GameRes.h"

using engine::PlayerPrefs;
using zentrik::sdk::GameRes;
using zentrik::sdk::RES_type;

namespace {

// Goes through the event and not through a call on the manager, so nothing happens unless a
// manager is alive to hear it.
void Grant(const std::vector<DataResource>& lines) {
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "test", lines);
}

} // namespace

TEST_F(DataManagerTest, FirstRunClearsOnlyTheGamesOwnKeysAndWritesAFreshRecord) {
    // Written earlier in the same start by the SDK, the consent form, the
    // remote configuration and the engine.
    PlayerPrefs::SetString("mem_countryCode", "VN");
    PlayerPrefs::SetInt("mem_show_CMP", 1);
    PlayerPrefs::SetString("cf_enable_heart", "1");
    PlayerPrefs::SetString("engine_device_unique_identifier", "device-42");
    PlayerPrefs::SetString("rf_data_level_stats_cf", "v2");
    // Left by an older data layout of the game.
    PlayerPrefs::SetString("user_data", "{\"old\":true}");
    PlayerPrefs::SetInt("game_res_gold_0", 900);
    PlayerPrefs::SetInt("game_res_lv_normal", 30);

    // Building the manager triggers the clean-up, so the keys above must be in place by now.
    Data();

    EXPECT_EQ(PlayerPrefs::GetString("mem_countryCode"), "VN");
    EXPECT_EQ(PlayerPrefs::GetInt("mem_show_CMP"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("cf_enable_heart"), "1");
    EXPECT_EQ(PlayerPrefs::GetString("engine_device_unique_identifier"), "device-42");
    EXPECT_TRUE(PlayerPrefs::GetString("rf_data_level_stats_cf").starts_with("v2")); // the configuration adds to it
    EXPECT_FALSE(PlayerPrefs::HasKey("game_res_gold_0"));
    EXPECT_EQ(DataManager::Level(), 1);
    // The flag the first run leaves behind; the next test shows a later start keeping its data.
    EXPECT_EQ(PlayerPrefs::GetInt("newdataflag1"), 1);
    // ordered_json keeps the keys in the order they were written, where plain json would sort
    // them, so the comparison covers order as well as names.
    const auto stored = nlohmann::ordered_json::parse(PlayerPrefs::GetString("user_data"));
    std::vector<std::string> keys;
    for (auto it = stored.begin(); it != stored.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"prefData", "avatarID", "lastTimeLogin", "firstTimeJoinGame", "inventory"}));
    // prefData is a string that holds JSON text, not a nested object.
    EXPECT_EQ(stored["prefData"], "{}");
}

TEST_F(DataManagerTest, LaterStartsKeepTheRecordAndTheMap) {
    Data().SetInt("streak", 4);
    Data().ModifyItemData(ItemData(ItemType::Pin, 2));
    // Written straight to the prefs. It outlives the relaunch because the first-run clean-up,
    // which removes this very key, does not run again.
    PlayerPrefs::SetInt("game_res_gold_0", 70);
    Relaunch();

    EXPECT_EQ(DataManager::GetInt("streak", 0), 4);
    EXPECT_EQ(Data().userData->inventory.size(), 1u);
    EXPECT_EQ(DataManager::Gold(), 70);
    // An unknown key gives back the caller's default.
    EXPECT_EQ(DataManager::GetInt("absent", -3), -3);
}

TEST_F(DataManagerTest, UnreadableRecordStartsANewOneWithOneLogLine) {
    // A complete first run has to come first: on a fresh start the clean-up would remove
    // "user_data", and the bad text would not be read.
    Data();
    Relaunch();
    PlayerPrefs::SetString("user_data", "not json");
    // Capturing starts after the first run, so the one error counted comes from loading the bad
    // text.
    engine::LogCapture log;
    Data();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    // The unreadable text is kept under a second key while a new record takes its place.
    EXPECT_EQ(PlayerPrefs::GetString("user_data.damaged"), "not json");
    ASSERT_TRUE(Data().userData);
    EXPECT_TRUE(Data().userData->inventory.empty());
    EXPECT_NE(PlayerPrefs::GetString("user_data"), "not json");
}

TEST_F(DataManagerTest, SkinLinesGoToTheInventoryAndRaiseTheChangeOnce) {
    Data();
    std::vector<ItemData> changes;
    const auto token = DataManager::OnItemDataModified.Subscribe([&](const ItemData& d) { changes.push_back(d); });

    engine::LogCapture log;
    Grant({DataResource(RES_type::ROPE_3, 1), DataResource(RES_type::PIN_7, 2), DataResource(RES_type::PIN_7, -5)});

    // The handler captures a local by reference and the event is static, so it must be removed
    // before the test returns.
    DataManager::OnItemDataModified.Unsubscribe(token);
    // One resource record for the whole grant (no event log in this scene).
    int records = 0;
    for (const auto& line : log.Lines()) records += line.text.find("resource record") != std::string::npos;
    EXPECT_EQ(records, 1);
    // One change per line: the two PIN_7 lines are not merged, and together they leave 2 - 5 = -3.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].itemType, ItemType::Rope);
    EXPECT_EQ(changes[0].itemID, 3);
    EXPECT_EQ(changes[0].quantity, 1);
    EXPECT_EQ(Data().GetItemData(ItemType::Pin, 7).quantity, -3); // inventory is not clamped
    // Saved at once.
    Relaunch();
    EXPECT_EQ(Data().GetItemData(ItemType::Rope, 3).quantity, 1);
    EXPECT_EQ(Data().GetItemData(ItemType::Rope, 4).quantity, 0);
}

// A booster line is booked twice, as a resource balance and as an inventory item, where the hammer
// has id 3. The booster getters must agree with both.
TEST_F(DataManagerTest, BoosterLinesRaiseTheBalanceAndTheInventory) {
    Data();
    Grant({DataResource(RES_type::BOOSTER_Hammer, 2), DataResource(RES_type::BOOSTER_Scissor, 1)});
    EXPECT_EQ(GameRes::GetRes(RES_type::BOOSTER_Hammer, 0), 2);
    EXPECT_EQ(Data().GetItemData(ItemType::Booster, 3).quantity, 2);
    EXPECT_EQ(Data().BoosterHammer(), 2);
    EXPECT_EQ(Data().BoosterScissor(), 1);
    EXPECT_EQ(Data().BoosterFreezeTime(), 0);
}

// An amount is applied to the stored balance and stopped at zero, and listeners get the stopped
// value: 30 - 50 is reported as 30 to 0, not as 30 to -20.
TEST_F(DataManagerTest, BalancesNeverGoBelowZeroAndEventsCarryClampedValues) {
    Data();
    PlayerPrefs::SetInt("game_res_gold_0", 30);
    std::vector<std::tuple<int, int, float>> gold;
    std::vector<std::tuple<int, int, float>> tickets;
    int refreshes = 0;
    const auto tg = DataManager::OnAddGold.Subscribe([&](int o, int n, float d) { gold.emplace_back(o, n, d); });
    const auto tt = DataManager::OnAddTicket.Subscribe([&](int o, int n, float d) { tickets.emplace_back(o, n, d); });
    const auto tr =
        IResourceTarget::OnItemChange.Subscribe([&](RES_type t, float) { refreshes += t == RES_type::GOLD; });

    Grant({DataResource(RES_type::GOLD, -50), DataResource(RES_type::Ticket, -5), DataResource(RES_type::CUP_PVP, -1),
           DataResource(RES_type::CRYSTAL, 4)});

    DataManager::OnAddGold.Unsubscribe(tg);
    DataManager::OnAddTicket.Unsubscribe(tt);
    IResourceTarget::OnItemChange.Unsubscribe(tr);
    EXPECT_EQ(DataManager::Gold(), 0);
    ASSERT_EQ(gold.size(), 1u);
    EXPECT_EQ(gold[0], std::make_tuple(30, 0, 0.f));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(DataManager::Ticket(), 0);
    ASSERT_EQ(tickets.size(), 1u);
    EXPECT_EQ(tickets[0], std::make_tuple(2, 0, 0.f)); // a new player holds 2 tickets
    EXPECT_EQ(DataManager::CUP_PVP(), 0);
    EXPECT_EQ(GameRes::GetRes(RES_type::CRYSTAL, 0), 4);
}

// The steps are 4 + 1 = 5, then 5 + 3 = 8, then 8 - 20 stopped at 0. The flag in the event is
// false for the grants and true for the direct call, which passes true.
TEST_F(DataManagerTest, HeartsHaveNoUpperCapAndClampAtZero) {
    Data();
    PlayerPrefs::SetInt("game_res_heart_0", 4);
    std::vector<std::tuple<int, int, bool>> hearts;
    const auto token = DataManager::OnAddHeart.Subscribe([&](int o, int n, bool a) { hearts.emplace_back(o, n, a); });

    Grant({DataResource(RES_type::Heart, 1)});
    Grant({DataResource(RES_type::Heart, 3)});
    Data().AddHeart(-20, "test", true);

    DataManager::OnAddHeart.Unsubscribe(token);
    ASSERT_EQ(hearts.size(), 3u);
    EXPECT_EQ(hearts[0], std::make_tuple(4, 5, false));
    EXPECT_EQ(hearts[1], std::make_tuple(5, 8, false)); // beyond the cap of 5
    EXPECT_EQ(hearts[2], std::make_tuple(8, 0, true));
    EXPECT_EQ(DataManager::Heart(), 0);
}

TEST_F(DataManagerTest, NewPlayerHoldsAFullSetOfHearts) {
    Data();
    EXPECT_EQ(DataManager::Heart(), HeartManager::MAX_HEART());
    EXPECT_EQ(DataManager::Heart(), 5);
}

// Durations and end times are in milliseconds; an hour is 60 * 60 * 1000. An end in the past is
// replaced by now plus the grant, while one still ahead is extended, so the two grants together
// end at kNow plus two hours.
TEST_F(DataManagerTest, UnlimitedHeartsExtendFromNowOrFromTheRunningEnd) {
    Data();
    constexpr std::int64_t kHour = 3'600'000;
    const int heartsBefore = DataManager::Heart();
    int heartEvents = 0;
    const auto token = DataManager::OnAddHeart.Subscribe([&](int, int, bool) { ++heartEvents; });

    HeartManager::infinityEndTime = 1000; // long past
    Grant({DataResource(RES_type::UnlimitedHeart, kHour)});
    EXPECT_EQ(HeartManager::InfinityEndTime(), kNow + kHour);

    const std::int64_t end = HeartManager::InfinityEndTime();
    Grant({DataResource(RES_type::UnlimitedHeart, kHour)});
    EXPECT_EQ(HeartManager::InfinityEndTime(), end + kHour);
    // The 64-bit end time goes into the prefs as text, together with the grant.
    EXPECT_EQ(PlayerPrefs::GetString("infinity_end_time"), std::to_string(end + kHour));

    DataManager::OnAddHeart.Unsubscribe(token);
    // Unlimited time is separate from the heart count: no heart event is raised and the balance
    // does not move.
    EXPECT_EQ(heartEvents, 0);
    EXPECT_EQ(DataManager::Heart(), heartsBefore);
}

TEST_F(DataManagerTest, EmptyGrantAndDestroyedManagerChangeNothing) {
    Data();
    int changes = 0;
    const auto token = DataManager::OnItemDataModified.Subscribe([&](const ItemData&) { ++changes; });
    Grant({});
    // Takes the manager down without building another, so the grant below has no listener. Gold()
    // is static and can still be read.
    Relaunch();
    Grant({DataResource(RES_type::ROPE_1, 1), DataResource(RES_type::GOLD, 10)});
    DataManager::OnItemDataModified.Unsubscribe(token);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(DataManager::Gold(), 0);
}

TEST_F(DataManagerTest, ItemInUseAndAvatar) {
    Data();
    // Choosing a rope sets this counter back to 0. The default of -1 in the check tells a stored 0
    // from a missing key.
    PlayerPrefs::SetInt("count_change_rope", 6);
    Data().SET_ID_ITEM_USING(ItemType::Rope, 4);
    EXPECT_EQ(PlayerPrefs::GetInt("count_change_rope", -1), 0);
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Rope, 0), 4);
    // A chosen avatar is kept in two places, the prefs key and the player record; the record's
    // copy is checked after the relaunch.
    Data().SET_ID_ITEM_USING(ItemType::Avatar, 9);
    EXPECT_EQ(PlayerPrefs::GetInt("ID_ITEM_USING_Avatar"), 9);
    Relaunch();
    EXPECT_EQ(Data().userData->avatarID, 9);
    // No pin was chosen, so the caller's default comes back.
    EXPECT_EQ(DataManager::GET_ID_ITEM_USING(ItemType::Pin, 2), 2);
}

// AddBooster sums the bought amounts per type in a static map, 2 + 1 = 3. What the player holds is
// a separate number, and this call leaves it at 0.
TEST_F(DataManagerTest, BoughtBoostersAreCountedWithoutTouchingTheInventory) {
    Data();
    Data().AddBooster(LogEvent::ReasonItem::purchase, "level", EBoosterType::FreezeTime, 2);
    Data().AddBooster(LogEvent::ReasonItem::purchase, "level", EBoosterType::FreezeTime, 1);
    EXPECT_EQ(DataManager::CountBuyBooster[EBoosterType::FreezeTime], 3);
    EXPECT_EQ(Data().BoosterFreezeTime(), 0);
}

// Going from level 1 to 7 moves the common counter by one, not by six. The same call also passes
// the level on to the user record in memory.
TEST_F(DataManagerTest, LevelWritesTheTrackAndTheCommonCounterAndTheUserRecord) {
    Data();
    const int common = GameRes::LevelCommon();
    DataManager::Level(7);
    EXPECT_EQ(DataManager::Level(), 7);
    EXPECT_EQ(GameRes::LevelCommon(), common + 1);
    EXPECT_EQ(Data().DataUserManager->dataUser->level, 7);
}
