/*
 * Checks that the key listing covers string and integer values, leaves out deleted keys and is
 * empty after a wipe.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

using engine::PlayerPrefs;

TEST(PlayerPrefsKeysTest, ListsEveryKeyOfAnyTypeInByteOrder) {
    Sandbox sandbox;
    EXPECT_TRUE(PlayerPrefs::Keys().empty());

    PlayerPrefs::SetString("mem_name", "x");
    PlayerPrefs::SetInt("Zeta", 1);
    PlayerPrefs::SetFloat("alpha", 2.f);
    PlayerPrefs::SetString("\xC3\xA9t\xC3\xA9", "");
    PlayerPrefs::DeleteKey("alpha");
    // By byte value, "Z" precedes "m", and 0xC3 follows both.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Zeta", "mem_name", "\xC3\xA9t\xC3\xA9"}));

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
}
