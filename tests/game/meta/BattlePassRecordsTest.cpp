/*
 * Checks the battle pass's two stored records, the player's saved state and the definition of the
 * pass, by their exact JSON text. The sandboxed tests fill a record or parse one, write it
 * enciphered through SaveLoadUtil, load it again and expect the same text. The last test works in
 * memory alone: it applies claims and unlocks to one record in sequence and compares the dataGift
 * text after each step, so those steps build on one another.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/device/Application.h"
#include "meta/DB_BattlePass.h"
#include "meta/DataBattlePass.h"
#include "tests/support/Sandbox.h"

using master::SaveFiles;
using master::SaveLoadUtil;
using master::TypeSave;
using zentrik::sdk::RES_type;

namespace {

// An ordered_json keeps members in the order they were written, so comparing the dumped text
// checks the member order as well as the values. A plain json would sort the names.
std::string Json(const auto& record) { return nlohmann::ordered_json(record).dump(); }

class BattlePassRecordsTest : public SandboxTest {};

TEST_F(BattlePassRecordsTest, TheSaveRecordWritesItsFieldsThenProgressAndTimeActive) {
    // The unset gift list is written as null, not as an empty array. Progress and TimeActive come
    // last and repeat the two lower-case fields.
    EXPECT_EQ(Json(DataBattlePass{}),
              R"({"timeActive":0,"progress":0,"dataGift":null,"isClaimBonusBank":false,"isShowPremium1":false,)"
              R"("isShowPremium2":false,"Progress":0,"TimeActive":0})");

    DataBattlePass record;
    record.timeActive = 1767225600000;
    record.progress = 42;
    DataGiftBattlePass premium;
    premium.type = EGiftBattlePass::Premium;
    premium.isUnlock = true;
    DataGiftBattlePass free;
    free.stateClaim.emplace();
    // The pair takes Value first and Key second, so this marks tier 3 as claimed (Value 1, Key 3).
    // Swapping the numbers would compile and claim tier 1 instead.
    free.stateClaim->push_back({1, 3});
    record.dataGift = {{free, premium}};
    record.isShowPremium2 = true;
    EXPECT_EQ(Json(record),
              R"({"timeActive":1767225600000,"progress":42,"dataGift":[)"
              R"({"type":0,"isUnlock":false,"stateClaim":[{"Value":1,"Key":3}]},)"
              R"({"type":1,"isUnlock":true,"stateClaim":null}],)"
              R"("isClaimBonusBank":false,"isShowPremium1":false,"isShowPremium2":true,)"
              R"("Progress":42,"TimeActive":1767225600000})");

    // Read back from its file, it writes the same text again.
    ASSERT_TRUE(SaveLoadUtil::SaveData(record, SaveFiles::kBattlePass, false, TypeSave::Encryption));
    // The loaded record arrives through a pointer, so the null check has to be fatal: the lines
    // below dereference it.
    const auto loaded = SaveLoadUtil::LoadData<DataBattlePass>(SaveFiles::kBattlePass, false, TypeSave::Encryption);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Json(*loaded), Json(record));
    // The premium entry was saved with a null claim list, which must come back as absent rather
    // than as an empty list.
    EXPECT_FALSE(loaded->dataGift->at(1).stateClaim.has_value());

    // The read-only copies are ignored when reading.
    const auto parsed = nlohmann::ordered_json::parse(R"({"progress":5,"Progress":99,"TimeActive":7})")
                            .get<DataBattlePass>();
    // Progress() answers 5 from "progress", not 99 from "Progress". "timeActive" is absent from
    // the text, so TimeActive() stays at its default 0 although "TimeActive" says 7.
    EXPECT_EQ(parsed.Progress(), 5);
    EXPECT_EQ(parsed.TimeActive(), 0);
}

TEST_F(BattlePassRecordsTest, TheDefinitionReadsFromItsDocumentAndKeepsItsFile) {
    const DB_BattlePass empty;
    // Both lists of a default definition are absent and written as null, yet their accessors
    // answer with an empty list, so callers can loop without checking first.
    EXPECT_EQ(Json(empty), R"({"db_Gift":null,"timeActive":0,"gift_bonus_bank":null})");
    EXPECT_TRUE(empty.Db_Gift().empty());
    EXPECT_TRUE(empty.GiftBonusBank().empty());

    const std::string document =
        R"({"db_Gift":[{"require":10,"freeGifts":{"name":"f1","data":[{"resType":0,"amount":50}]},)"
        R"("premiumGifts":{"name":"p1","data":[{"resType":2,"amount":1},{"resType":3,"amount":2}]}},)"
        R"({"require":25,"freeGifts":{"data":[]},"premiumGifts":{"data":[]}}],)"
        R"("timeActive":604800,"gift_bonus_bank":[{"description":"bank","resType":1,"amount":5,"_idIcon":3}]})";
    const auto pass = nlohmann::ordered_json::parse(document).get<DB_BattlePass>();
    ASSERT_EQ(pass.Db_Gift().size(), 2u);
    EXPECT_EQ(pass.TimeActive(), 604800);
    const DB_GiftBattlePass& first = pass.Db_Gift()[0];
    EXPECT_EQ(first.Require(), 10);
    EXPECT_EQ(first.GetGroupGift(EGiftBattlePass::Free).data[0].amount, 50);
    EXPECT_EQ(first.GetGroupGift(EGiftBattlePass::Premium).data[1].resType, RES_type::Ticket);
    // A track value of 2 is neither Free nor Premium and falls back to the free group. Comparing
    // addresses shows that the accessor returns the member itself, not a copy with equal contents.
    EXPECT_EQ(&first.GetGroupGift(static_cast<EGiftBattlePass>(2)), &first.FreeGifts());
    EXPECT_EQ(pass.GiftBonusBank()[0].description, "bank");
    EXPECT_EQ(pass.GiftBonusBank()[0]._idIcon, 3);

    // A seasonal copy changes its duration only.
    DB_BattlePass seasonal(pass);
    // The copy gets one day (86400 seconds) while the source keeps its seven (604800), so a
    // seasonal duration does not leak into the normal pass.
    seasonal.TimeActive(86400);
    EXPECT_EQ(pass.TimeActive(), 604800);
    EXPECT_EQ(seasonal.Db_Gift().size(), 2u);

    ASSERT_TRUE(SaveLoadUtil::SaveData(pass, SaveFiles::kBattlePassConfig, false, TypeSave::Encryption));
    const auto stored = SaveLoadUtil::LoadData<DB_BattlePass>(SaveFiles::kBattlePassConfig, false,
                                                              TypeSave::Encryption);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Json(*stored), Json(pass));
    // The document gave no _idBg for this gift, so it is written out with its default 0.
    EXPECT_EQ(Json(stored->GiftBonusBank()[0]),
              R"({"description":"bank","resType":1,"amount":5,"_idIcon":3,"_idBg":0})");
}

} // namespace

namespace {

// Record operations, one step after another on one record, with what every
// query answers after the step.
TEST(BattlePassRecordOperationsTest, ClaimsAndUnlocksKeepOneEntryPerTrackAndOnePairPerTier) {
    using G = EGiftBattlePass;
    DataBattlePass record;
    // A new record answers false everywhere, for both tracks and any tier.
    for (G track : {G::Free, G::Premium}) {
        EXPECT_FALSE(record.IsUnLockGift(track));
        for (std::int16_t tier : std::initializer_list<std::int16_t>{0, 3, 24}) EXPECT_FALSE(record.IsClaimGift(track, tier));
    }
    // Each step changes the record left by the step before, so reordering or removing one changes
    // the text expected from those that follow.
    struct Step {
        const char* what;
        std::function<void(DataBattlePass&)> apply;
        std::string json; // the dataGift member afterwards
    };
    // Entries stand in the order their tracks were first touched, not in track order: premium
    // (type 1) is claimed first and stays ahead of free (type 0).
    const std::vector<Step> steps = {
        {"a premium claim before the unlock makes a locked entry", [](DataBattlePass& r) { r.ClaimGift(G::Premium, 2); },
         R"([{"type":1,"isUnlock":false,"stateClaim":[{"Value":1,"Key":2}]}])"},
        {"the unlock flips that same entry", [](DataBattlePass& r) { r.UnLockGift(G::Premium); },
         R"([{"type":1,"isUnlock":true,"stateClaim":[{"Value":1,"Key":2}]}])"},
        {"claiming the same tier twice keeps one pair",
         [](DataBattlePass& r) {
             r.ClaimGift(G::Premium, 2);
             r.ClaimGift(G::Premium, 2);
         },
         R"([{"type":1,"isUnlock":true,"stateClaim":[{"Value":1,"Key":2}]}])"},
        {"the free track gets its own entry", [](DataBattlePass& r) { r.ClaimGift(G::Free, 0); },
         R"([{"type":1,"isUnlock":true,"stateClaim":[{"Value":1,"Key":2}]},)"
         R"({"type":0,"isUnlock":false,"stateClaim":[{"Value":1,"Key":0}]}])"},
    };
    for (const Step& step : steps) {
        step.apply(record);
        EXPECT_EQ(nlohmann::ordered_json(record)["dataGift"].dump(), step.json) << step.what;
    }
    EXPECT_TRUE(record.IsClaimGift(G::Premium, 2));
    EXPECT_FALSE(record.IsClaimGift(G::Premium, 0));
    EXPECT_TRUE(record.IsClaimGift(G::Free, 0));
    EXPECT_FALSE(record.IsUnLockGift(G::Free));

    // Unlocking premium on a new record: an entry with no claim list; a
    // later claim adds the list.
    DataBattlePass fresh;
    fresh.UnLockGift(G::Premium);
    // Unlocking alone creates the entry but no claim list; the claim of tier 5 below has to create
    // the list before it can add its pair.
    EXPECT_EQ(nlohmann::ordered_json(fresh)["dataGift"].dump(), R"([{"type":1,"isUnlock":true,"stateClaim":null}])");
    fresh.ClaimGift(G::Premium, 5);
    EXPECT_TRUE(fresh.IsClaimGift(G::Premium, 5));

    // A pair whose value is 0 reads as not claimed.
    fresh.dataGift->at(0).stateClaim->at(0).Value = 0;
    EXPECT_FALSE(fresh.IsClaimGift(G::Premium, 5));

    // Progress adds 16-bit points; the promotion flags only ever set.
    fresh.AddProgress(30);
    // Negative points subtract: 0 + 30 - 5 = 25.
    fresh.AddProgress(-5);
    EXPECT_EQ(fresh.Progress(), 25);
    // State 0 sets the first flag, while 1 and 7 both set the second. The separate record below
    // passes 3 alone, to show that the second flag does not set the first.
    for (std::uint8_t state : std::initializer_list<std::uint8_t>{0, 1, 7}) fresh.SetShowPremium(state);
    EXPECT_TRUE(fresh.IsShowPremium(0));
    EXPECT_TRUE(fresh.IsShowPremium(9)) << "any state but 0 is the second promotion";
    DataBattlePass second;
    second.SetShowPremium(3);
    EXPECT_FALSE(second.IsShowPremium(0));
    EXPECT_TRUE(second.IsShowPremium(1));
}

} // namespace
