#include <gtest/gtest.h>

#include <string>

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

std::string Json(const auto& record) { return nlohmann::ordered_json(record).dump(); }

class BattlePassRecordsTest : public SandboxTest {};

TEST_F(BattlePassRecordsTest, TheSaveRecordWritesItsFieldsThenProgressAndTimeActive) {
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
    const auto loaded = SaveLoadUtil::LoadData<DataBattlePass>(SaveFiles::kBattlePass, false, TypeSave::Encryption);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Json(*loaded), Json(record));
    EXPECT_FALSE(loaded->dataGift->at(1).stateClaim.has_value());

    // The read-only copies are ignored when reading.
    const auto parsed = nlohmann::ordered_json::parse(R"({"progress":5,"Progress":99,"TimeActive":7})")
                            .get<DataBattlePass>();
    EXPECT_EQ(parsed.Progress(), 5);
    EXPECT_EQ(parsed.TimeActive(), 0);
}

TEST_F(BattlePassRecordsTest, TheDefinitionReadsFromItsDocumentAndKeepsItsFile) {
    const DB_BattlePass empty;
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
    EXPECT_EQ(&first.GetGroupGift(static_cast<EGiftBattlePass>(2)), &first.FreeGifts());
    EXPECT_EQ(pass.GiftBonusBank()[0].description, "bank");
    EXPECT_EQ(pass.GiftBonusBank()[0]._idIcon, 3);

    // A seasonal copy changes its duration only.
    DB_BattlePass seasonal(pass);
    seasonal.TimeActive(86400);
    EXPECT_EQ(pass.TimeActive(), 604800);
    EXPECT_EQ(seasonal.Db_Gift().size(), 2u);

    ASSERT_TRUE(SaveLoadUtil::SaveData(pass, SaveFiles::kBattlePassConfig, false, TypeSave::Encryption));
    const auto stored = SaveLoadUtil::LoadData<DB_BattlePass>(SaveFiles::kBattlePassConfig, false,
                                                              TypeSave::Encryption);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(Json(*stored), Json(pass));
    EXPECT_EQ(Json(stored->GiftBonusBank()[0]),
              R"({"description":"bank","resType":1,"amount":5,"_idIcon":3,"_idBg":0})");
}

} // namespace
