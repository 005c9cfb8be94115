// Damaged save files at start-up, in the whole app: 64 bytes of a file the
// game wrote are damaged on the disk so that the file still deciphers to a
// record, only with members lost (the battle pass without its bonus-bank
// claim and first premium promotion). The next start keeps each such file
// aside with one line and its record starts afresh, as for any damaged file,
// instead of taking what is left for the player's data.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EncryptionHelper.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "meta/BattlePassManager.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tests/support/FileBytes.h"

namespace {

namespace fs = std::filesystem;
using test_files::Slurp;
using test_files::Put;
using master::SaveFiles;

// Bytes damaged in one place, as a failing flash page damages them.
constexpr std::size_t kDamagedBytes = 64;

// The record an enciphered file's bytes decipher to; none when they do not
// decipher to a JSON object.
std::optional<nlohmann::json> Decipher(const std::string& bytes) {
    const std::vector<std::uint8_t> cipher(bytes.begin(), bytes.end());
    const std::string text = master::EncryptionHelper::Decrypt(cipher, master::SaveLoadUtil::PASSWORD,
                                                               master::SaveLoadUtil::SALT);
    if (text.empty() || !nlohmann::json::accept(text)) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) return std::nullopt;
    return json;
}

// The file's bytes with kDamagedBytes of them damaged at the first place
// where the damaged file still deciphers to a record that lacks every one of
// the members named: damage that the cipher and the JSON reader let through.
std::optional<std::string> QuietlyDamaged(const std::string& bytes, const std::vector<std::string>& lost) {
    engine::LogCapture quiet; // the tries that do not decipher warn
    for (std::size_t at = 0; at + kDamagedBytes <= bytes.size(); ++at) {
        std::string damaged = bytes;
        for (std::size_t i = 0; i < kDamagedBytes; ++i) damaged[at + i] = static_cast<char>(damaged[at + i] ^ 0xA5);
        const std::optional<nlohmann::json> record = Decipher(damaged);
        if (!record) continue;
        bool all = true;
        for (const std::string& member : lost) all = all && !record->contains(member);
        if (all) return damaged;
    }
    return std::nullopt;
}

class DamagedSavesRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Screen::SetResolution(270, 480, false);
    }
    void TearDown() override {
        StopApp();
        GameManager::IsActiveBattlePass = false;
        GameManager::CurrentPointBattlePass = 0;
    }

    fs::path File(std::string_view name) const { return sandbox.persistentPath() / std::string(name); }
};

TEST_F(DamagedSavesRoadTest, QuietlyDamagedFilesAreKeptAsideWithOneLineAndTheirRecordsStartAfresh) {
    ReturningPlayer(5);
    engine::PlayerPrefs::SetInt("cf_level_active_battlepass", 1);
    StartOnMenu();
    BattlePassManager* pass = TheBattlePassManager();
    ASSERT_NE(pass, nullptr);
    ASSERT_TRUE(pass->IsActiveBattlePass()) << "the first menu arrival started a pass";
    pass->ClaimBonusBank();
    pass->SetShowPremium(0);
    StopApp();

    // Each file, and the members its damage loses without the cipher or the
    // JSON reader noticing.
    const struct {
        std::string_view file;
        std::vector<std::string> lost;
    } files[] = {
        {SaveFiles::kBattlePass, {"isClaimBonusBank", "isShowPremium1"}},
        {SaveFiles::kLevelStats, {}},
        {SaveFiles::kUserProfile, {}},
    };
    std::vector<std::string> damaged;
    for (const auto& f : files) {
        SCOPED_TRACE(std::string(f.file));
        const std::string bytes = Slurp(File(f.file));
        const std::optional<nlohmann::json> record = Decipher(bytes);
        ASSERT_TRUE(record) << "the game wrote the file";
        std::vector<std::string> lost = f.lost;
        // Otherwise any member at all: the first one.
        if (lost.empty()) lost.push_back(record->begin().key());
        for (const std::string& member : lost) ASSERT_TRUE(record->contains(member)) << member;
        const std::optional<std::string> quiet = QuietlyDamaged(bytes, lost);
        ASSERT_TRUE(quiet) << "no place where the damage passes unnoticed";
        Put(File(f.file), *quiet);
        damaged.push_back(*quiet);
    }

    engine::LogCapture log;
    StartOnMenu();
    for (std::size_t i = 0; i < std::size(files); ++i) {
        const std::string name(files[i].file);
        SCOPED_TRACE(name);
        int lines = 0;
        for (const engine::LogCapture::Line& line : log.Lines())
            if (line.level >= engine::LogLevel::Warning && line.text.find(name) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << "one line for the damaged file";
        EXPECT_TRUE(log.Contains("SaveLoadUtil: " + name +
                                 " does not match the digest kept beside it: it is damaged; "
                                 "kept a copy as " +
                                 name + ".damaged"));
        EXPECT_EQ(Slurp(File(name + ".damaged")), damaged[i]) << "the damaged bytes are kept aside";
    }
    pass = TheBattlePassManager();
    ASSERT_NE(pass, nullptr);
    EXPECT_FALSE(pass->IsClaimBonusBank()) << "the pass's record started afresh";
}

} // namespace
