/*
 * Checks that the preference wrapper adds nothing of its own between the game and the engine's
 * store. Values written through the wrapper are read straight from the store, and values put in
 * the store are read back through the wrapper, so a changed key shows up in either direction. The
 * camera preference gets the same treatment under its literal key.
 */
#include "sdk/PlayerPrefsBase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "sdk/PlayerPrefsUtil.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using zentrik::sdk::PlayerPrefsBase;
using zentrik::sdk::PlayerPrefsUtil;

namespace {

class PlayerPrefsBaseTest : public SandboxTest {};

// Keys as the game writes them, and some that a rewriting wrapper would spoil.
const char* const kKeys[] = {"game_res_gold_0", "Game_Res_Gold_0", " padded key ", "path/like.key", "ключ", ""};

TEST_F(PlayerPrefsBaseTest, KeysReachTheStoreUnchanged) {
    PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    int n = 0;
    for (const char* key : kKeys) {
        SCOPED_TRACE(std::string("key \"") + key + "\"");
        const std::string intKey = std::string(key) + "i";
        const std::string floatKey = std::string(key) + "f";
        const std::string textKey = std::string(key) + "s";
        EXPECT_EQ(prefs.getKey(key), key);
        // This also catches folded case: if the second key shared an entry with the first, its "i"
        // entry would already exist here.
        EXPECT_FALSE(prefs.HasKey(intKey));
        EXPECT_EQ(prefs.getInt(intKey, -5), -5);
        EXPECT_FLOAT_EQ(prefs.getFloat(floatKey, 1.5f), 1.5f);
        EXPECT_EQ(prefs.getString(textKey, "none"), "none");

        // Counting before the writes keeps each stored value apart from the fallback it is later
        // read with: the first key stores 101, 0.25 and "v1", never 0 or empty text.
        ++n;
        prefs.setInt(intKey, 100 + n);
        prefs.setFloat(floatKey, 0.25f * static_cast<float>(n));
        prefs.setString(textKey, "v" + std::to_string(n));
        EXPECT_EQ(PlayerPrefs::GetInt(intKey, 0), 100 + n);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(floatKey, 0.f), 0.25f * static_cast<float>(n));
        EXPECT_EQ(PlayerPrefs::GetString(textKey, ""), "v" + std::to_string(n));
        EXPECT_TRUE(prefs.HasKey(intKey));

        // And what the store holds reads back through the wrapper.
        PlayerPrefs::SetInt(intKey, -n);
        PlayerPrefs::SetString(textKey, "w");
        EXPECT_EQ(prefs.getInt(intKey, 0), -n);
        EXPECT_EQ(prefs.getString(textKey, ""), "w");
    }
    // A value of another type reads as the caller's default, as in the store.
    EXPECT_EQ(prefs.getInt("game_res_gold_0s", 42), 42);
}

TEST_F(PlayerPrefsBaseTest, OneSharedInstance) {
    EXPECT_EQ(&PlayerPrefsBase::Instance(), &PlayerPrefsBase::Instance());
    EXPECT_TRUE(PlayerPrefsBase::Instance().checkHas);
}

TEST_F(PlayerPrefsBaseTest, CameraPermissionPreference) {
    EXPECT_EQ(PlayerPrefsUtil::firstPermissionCamera(), 0);
    PlayerPrefsUtil::set_firstPermissionCamera(1);
    EXPECT_EQ(PlayerPrefsUtil::firstPermissionCamera(), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("first_permission_camera", 0), 1);
}

} // namespace
