// The pack records: the 50 kinds and their names, the purchase record with
// its counts and JSON keys, and the remote window settings.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "shop/DB_Pack.h"
#include "shop/DataPackConfig.h"
#include "shop/DataPackage.h"
#include "shop/PackType.h"

using master::PackType;

// Kinds are stored by number as well as by name: a configuration writes LevelPack3 as 32 and the
// record file of SpecialPack is data_package_17.pa. A kind inserted in the middle would shift the
// later numbers and attach saved records to other kinds, so a few numbers are pinned here at fixed
// points.
TEST(PackRecordsTest, ThereAreFiftyPackKindsNamedAsWritten) {
    EXPECT_EQ(engine::EnumCount<PackType>(), 50u);
    EXPECT_EQ(engine::EnumName(PackType::StarterPack), "StarterPack");
    EXPECT_EQ(static_cast<int>(PackType::SpecialPack), 17);
    EXPECT_EQ(engine::EnumName(PackType::ExclusiveDealPack), "ExclusiveDealPack");
    EXPECT_EQ(static_cast<int>(PackType::ExclusiveDealPack), 37);
    EXPECT_EQ(engine::EnumName(PackType::PackBoosterOfferFreezeTime), "PackBoosterOfferFreezeTime");
    EXPECT_EQ(static_cast<int>(PackType::LivesPack2), 49);
    // Entry i must hold value i. With 50 entries the values therefore run from 0 to 49 without a
    // gap or a repeat.
    for (std::size_t i = 0; i < engine::EnumCount<PackType>(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(engine::EnumTraits<PackType>::entries[i].value), i);
}

TEST(PackRecordsTest, PurchasesCountPerCatalogueIdAndInTotal) {
    DataPackage record;
    EXPECT_EQ(record.GetTotalPurchase(), 0);
    // The last argument chooses between adding and setting: true adds to the count, so 1 and then
    // 2 give 3, while false replaces it, so the later 5 gives 5 and not 8.
    record.SetPurchase("gold_1", 1, true);
    record.SetPurchase("gold_1_sale", 1, true); // the sale id is its own entry
    record.SetPurchase("gold_1", 2, true);
    EXPECT_EQ(record.GetTotalPurchase("gold_1"), 3);
    EXPECT_EQ(record.GetTotalPurchase("gold_1_sale"), 1);
    // The call without an id sums the list: 3 for gold_1 and 1 for gold_1_sale.
    EXPECT_EQ(record.GetTotalPurchase(), 4);
    record.SetPurchase("gold_1", 5, false);
    EXPECT_EQ(record.GetTotalPurchase("gold_1"), 5);
    record.SetPurchase("other", 7, false); // an unknown id is appended with the value
    EXPECT_EQ(record.GetTotalPurchase("other"), 7);
    EXPECT_EQ(record.data_sku->back().sku, "other");
    EXPECT_EQ(record.GetTotalPurchase("missing"), 0);

    // A record whose list is missing counts nothing and makes the list on the next purchase.
    DataPackage stored = nlohmann::ordered_json::parse(R"({"time_active": 5, "data_sku": null})").get<DataPackage>();
    // start_time_sale is absent from the text and data_sku is null, yet the record still reads and
    // keeps the field that is there.
    EXPECT_EQ(stored.time_active, 5);
    EXPECT_EQ(stored.GetTotalPurchase(), 0);
    EXPECT_EQ(stored.GetTotalPurchase("gold_1"), 0);
    stored.SetPurchase("gold_1", 2, true);
    EXPECT_EQ(stored.GetTotalPurchase(), 2);
}

TEST(PackRecordsTest, RecordsWriteTheirKeysInDeclaredOrder) {
    DataPackage record;
    // A millisecond time is far above the 32-bit limit of 2147483647, so a narrower field would
    // change the number on the way out.
    record.time_active = 1700000000000;
    record.SetPurchase("sku_a", 2, true);
    // ordered_json keeps the order in which keys are inserted. The plain json type sorts them,
    // which would put data_sku first.
    EXPECT_EQ(nlohmann::ordered_json(record).dump(),
              R"({"time_active":1700000000000,"start_time_sale":0,"data_sku":[{"sku":"sku_a","total_purchase":2}]})");

    DataPackConfig config;
    // Both optionals have to be filled before they are used: the outer section first, then its
    // list.
    config.packLevelConfig.emplace();
    config.packLevelConfig->data.emplace().push_back({PackType::LevelPack3, 12, 30});
    EXPECT_EQ(nlohmann::ordered_json(config).dump(),
              R"({"levelStartShowPack":0,"packLevelConfig":{"data":[{"packType":32,"timeActive":12,"levelUnlock":30}],)"
              R"("levelShowPack":null},"packSummerConfig":null,"packHalloweenConfig":null,"packNoelConfig":null})");
    // An absent section is written as null and must come back as an empty optional, not as a
    // section with default values.
    const DataPackConfig back = nlohmann::ordered_json::parse(nlohmann::ordered_json(config).dump()).get<DataPackConfig>();
    ASSERT_TRUE(back.packLevelConfig && back.packLevelConfig->data);
    EXPECT_EQ(back.packLevelConfig->data->at(0).packType, PackType::LevelPack3);
    EXPECT_FALSE(back.packNoelConfig);
}

TEST(PackRecordsTest, APackDefinitionReadsThroughItsConfiguration) {
    DB_Pack pack;
    pack.type = PackType::SpecialPack;
    master::DB_PackConfig config;
    config.name = "Special";
    config.des = {"line 1", ""};
    config.timeActive = 3600;
    config.maxNumOfPurchases = 2;
    config.groupData.push_back({"sku", "sku_sale", "x2", "", {}});
    pack.SetConfig(config);
    EXPECT_EQ(pack.name(), "Special");
    EXPECT_EQ(pack.des().size(), 2u);
    EXPECT_EQ(pack.timeActive(), 3600);
    EXPECT_EQ(pack.maxNumOfPurchases(), 2);
    EXPECT_EQ(pack.groupData().at(0).saleSku, "sku_sale");
    // Changing the source after SetConfig must not reach the pack.
    config.name = "changed"; // the pack keeps its own copy until the next look-up
    EXPECT_EQ(pack.Config().name, "Special");
}
