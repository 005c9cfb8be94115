// The battle pass's manager: the seasonal event of the current pass lives in
// the preference store, so every manager (and the next launch) reads the same
// one; a pass runs for its duration while the gate allows, the next normal
// pass waits its rest days, a pass that starts in an open season is bound to
// it once, and the record survives the launch.

#include "meta/BattlePassManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/ConfigManager.h"
#include "core/Observer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/SpecialEventManager.h"
#include "core/SaveLoadUtil.h"
#include "meta/BattlePassTiers.h"
#include <nlohmann/json.hpp>
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;

TEST(BattlePassManagerTest, CurrentEventIsKeptInThePreferenceStore) {
    Sandbox sandbox;
    auto* manager = engine::GameObject::Create("BattlePassManager")->AddComponent<BattlePassManager>();
    EXPECT_EQ(manager->currentEvent(), SpecialEventType::None);

    manager->currentEvent(SpecialEventType::Noel);
    EXPECT_EQ(PlayerPrefs::GetInt("current_battle_pass_event", -1), 2);
    auto* other = engine::GameObject::Create("BattlePassManager")->AddComponent<BattlePassManager>();
    EXPECT_EQ(other->currentEvent(), SpecialEventType::Noel);

    PlayerPrefs::SetInt("current_battle_pass_event", 1);
    EXPECT_EQ(manager->currentEvent(), SpecialEventType::Halloween);
}

namespace {

// A launch with its own data folder, preference store and wall clock; the
// built-in pass runs seven days and the gate opens at level 5.
class BattlePassRunTest : public SandboxTest {
protected:
    static constexpr std::int64_t kDay = 86'400'000;
    static constexpr std::int64_t kWeekSeconds = 604'800;

    void SetUp() override {
        clock.Set(1'780'308'000'000); // 2026-06-01 10:00 UTC
        ConfigManager* config = ConfigManager::Instance();
        config->df_battlePass.timeActive = kWeekSeconds;
        config->specialEventConfig.eventHalloweenConfig.emplace();
        config->specialEventConfig.eventHalloweenConfig->active = 0;
        config->specialEventConfig.eventNoelConfig.emplace();
        config->specialEventConfig.eventNoelConfig->active = 0;
        ConfigManager::CF_LevelActiveBattlePass(5);
        PlayerPrefs::SetInt("game_res_lv_normal", 8);
    }
    void TearDown() override { engine::Object::DestroyImmediate(ConfigManager::Instance()->gameObject()); }

    BattlePassManager* NewManager() {
        return engine::GameObject::Create("BattlePassManager")->AddComponent<BattlePassManager>();
    }
};

TEST_F(BattlePassRunTest, APassRunsFromItsStartForItsDurationWhileTheGateAllows) {
    BattlePassManager* pass = NewManager();
    EXPECT_FALSE(pass->IsActiveBattlePass());
    EXPECT_TRUE(pass->CanActiveBattlePass()) << "never started";
    EXPECT_TRUE(pass->CanActiveBattlePassImmediate());

    int notices = 0;
    const engine::EventToken token = master::Observer::GetObservable(master::ObserverName::active_battlepass)
                                         .Subscribe([&](const master::ObserverValue&) { ++notices; });
    notices = 0;
    const std::int64_t start = clock.NowUnixMs();
    pass->ActiveBattlePass();
    EXPECT_EQ(pass->TimeActive(), start);
    EXPECT_EQ(BattlePassManager::lastTimeActiveBattlePass(), start);
    EXPECT_EQ(pass->currentEvent(), SpecialEventType::None);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(pass->IsActiveBattlePass());
    EXPECT_FALSE(pass->CanActiveBattlePassImmediate());

    // A second start while it runs changes nothing.
    clock.Advance(1000);
    pass->ActiveBattlePass();
    EXPECT_EQ(pass->TimeActive(), start);
    EXPECT_EQ(notices, 1);

    // The gate at 0 switches it off; so does a level below the gate.
    ConfigManager::CF_LevelActiveBattlePass(0);
    EXPECT_FALSE(pass->IsActiveBattlePass());
    ConfigManager::CF_LevelActiveBattlePass(9);
    EXPECT_FALSE(pass->IsActiveBattlePass());
    ConfigManager::CF_LevelActiveBattlePass(5);

    // It ends exactly at start + duration.
    clock.Set(start + kWeekSeconds * 1000 - 1);
    EXPECT_TRUE(pass->IsActiveBattlePass());
    clock.Set(start + kWeekSeconds * 1000);
    EXPECT_FALSE(pass->IsActiveBattlePass());
    master::Observer::GetObservable(master::ObserverName::active_battlepass).Unsubscribe(token);
}

TEST_F(BattlePassRunTest, TheNextNormalPassWaitsForThePassDaysAndTheRestDaysByCalendarDate) {
    BattlePassManager* pass = NewManager();
    // Started at 23:59 UTC: a full day counts at midnight.
    clock.Set(1'780'271'940'000); // 2026-05-31 23:59 UTC
    pass->ActiveBattlePass();
    for (const auto& [days, allowed] : std::vector<std::pair<int, bool>>{{7, false}, {9, false}, {10, true}}) {
        clock.Set(1'780'272'000'000 + (days - 1) * kDay); // midnight starting day `days` after the start date
        EXPECT_EQ(pass->CanActiveBattlePass(), allowed) << days << " days";
    }
    // Seasonal passes wait only for the running one to end.
    clock.Set(1'780'271'940'000 + kWeekSeconds * 1000);
    EXPECT_TRUE(pass->CanActiveBattlePassImmediate());
    EXPECT_FALSE(pass->CanActiveBattlePass());
}

TEST_F(BattlePassRunTest, AnOpenSeasonNotYetPlayedBindsThePassToItOnce) {
    ConfigManager* config = ConfigManager::Instance();
    auto& halloween = *config->specialEventConfig.eventHalloweenConfig;
    halloween.active = 1;
    halloween.ID = 31;
    halloween.startTime = clock.NowUnixMs() - kDay;
    halloween.endTime = clock.NowUnixMs() + kDay;
    halloween.timeActive = 3 * 86'400;
    BattlePassManager* pass = NewManager();
    pass->ActiveBattlePass();
    EXPECT_EQ(pass->currentEvent(), SpecialEventType::Halloween);
    EXPECT_TRUE(Vornic::SpecialEventManager::IsEventPlayed(31));
    // The seasonal pass runs for the season's duration.
    EXPECT_EQ(pass->GetDBBattlePass().TimeActive(), 3 * 86'400);
    EXPECT_EQ(config->GetDbBattlePass().TimeActive(), kWeekSeconds);

    // Closed and started again in the same season: the season was played.
    pass->CloseBattlePass();
    pass->ActiveBattlePass();
    EXPECT_EQ(pass->currentEvent(), SpecialEventType::None);
}

TEST_F(BattlePassRunTest, ProgressAndClosingAreSavedAndReadByTheNextLaunch) {
    BattlePassManager* pass = NewManager();
    pass->ActiveBattlePass();
    pass->AddProgress(15);
    EXPECT_EQ(BattlePassManager::LastProgress, 0);
    pass->AddProgress(10);
    EXPECT_EQ(BattlePassManager::LastProgress, 15);
    EXPECT_EQ(pass->Progress(), 25);

    BattlePassManager* next = NewManager();
    EXPECT_EQ(next->Progress(), 25);
    EXPECT_EQ(next->TimeActive(), pass->TimeActive());
    EXPECT_EQ(BattlePassManager::LastProgress, 25);

    // Closing empties the record but keeps the last start and the binding.
    const std::int64_t started = BattlePassManager::lastTimeActiveBattlePass();
    next->CloseBattlePass();
    EXPECT_EQ(next->Progress(), 0);
    EXPECT_EQ(next->TimeActive(), 0);
    EXPECT_EQ(BattlePassManager::lastTimeActiveBattlePass(), started);
    EXPECT_EQ(NewManager()->Progress(), 0);
}


// A pass of three tiers at 10, 25 and 45 points.
DB_BattlePass ThreeTiers() {
    DB_BattlePass pass;
    pass.timeActive = 604'800;
    pass.db_Gift.emplace();
    for (std::int16_t require : std::initializer_list<std::int16_t>{10, 25, 45}) {
        DB_GiftBattlePass tier;
        tier.require = require;
        tier.freeGifts.data = {DataResource(zentrik::sdk::RES_type::GOLD, 10)};
        tier.premiumGifts.data = {DataResource(zentrik::sdk::RES_type::Ticket, 1)};
        pass.db_Gift->push_back(tier);
    }
    return pass;
}

TEST_F(BattlePassRunTest, TheCurrentTierAndTheBarsFollowTheProgress) {
    const DB_BattlePass pass = ThreeTiers();
    struct Case {
        std::int32_t progress;
        int index;
        std::int32_t inTier, span;
        std::vector<float> rows; // the fill of each tier row
    };
    const std::vector<Case> cases = {
        {0, 0, 0, 10, {0.0f, 0.0f, 0.0f}},      // 0/10: tier 1, empty
        {10, 1, 0, 15, {1.0f, 0.0f, 0.0f}},     // exactly the first requirement: tier 0 full
        {30, 2, 5, 20, {1.0f, 1.0f, 0.25f}},    // in the last tier
        {45, 2, 20, 20, {1.0f, 1.0f, 1.0f}},    // every tier reached
        {70, 2, 45, 20, {1.0f, 1.0f, 1.0f}},    // beyond: above 100 %
    };
    for (const Case& c : cases) {
        const auto tier = battle_pass_tiers::Current(pass.Db_Gift(), c.progress);
        EXPECT_EQ(tier.index, c.index) << c.progress;
        EXPECT_EQ(tier.progress, c.inTier) << c.progress;
        EXPECT_EQ(tier.span, c.span) << c.progress;
        for (int k = 0; k < 3; ++k)
            EXPECT_FLOAT_EQ(battle_pass_tiers::RowFill(pass.Db_Gift(), k, c.progress), c.rows[static_cast<std::size_t>(k)])
                << c.progress << " row " << k;
    }
}

TEST_F(BattlePassRunTest, TheDotShowsWhileAReachedGiftWaits) {
    ConfigManager::Instance()->df_battlePass = ThreeTiers();
    BattlePassManager* pass = NewManager();
    pass->ActiveBattlePass();
    EXPECT_FALSE(pass->HasNoti()) << "nothing reached";
    pass->AddProgress(25);
    EXPECT_TRUE(pass->HasNoti());
    EXPECT_EQ(battle_pass_tiers::FirstClaimable(ConfigManager::Instance()->GetDbBattlePass().Db_Gift(), *pass), 0);
    pass->ClaimGift(EGiftBattlePass::Free, 0);
    pass->ClaimGift(EGiftBattlePass::Free, 1);
    EXPECT_FALSE(pass->HasNoti()) << "premium gifts wait only once premium is bought";
    pass->UnLockGift(EGiftBattlePass::Premium);
    EXPECT_TRUE(pass->HasNoti());
    pass->ClaimGift(EGiftBattlePass::Premium, 0);
    pass->ClaimGift(EGiftBattlePass::Premium, 1);
    EXPECT_FALSE(pass->HasNoti());
    EXPECT_EQ(battle_pass_tiers::FirstClaimable(ConfigManager::Instance()->GetDbBattlePass().Db_Gift(), *pass), -1);

    // Adding nothing still saves and moves the last progress up.
    pass->AddProgress(0);
    EXPECT_EQ(BattlePassManager::LastProgress, 25);
    // Everything survives the next launch.
    BattlePassManager* next = NewManager();
    EXPECT_TRUE(next->IsUnLockGift(EGiftBattlePass::Premium));
    EXPECT_TRUE(next->IsClaimGift(EGiftBattlePass::Premium, 1));
    EXPECT_FALSE(next->IsClaimGift(EGiftBattlePass::Premium, 2));
}

TEST_F(BattlePassRunTest, StoredPointsAtTheEndsOfTheirRangeStopThere) {
    struct Row {
        std::int32_t stored;
        std::int16_t points;
        std::int32_t want;
    };
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    for (const Row& r : {Row{kTop - 2, 5, kTop}, Row{kTop, 1, kTop}, Row{kBottom + 1, -5, kBottom}}) {
        SCOPED_TRACE(r.stored);
        // The saved record of a pass running since an hour ago.
        DataBattlePass saved;
        saved.timeActive = clock.NowUnixMs() - 3'600'000;
        saved.progress = r.stored;
        ASSERT_TRUE(master::SaveLoadUtil::SaveData(saved, "data_battlepass.bpas", false, master::TypeSave::Encryption));
        BattlePassManager* pass = NewManager();
        ASSERT_EQ(pass->Progress(), r.stored);
        pass->AddProgress(r.points);
        EXPECT_EQ(pass->Progress(), r.want);
        EXPECT_EQ(NewManager()->Progress(), r.want) << "saved as it stopped";
    }
}

TEST_F(BattlePassRunTest, UnreadableSavesStartFromNothing) {
    // A record that deciphers but is not a pass record: a new empty one.
    ASSERT_TRUE(master::SaveLoadUtil::SaveData(std::vector<int>{1, 2}, "data_battlepass.bpas", false,
                                               master::TypeSave::Encryption));
    BattlePassManager* pass = NewManager();
    EXPECT_EQ(pass->TimeActive(), 0);
    EXPECT_EQ(pass->Progress(), 0);
    // A start time that is not a whole number reads 0 (never started).
    for (const char* text : {"12abc", "", "x"}) {
        PlayerPrefs::SetString("last_time_active_battlepass", text);
        EXPECT_EQ(BattlePassManager::lastTimeActiveBattlePass(), 0) << text;
    }
    EXPECT_TRUE(pass->CanActiveBattlePass());
}

TEST_F(BattlePassRunTest, ARemotePassThatBreaksTheTierArithmeticIsRefused) {
    ConfigManager* config = ConfigManager::Instance();
    const std::string sound = nlohmann::ordered_json(ThreeTiers()).dump();
    config->SetBattlePassConfig(sound);
    ASSERT_EQ(config->GetDbBattlePass().Db_Gift().size(), 3u);
    const std::vector<std::pair<const char*, std::string>> refused = {
        {"one tier", R"({"db_Gift":[{"require":10}],"timeActive":100})"},
        {"not ascending", R"({"db_Gift":[{"require":10},{"require":10}],"timeActive":100})"},
        {"negative", R"({"db_Gift":[{"require":-5},{"require":10}],"timeActive":100})"},
        {"no duration", R"({"db_Gift":[{"require":10},{"require":20}],"timeActive":0})"},
        {"not JSON", "{oops"},
    };
    for (const auto& [what, text] : refused) {
        config->SetBattlePassConfig(text);
        EXPECT_EQ(config->GetDbBattlePass().Db_Gift().size(), 3u) << what;
        EXPECT_EQ(config->GetDbBattlePass().Db_Gift()[2].require, 45) << what;
    }
    // The kept pass is also the one the next launch reads.
    engine::Object::DestroyImmediate(config->gameObject());
    EXPECT_EQ(ConfigManager::Instance()->GetDbBattlePass().Db_Gift().size(), 3u);
}

TEST_F(BattlePassRunTest, TheBuiltInPassHasGiftBoxesWhereThePromotionsAre) {
    const DB_BattlePass& pass = ConfigManager::Instance()->df_battlePass; // loaded from the game's data
    const auto& tiers = pass.Db_Gift();
    ASSERT_GE(tiers.size(), 21u);
    EXPECT_EQ(pass.TimeActive(), 7 * 86'400);
    EXPECT_FALSE(pass.GiftBonusBank().empty());
    for (std::size_t i = 14; i <= 20; ++i) EXPECT_GT(tiers[i].freeGifts.data.size(), 1u) << i;
    EXPECT_GT(tiers.back().freeGifts.data.size(), 1u);
    EXPECT_EQ(tiers[0].freeGifts.data.size(), 1u);
}

} // namespace
