// The pack components: the pacing counters and the booster-pack pick, the
// 24-hour remove-ads restore, the seasons, the level-pack chain, the add-time
// bonus and the weekend window.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/Observer.h"
#include "core/SaveLoadUtil.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shop/ComIAP_ControlPack.h"
#include "shop/ComIAP_AddTimeLevelPack.h"
#include "shop/ComIAP_LevelPack.h"
#include "shop/ComIAP_PackWeekend.h"
#include "shop/ComIAP_RemoveAds24h.h"
#include "shop/ComIAP_SeasonPack.h"
#include "tests/support/NullPacks.h"
#include "tests/support/Sandbox.h"

using master::PackType;
using namespace Vornic;

namespace {

constexpr std::int64_t kHourMs = 3'600'000;
// Monday 2026-06-01 10:00 UTC.
constexpr std::int64_t kMonday = 1'780'308'000'000;

// A scheduler whose live packs are the test's, noting the offers asked of it.
class LivePacks : public NullPacks {
    // Replaces the real scheduler for the pack components. A test sets which packs are live, and
    // the components' requests are only written down, so nothing is shown or activated in earnest.
    COMPONENT(, LivePacks)
public:
    using NullPacks::ActivePack;
    using NullPacks::IsActive;
    std::vector<PackType> live;
    std::vector<PackType> activated;
    std::vector<std::string> offers;
    bool IsActive(PackType type) override { return std::find(live.begin(), live.end(), type) != live.end(); }
    void ActivePack(PackType type) override { activated.push_back(type); }
    void ShowPopupPromo(PackType type, const std::string& where, bool isWait) override {
        // Joins the request into one text that is easy to compare: pack, place and, if set, the
        // waiting flag, as in "NoelPack1 open_game wait".
        offers.push_back(std::string(engine::EnumName(type)) + " " + where + (isWait ? " wait" : ""));
    }
};

class PackComponentsTest : public SandboxTest {
protected:
    void SetUp() override {
        // The time is fixed before any component exists, so that windows opened during Initialized
        // start at a known moment.
        clock.Set(kMonday);
        packs = engine::GameObject::Create("Packs")->AddComponent<LivePacks>();
    }
    LivePacks* packs = nullptr;
};

// A step never passes a multiple of the frequency, so no due moment is skipped. The rows agree
// with the smaller of count + value and count - remainder + frequency: 15 + 5 by 17 stops at 17,
// while 17 + 5 gives 22 because the next multiple is 34.
TEST_F(PackComponentsTest, CountersStepToTheNextMultipleOfTheFrequency) {
    struct Case {
        std::int32_t count, value, frequency, advanced;
        bool due;
    };
    // F = 0 takes the whole count as the remainder, F = -1 none.
    const Case cases[] = {{15, 5, 17, 17, false}, {17, 5, 17, 22, true}, {0, 3, 17, 3, true},
                          {15, 5, 0, 0, false},   {0, 5, 0, 0, true},    {15, 5, -1, 14, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(ComIAP_ControlPack::Advance(c.count, c.value, c.frequency), c.advanced)
            << c.count << " + " << c.value << " by " << c.frequency;
        // Whether a pack is due is judged on the count before the step, not on the advanced one.
        EXPECT_EQ(ComIAP_ControlPack::Remainder(c.count, c.frequency) == 0, c.due) << c.count << " by " << c.frequency;
    }
    ComIAP_ControlPack control;
    control.Initialized(packs);
    // Also makes SpecialPack the current pack: the counting, checking and resetting calls that
    // follow name no pack.
    control.setShowPack(PackType::SpecialPack, 15);
    control.CountShowPack(5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("count_show_pack_SpecialPack"), 17) << "default frequency 17";
    EXPECT_TRUE(control.CheckShowPack());
    control.ResetCountShowPack();
    EXPECT_EQ(control.getNumOfShowPack(PackType::SpecialPack), 0);
    control.CountShowPackBooster(20, PackType::HammerPack);
    // Boosters have a frequency of their own: 20 added to 0 stops at 13, the first multiple.
    EXPECT_EQ(control.getNumOfShowPack(PackType::HammerPack), 13);
    // The ads list is matched as text: level 1 is found in "11,".
    DataManager::Level(1);
    EXPECT_TRUE(control.CheckShowPackAds());
    DataManager::Level(2);
    EXPECT_FALSE(control.CheckShowPackAds());
}

TEST_F(PackComponentsTest, TheBoosterPackPickRotatesEveryThirtyMinutes) {
    ComIAP_ControlPack control;
    control.Initialized(packs);
    // Asking is not a plain read, since it may choose a new pick and store the time. With no live
    // pack it does neither, and the time stays 0.
    EXPECT_FALSE(control.IsActivePackBooster(PackType::ScissorPack)) << "no booster pack is live";
    EXPECT_EQ(ComIAP_ControlPack::lastTimeActivePackBooster(), 0);

    packs->live = {PackType::ScissorPack, PackType::FreezeTimePack, PackType::HammerPack, PackType::ShufflePack};
    // This call makes the first pick and starts its thirty minutes. The order of the live list
    // matters, because the first entry that differs from the stored pick wins.
    EXPECT_TRUE(control.IsActivePackBooster(PackType::FreezeTimePack)) << "the first other than the stored Scissor";
    EXPECT_FALSE(control.IsActivePackBooster(PackType::ScissorPack));
    clock.Set(kMonday + 1'799'999);
    EXPECT_TRUE(control.IsActivePackBooster(PackType::FreezeTimePack)) << "not due yet";
    // Exactly 1,800,000 ms after the pick it is due, one millisecond after the check above. The
    // stored pick is now FreezeTimePack, so the first different entry is ScissorPack again.
    clock.Set(kMonday + 1'800'000);
    EXPECT_TRUE(control.IsActivePackBooster(PackType::ScissorPack));
    EXPECT_EQ(ComIAP_ControlPack::lastTimeActivePackBooster(), kMonday + 1'800'000);
    // A pick that is no longer live is replaced at once.
    packs->live = {PackType::HammerPack};
    // The clock has not moved since the last pick, so only the missing ScissorPack can have caused
    // the change.
    EXPECT_TRUE(control.IsActivePackBooster(PackType::HammerPack));
}

TEST_F(PackComponentsTest, BoostersRunOutActivateTheirPacksFromTheirUnlockLevels) {
    DataManager* data = DataManager::Instance();
    for (int id = 0; id < 4; ++id) {
        ItemData line = data->GetItemData(ItemType::Booster, id);
        // Booster 1 is the only one still in stock, which is why FreezeTimePack is absent from the
        // packs activated below.
        line.quantity = id == 1 ? 2 : 0;
        data->ModifyItemData(line);
    }
    // High enough to be past the unlock level of each pack expected below, leaving the stock as
    // the only thing that decides.
    DataManager::Level(200);
    ComIAP_ControlPack control;
    control.Initialized(packs);
    control.ActiveBoosterPack();
    EXPECT_EQ(packs->activated, (std::vector<PackType>{PackType::ScissorPack, PackType::HammerPack, PackType::ShufflePack}));
}

TEST_F(PackComponentsTest, ATwentyFourHourRemovalIsRestoredOnlyWithinItsDay) {
    struct Case {
        std::int64_t boughtAgo;
        bool restored;
    };
    // A purchase 23 hours old is inside its day and one 25 hours old is not. The negative age puts
    // the purchase an hour in the future, as after the clock was set back, and is not restored
    // either.
    for (const Case c : {Case{23 * kHourMs, true}, Case{25 * kHourMs, false}, Case{-kHourMs, false}}) {
        // A removal restored for an earlier case must not leak into the next, where isRemoveAds
        // would then answer true for the wrong reason.
        engine::PlayerPrefs::DeleteAll();
        DataPackRemoveAds24h stored{kMonday - c.boughtAgo};
        master::SaveLoadUtil::SaveData(stored, ComIAP_RemoveAds24h::FILE_DATA, true, master::TypeSave::Encryption);
        ComIAP_RemoveAds24h removeAds;
        // Reading the record, checking its age and restoring the removal all happen in this call,
        // so the record has to be saved before it.
        removeAds.Initialized(packs);
        EXPECT_EQ(zentrik::sdk::AdsHelper::isRemoveAds(0), c.restored) << c.boughtAgo;
        // A restored purchase is used up: its time is set to 0 in memory and on file. One that is
        // not restored keeps its time.
        EXPECT_EQ(removeAds.data.time_purchase, c.restored ? 0 : stored.time_purchase);
        EXPECT_EQ(removeAds.IsActive(), !c.restored);
        auto onFile = master::SaveLoadUtil::LoadExistingData<DataPackRemoveAds24h>(
            ComIAP_RemoveAds24h::FILE_DATA, true, master::TypeSave::Encryption);
        ASSERT_TRUE(onFile);
        EXPECT_EQ(onFile->time_purchase, removeAds.data.time_purchase);
    }
}

class SeasonPacksTest : public PackComponentsTest {
protected:
    // The Noel season from `start` for a week, from level 12, a 48-hour window.
    void NoelSeason(std::int64_t start, int levelActive = 12) {
        // Setting the configuration also reaches components that are already initialized, which is
        // how a test changes the season under a living one.
        ConfigManager::Instance()->SetPackConfig(
            R"({"packNoelConfig": {"levelActive": )" + std::to_string(levelActive) + R"(, "startTime": )" +
            std::to_string(start) + R"(, "endTime": )" + std::to_string(start + 7 * 24 * kHourMs) +
            R"(, "timeActive": 48}})");
    }
    void NoelSwitch(int active) {
        ConfigManager::Instance()->SetSpeicalEventConfig(R"({"eventNoelConfig": {"active": )" +
                                                         std::to_string(active) + R"(, "ID": 3}})");
    }
};

TEST_F(SeasonPacksTest, AWindowOpensOncePerSeasonAndANewSeasonResetsTheRecord) {
    DataManager::Level(12);
    NoelSwitch(1);
    NoelSeason(kMonday - kHourMs);
    ComIAP_NoelPack noel;
    noel.Initialized(packs);
    // The window opens when the game first sees the season, not when the season starts: the season
    // began an hour ago, but the start time is now. The record's id is the season's own start and
    // tells one season from another.
    EXPECT_EQ(noel.StartTime(), kMonday);
    EXPECT_EQ(noel.Record().id, kMonday - kHourMs);
    EXPECT_FALSE(noel.HasNewPackNoel()) << "a fresh record";
    noel.AddPurchase(PackType::NoelPack1);
    noel.ViewPack(PackType::NoelPack2);
    EXPECT_FALSE(noel.HasNewPackNoel()) << "bought, or viewed";

    clock.Set(kMonday + 48 * kHourMs);
    EXPECT_TRUE(noel.IsPackActive()) << "the window's end millisecond is inside";
    NoelSeason(kMonday - kHourMs); // the same season again
    // On the record, IsActivePack answers whether the pack was bought: it is true after
    // AddPurchase and false once a new season has reset the record.
    EXPECT_TRUE(noel.Record().IsActivePack(PackType::NoelPack1)) << "the same season keeps its purchases";
    clock.Set(kMonday + 48 * kHourMs + 1);
    EXPECT_FALSE(noel.IsPackActive());

    // The new season started at hour 40 and lasts a week, so the present moment, just past hour
    // 48, lies inside it. A second window opens at once, from the present time.
    NoelSeason(kMonday + 40 * kHourMs); // next year's season
    EXPECT_EQ(noel.StartTime(), kMonday + 48 * kHourMs + 1);
    EXPECT_FALSE(noel.Record().IsActivePack(PackType::NoelPack1)) << "a new season forgets the purchases";

    // A record from an earlier run is read back.
    ComIAP_NoelPack again;
    again.Initialized(packs);
    EXPECT_EQ(again.Record().id, kMonday + 40 * kHourMs);
}

TEST_F(SeasonPacksTest, NoelOffersItsPacksInOrderFromItsLevelWhileSwitchedOn) {
    NoelSwitch(1);
    NoelSeason(kMonday - kHourMs, 10);
    // The level is set before Initialized because the season is opened there, and only if the
    // level is high enough.
    DataManager::Level(10);
    ComIAP_NoelPack noel;
    noel.Initialized(packs);
    EXPECT_EQ(noel.StartTime(), kMonday) << "the season opened at level 10";
    EXPECT_FALSE(noel.IsPackActive()) << "but Noel's window needs level 11";
    DataManager::Level(11);
    EXPECT_TRUE(noel.IsPackActive());
    // Three levels apply one after another: the season opens at 10 from its settings, the window
    // counts as active from 11, and the level check for showing passes from 12.
    EXPECT_FALSE(noel.CheckLevelShow());
    DataManager::Level(12);
    EXPECT_TRUE(noel.CheckLevelShow());

    noel.ShowPackActive("open_game", true);
    noel.AddPurchase(PackType::NoelPack1);
    noel.ShowPackActive("main", false);
    noel.AddPurchase(PackType::NoelPack2);
    // Both packs are bought by now, so this third call asks for nothing and the list below holds
    // two offers.
    noel.ShowPackActive("main", false);
    EXPECT_EQ(packs->offers, (std::vector<std::string>{"NoelPack1 open_game wait", "NoelPack2 main"}));
    EXPECT_FALSE(noel.IsPurchaseAvailable());

    NoelSwitch(0);
    EXPECT_FALSE(noel.IsPackActive()) << "switched off";
    // The count is due at multiples of 15, zero included, and 16 is not. The event is switched off
    // here, so this check does not depend on the switch.
    for (int count : {0, 15, 30}) {
        ComIAP_NoelPack::CountShowPackNoel(count);
        EXPECT_TRUE(noel.CheckShowPack()) << count;
    }
    ComIAP_NoelPack::CountShowPackNoel(16);
    EXPECT_FALSE(noel.CheckShowPack());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cout_show_pack_noel"), 16);
}

TEST_F(SeasonPacksTest, UnsafeSeasonSettingsOpenNoWindow) {
    // Level and switch are both favourable, so that only the settings themselves can keep the
    // window shut.
    DataManager::Level(50);
    NoelSwitch(1);
    // A season ending before it starts, a level of 0, negative hours.
    for (const char* settings :
         {R"({"packNoelConfig": {"levelActive": 12, "startTime": 1780308000000, "endTime": 1780300000000, "timeActive": 48}})",
          R"({"packNoelConfig": {"levelActive": 0, "startTime": 1780300000000, "endTime": 1790000000000, "timeActive": 48}})"}) {
        ConfigManager::Instance()->SetPackConfig(settings);
        ComIAP_NoelPack noel;
        noel.Initialized(packs);
        EXPECT_EQ(noel.StartTime(), 0) << settings;
        EXPECT_FALSE(noel.IsPackActive()) << settings;
    }
    ConfigManager::Instance()->SetPackConfig(
        R"({"packNoelConfig": {"levelActive": 12, "startTime": 1780300000000, "endTime": 1790000000000, "timeActive": -5}})");
    ComIAP_NoelPack noel;
    noel.Initialized(packs);
    // Negative hours are treated differently from the two cases above: the season is valid and its
    // start is recorded, but the window would end five hours before it began and is never active.
    EXPECT_EQ(noel.StartTime(), kMonday);
    EXPECT_FALSE(noel.IsPackActive());
}

class LevelPacksTest : public PackComponentsTest {
protected:
    void SetUp() override {
        // The base sets the clock and creates the scheduler, both of which must exist before the
        // level packs are initialized with it.
        PackComponentsTest::SetUp();
        // Types 30, 31 and 32 are LevelPack1 to LevelPack3, each running for 24 hours from its
        // unlock level on. levelShowPack lists the levels at which the chain is looked at; 15,
        // used below, is not among them.
        ConfigManager::Instance()->SetPackConfig(
            R"({"packLevelConfig": {"data": [{"packType": 30, "timeActive": 24, "levelUnlock": 10},
                {"packType": 31, "timeActive": 24, "levelUnlock": 20}, {"packType": 32, "timeActive": 24, "levelUnlock": 30}],
                "levelShowPack": [10, 20, 30, 31]}})");
        levels.Initialized(packs);
    }
    ComIAP_LevelPack levels;
};

TEST_F(LevelPacksTest, TheChainStartsOnePackAtATimeAndPacksComingDueWait) {
    int notices = 0;
    engine::EventToken token = master::Observer::GetObservable(master::ObserverName::state_pack_level)
                                   .Subscribe([&notices](const master::ObserverValue&) { ++notices; });
    // Starts the count afresh after subscribing, so a notice delivered by the subscription itself
    // does not count.
    notices = 0;
    PackType shown{};
    EXPECT_FALSE(levels.IsShowPack(15, shown)) << "an unlisted level";
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(levels.GetData().data.empty());

    EXPECT_TRUE(levels.IsShowPack(10, shown));
    EXPECT_EQ(shown, PackType::LevelPack1);
    EXPECT_EQ(notices, 1);
    clock.Set(kMonday + kHourMs);
    EXPECT_FALSE(levels.IsShowPack(20, shown)) << "the first runs: the second waits";
    ASSERT_NE(levels.GetData(PackType::LevelPack2), nullptr);
    // The second pack is put on record although it does not start, so that its turn is not
    // forgotten.
    EXPECT_TRUE(levels.GetData(PackType::LevelPack2)->isWait);

    // The first pack's 24 hours are over by hour 25. Level 30 would unlock the third pack as well,
    // but just one starts per call, and the third is not even recorded yet.
    clock.Set(kMonday + 25 * kHourMs);
    EXPECT_TRUE(levels.IsShowPack(30, shown));
    EXPECT_EQ(shown, PackType::LevelPack2) << "the waiting one starts, not the third";
    EXPECT_EQ(levels.GetData(PackType::LevelPack3), nullptr);
    EXPECT_EQ(levels.GetData().currentPack(kMonday + 25 * kHourMs)->packType, PackType::LevelPack2);

    // A listed level whose unlocked packs are all recorded starts nothing.
    levels.AddPurchase(PackType::LevelPack2);
    EXPECT_FALSE(levels.GetData(PackType::LevelPack2)->IsActive(kMonday + 25 * kHourMs)) << "bought";
    notices = 0;
    EXPECT_FALSE(levels.IsShowPack(20, shown));
    // A listed level sends a notice even when nothing starts, unlike the unlisted level 15 above,
    // which sent none.
    EXPECT_EQ(notices, 1);

    // The record is kept across runs.
    ComIAP_LevelPack again;
    again.Initialized(packs);
    EXPECT_EQ(again.GetData().data.size(), 2u);
    EXPECT_EQ(again.GetData(PackType::LevelPack2)->purchase, 1);
    // The handler refers to a local counter, so it must be removed before the test returns and
    // that counter is gone.
    master::Observer::getReactiveProperty(master::ObserverName::state_pack_level).Unsubscribe(token);
}

TEST_F(PackComponentsTest, TheAddTimeBonusLastsUpToItsEndMillisecond) {
    ComIAP_AddTimeLevelPack addTime;
    addTime.Initialized(packs);
    std::int32_t seconds = 0;
    EXPECT_FALSE(addTime.HasBonusTime(seconds));
    addTime.SetTimeEnd();
    // The bonus lasts 1,800,000 ms, which is thirty minutes from now. That is separate from the 30
    // reported below, the seconds a level gains while the bonus runs.
    EXPECT_EQ(addTime.GetTimeEnd(), kMonday + 1'800'000);
    clock.Set(kMonday + 1'800'000);
    EXPECT_TRUE(addTime.HasBonusTime(seconds));
    EXPECT_EQ(seconds, 30);
    clock.Set(kMonday + 1'800'001);
    EXPECT_FALSE(addTime.HasBonusTime(seconds));
    // The end is stored as text, so its content may not be a number. Reading it then has to give
    // 0, the same as no bonus, rather than fail.
    engine::PlayerPrefs::SetString("time_end_bonus_time_level", "soon");
    EXPECT_EQ(addTime.GetTimeEnd(), 0) << "an unreadable end is none";
}

TEST_F(PackComponentsTest, TheWeekendWindowRunsFromSaturdayForTwoDaysWithOnePurchase) {
    ComIAP_PackWeekend weekend;
    weekend.Initialized(packs);
    packs->live = {PackType::WeekendPack};
    EXPECT_FALSE(weekend.IsPackActive()) << "a fresh record";
    // Monday 10:00: the window began on Saturday 00:00 and ends Monday 00:00.
    weekend.ActivePack();
    const std::int64_t saturday = kMonday - 2 * 24 * kHourMs - 10 * kHourMs;
    EXPECT_EQ(weekend.TimeStart(), saturday);
    EXPECT_FALSE(weekend.IsPackActive());
    // Two days are 172,800,000 ms. The clock is set back to exactly that end, which still belongs
    // to the window.
    clock.Set(saturday + 172'800'000);
    EXPECT_TRUE(weekend.IsPackActive());
    packs->live.clear();
    EXPECT_FALSE(weekend.IsPackActive()) << "the pack itself must be live";
    packs->live = {PackType::WeekendPack};
    EXPECT_FALSE(weekend.IsPurchase());
    weekend.AddPurchase();
    // A second purchase in the same weekend is appended rather than merged, so the same Saturday
    // appears twice in the record.
    weekend.AddPurchase();
    EXPECT_TRUE(weekend.IsPurchase());
    EXPECT_EQ(weekend.Data().timeEventPurchase, (std::vector<std::int64_t>{saturday, saturday}));
    ComIAP_PackWeekend again;
    again.Initialized(packs);
    EXPECT_TRUE(again.IsPurchase());
    // A Saturday is its own window's first day.
    clock.Set(saturday + 7 * 24 * kHourMs + 5);
    again.ActivePack();
    EXPECT_EQ(again.TimeStart(), saturday + 7 * 24 * kHourMs);
    // Purchases are stored by the Saturday of their window, so last week's entries do not count
    // for the new one and the pack can be bought again.
    EXPECT_FALSE(again.IsPurchase());
}

} // namespace
