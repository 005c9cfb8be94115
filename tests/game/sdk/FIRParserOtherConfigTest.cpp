// The game's remote settings of one configuration activation: each key that
// has a text reaches its manager, empty keys leave the managers' values, and
// the remote-data-done announcement always follows.

#include "sdk/FIRParserOtherConfig.h"

#include <gtest/gtest.h>

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "economy/HeartManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

using zentrik::sdk::FIRParserOtherConfig;

namespace {

struct DataDoneCounter {
    DataDoneCounter() : token(GameEvent::OnReceiveFirebaseDataDone.Subscribe([this] { ++raised; })) {}
    ~DataDoneCounter() { GameEvent::OnReceiveFirebaseDataDone.Unsubscribe(token); }
    int raised = 0;
    engine::EventToken token;
};

TEST(FIRParserOtherConfigTest, WithNoGameKeyOnlyTheDataDoneAnnouncementIsMade) {
    Sandbox sandbox;
    ConfigManager::Instance()->SetPackShowFrequency("1:2");
    DataDoneCounter done;
    FIRParserOtherConfig::parserInGameConfig({{"cf_packages", ""}, {"cf_enable_heart", ""}, {"other_key", "5"}});
    EXPECT_EQ(done.raised, 1);
    EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "1:2");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HeartManager::kKeyEnableHeart));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HeartManager::kKeyRecoverTimeHeart));
}

TEST(FIRParserOtherConfigTest, KeysWithATextReachTheirManagersBeforeTheAnnouncement) {
    Sandbox sandbox;
    DataDoneCounter done;
    int packsAnnounced = 0;
    bool packsBeforeDone = false;
    const engine::EventToken packs = GameEvent::OnGetPackConfig.Subscribe([&] {
        ++packsAnnounced;
        packsBeforeDone = done.raised == 0;
    });
    FIRParserOtherConfig::parserInGameConfig({
        {"cf_packages", R"({"levelStartShowPack": 7})"},
        {"cf_pack_show_frequency", "3:4"},
        {"cf_enable_heart", "0"},
        {"cf_recover_time_heart", "900"},
        {"cf_gold_buy_heart", "not a number"},
    });
    GameEvent::OnGetPackConfig.Unsubscribe(packs);
    EXPECT_EQ(done.raised, 1);
    EXPECT_EQ(packsAnnounced, 1);
    EXPECT_TRUE(packsBeforeDone);
    EXPECT_EQ(ConfigManager::Instance()->packConfig.levelStartShowPack, 7);
    EXPECT_EQ(ConfigManager::CF_PackShowFrequency(), "3:4");
    // 0 is a setting of its own (hearts off), unlike an unset key.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(HeartManager::kKeyEnableHeart));
    EXPECT_EQ(HeartManager::CF_EnableHeart(), 0);
    EXPECT_EQ(HeartManager::CF_RecoverTimeHeart(), 900);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HeartManager::kKeyGoldBuyHeart, -1), 0) << "an unreadable integer is 0";
}

} // namespace
