// The store catalogue: countries, product lists, remembered prices,
// receiver lines, and catalogues that cannot be used.

#include "shop/InappUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shop/InappHelper.h"
#include "tests/support/Sandbox.h"

namespace {

using zentrik::sdk::InappHelper;

const std::string kCatalogue = R"({
  "default": {
    "consum": [{"id": "gold", "pkg": "p.gold", "price": "$1", "mem_price": 1,
                "receiver": {"removeads": 1, "money": "gold:100,gems:5"}}],
    "non_consum": [{"id": "skin", "pkg": "p.skin", "price": "$2", "vip": 3, "receiver": {"removeads": 4}}],
    "sub": [{"id": "vip", "pkg": "p.vip", "price": "$3"}],
    "other": [{"id": "ignored"}]
  },
  "vn": {
    "consum": [{"id": "gold", "pkg": "p.gold.vn", "price": "20.000d"}]
  }
})";

TEST(InappCatalogueTest, ListsGiveTypesAndBothMapsHoldTheSameEntries) {
    Sandbox sandbox;
    std::map<std::string, InappCountryOb> all;
    ASSERT_TRUE(InappUtil::parserDataSkus(kCatalogue, all));
    ASSERT_EQ(all.size(), 2u);
    const InappCountryOb& def = all.at("default");
    ASSERT_EQ(def.entries.size(), 3u);
    EXPECT_EQ(def.findById("gold")->typeInapp, 0);
    EXPECT_EQ(def.findById("skin")->typeInapp, 1);
    EXPECT_EQ(def.findById("vip")->typeInapp, 2);
    EXPECT_EQ(def.findById("skin"), def.findBySku("p.skin"));
    EXPECT_EQ(def.findById("skin")->vip, 3);
    EXPECT_EQ(def.findById("ignored"), nullptr);
}

TEST(InappCatalogueTest, ACountryCatalogueReplacesTheDefaultOne) {
    Sandbox sandbox;
    std::map<std::string, InappCountryOb> all;
    ASSERT_TRUE(InappUtil::parserDataSkus(kCatalogue, all));
    EXPECT_EQ(InappHelper::ChooseCountry(all, "VN")->countryCode, "vn");
    EXPECT_EQ(InappHelper::ChooseCountry(all, "vi")->countryCode, "vn") << "a language code names its country";
    EXPECT_EQ(InappHelper::ChooseCountry(all, "fr")->countryCode, "default");
    EXPECT_EQ(InappHelper::ChooseCountry(all, "vn")->findById("skin"), nullptr) << "no merge with the default";
}

TEST(InappCatalogueTest, ARememberedStorePriceReplacesTheCataloguePrice) {
    Sandbox sandbox;
    std::map<std::string, InappCountryOb> all;
    ASSERT_TRUE(InappUtil::parserDataSkus(kCatalogue, all));
    EXPECT_EQ(all.at("default").findById("gold")->price, "$1");
    engine::PlayerPrefs::SetString("p.gold", "US$ 1.09");
    engine::PlayerPrefs::SetString("p.skin", "US$ 2.09");
    sandbox.Relaunch();
    ASSERT_TRUE(InappUtil::parserDataSkus(kCatalogue, all));
    EXPECT_EQ(all.at("default").findById("gold")->price, "US$ 1.09");
    EXPECT_EQ(all.at("default").findById("skin")->price, "$2") << "no mem_price: the catalogue text";
}

TEST(InappCatalogueTest, ReceiverLinesSkipPartsWithoutAPairAndStopAtAnUnreadableAmount) {
    struct Case {
        const char* money;
        std::map<std::string, std::int32_t> pairs;
        bool logged;
    };
    const Case cases[] = {
        {"gold:100,gems", {{"gold", 100}}, false},
        {"gold:100,gems:5", {{"gold", 100}, {"gems", 5}}, false},
        {"gold:100,gems:lots,hearts:3", {{"gold", 100}}, true},
        {"gold:1,gold:2", {{"gold", 1}}, true},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        InappRcvObject rcv;
        rcv.money = c.money;
        engine::LogCapture log;
        EXPECT_EQ(rcv.getMoneys(), c.pairs) << c.money;
        EXPECT_EQ(log.Lines().empty(), !c.logged) << c.money;
    }
    InappRcvObject rcv;
    rcv.equipments = "rope:1#2#3,pin:x";
    engine::LogCapture log;
    ASSERT_NE(rcv.getEquipment("rope"), nullptr);
    EXPECT_EQ(rcv.getEquipment("rope")->listValue, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(rcv.getEquipment("pin"), nullptr);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(InappCatalogueTest, FaultyCataloguesAreRefusedWithALogLine) {
    const char* bad[] = {
        "not json at all",
        "[1,2]",
        R"({"default": {"consum": [{"id": "a", "pkg": "p.a"}]}})",
        R"({"default": {"consum": [{"id": "a", "pkg": "p.a", "price": "1"}, {"id": "a", "pkg": "p.b", "price": "1"}]}})",
        R"({"default": {"consum": [{"id": "a", "pkg": "p.a", "price": "1"}, {"id": "b", "pkg": "p.a", "price": "1"}]}})",
        R"({"default": {"consum": {"id": "a"}}})",
        R"({"default": {"consum": [{"id": "a", "pkg": "p.a", "price": "1", "receiver": {"removeads": "many"}}]}})",
    };
    Sandbox sandbox;
    for (const char* text : bad) {
        std::map<std::string, InappCountryOb> all;
        engine::LogCapture log;
        EXPECT_FALSE(InappUtil::parserDataSkus(text, all)) << text;
        EXPECT_FALSE(log.Lines().empty()) << text;
    }
}

} // namespace
