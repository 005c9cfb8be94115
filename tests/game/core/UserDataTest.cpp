// The preferences of the earlier save layout keep their keys and defaults.

#include "core/UserData.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;
using Vornic::UserData;

namespace {

class UserDataTest : public SandboxTest {};

TEST_F(UserDataTest, EmptyStoreGivesTheDefaults) {
    EXPECT_TRUE(UserData::IS_BOUGHT(ItemType::Rope, 0));
    EXPECT_TRUE(UserData::IS_BOUGHT(ItemType::Pin, 0));
    // Item 0 of a kind counts as owned in an empty store, which matches the default item in use
    // below; higher ids start out locked.
    EXPECT_FALSE(UserData::IS_BOUGHT(ItemType::Rope, 1));
    EXPECT_EQ(UserData::GET_ID_ITEM_USING(ItemType::Rope), 0);
    EXPECT_EQ(UserData::COIN_PLAYER(), 0);
    EXPECT_EQ(UserData::MATERIAL_ROPE_CURRENT(), 0);
    EXPECT_TRUE(UserData::MUSIC_ENABLE());
    EXPECT_TRUE(UserData::SOUND_ENABLE());
    EXPECT_TRUE(UserData::VIBRATE_ENABLE());
}

TEST_F(UserDataTest, ValuesLiveUnderTheirKeys) {
    // The key is built from the item type's name and the id, so renaming an enum member would
    // orphan saved purchases.
    PlayerPrefs::SetInt("IS_BOUGHT_Pin_4", 2);
    EXPECT_TRUE(UserData::IS_BOUGHT(ItemType::Pin, 4)) << "any non-zero value is bought";
    EXPECT_FALSE(UserData::IS_BOUGHT(ItemType::Rope, 4));

    UserData::SET_ID_ITEM_USING(ItemType::BackGround, 7);
    // The fallback of -1 tells a missing key from a stored value.
    EXPECT_EQ(PlayerPrefs::GetInt("ID_ITEM_USING_BackGround", -1), 7);
    EXPECT_EQ(UserData::GET_ID_ITEM_USING(ItemType::BackGround), 7);

    UserData::set_COIN_PLAYER(40);
    // A negative amount spends coins: 40 - 15 = 25.
    UserData::addCoin(-15);
    EXPECT_EQ(PlayerPrefs::GetInt("COIN_PLAYER", -1), 25);

    UserData::set_MODEL_KNOT_CURRENT(3);
    UserData::set_BACKGROUND_CURRENT(2);
    // The stored key carries an "ID_" prefix that the setter's name lacks.
    EXPECT_EQ(PlayerPrefs::GetInt("ID_MODEL_KNOT_CURRENT", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ID_BACKGROUND_CURRENT", -1), 2);
}

TEST_F(UserDataTest, SwitchesAreOnOnlyAtExactlyOne) {
    UserData::set_SOUND_ENABLE(false);
    EXPECT_EQ(PlayerPrefs::GetInt("SOUND_ENABLE", -1), 0);
    EXPECT_FALSE(UserData::SOUND_ENABLE());
    // Unlike a purchase, where any non-zero value counts, a switch holding 2 reads as off.
    PlayerPrefs::SetInt("MUSIC_ENABLE", 2);
    EXPECT_FALSE(UserData::MUSIC_ENABLE());
    UserData::set_VIBRATE_ENABLE(true);
    EXPECT_EQ(PlayerPrefs::GetInt("VIBRATE_ENABLE", -1), 1);
}

} // namespace
