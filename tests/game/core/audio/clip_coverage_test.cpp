// Every sound the game plays is there: each name it plays is a clip of the
// clip table (in the set it is played from), and each clip's file was made
// by the build at the clip's length, so no "Clip not found" is ever logged.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/building/BoardTemplates.h"
#include "core/UserData.h"
#include "core/audio/AudioManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "flow/GameScene.h"
#include "test_paths.h"
#include "tests/support/Sandbox.h"
#include "ui/AUDIO_CLIP_NAME.h"

namespace {

// Names the game plays by name through the audio manager.
const char* const kPlayedByName[] = {
    AUDIO_CLIP_NAME::MUSIC_Main_BG,
    AUDIO_CLIP_NAME::MUSIC_In_Game_BG,
    AUDIO_CLIP_NAME::SFX_Mission_Control_Claim,
    AUDIO_CLIP_NAME::SFX_Mission_Control_Move,
    AUDIO_CLIP_NAME::SFX_Mission_Control_Hit,
    AUDIO_CLIP_NAME::SFX_Mission_Control_Open_Box,
    AUDIO_CLIP_NAME::SFX_Mission_Control_Box_Move_Down,
    AUDIO_CLIP_NAME::SFX_Mission_Control_Bip,
    AUDIO_CLIP_NAME::SFX_Mission_Control_Shield,
    AUDIO_CLIP_NAME::SFX_UI_Button_Click_Switch,
    AUDIO_CLIP_NAME::SFX_UI_Button_Click,
    AUDIO_CLIP_NAME::SFX_UI_Button_Click_Pop,
    AUDIO_CLIP_NAME::SFX_UI_Open_Popup,
    AUDIO_CLIP_NAME::SFX_UI_Complete_Success_Rich,
    AUDIO_CLIP_NAME::SFX_UI_Complete_Success_Claim,
    AUDIO_CLIP_NAME::SFX_Add,
    AUDIO_CLIP_NAME::SFX_Claim_Tick,
    AUDIO_CLIP_NAME::SFX_Swipe,
    AUDIO_CLIP_NAME::SFX_Fall_Hit_1,
    AUDIO_CLIP_NAME::SFX_Fall_Hit_2,
    AUDIO_CLIP_NAME::SFX_Count_Down_Clock,
    AUDIO_CLIP_NAME::SFX_FireWord_Loop,
    AUDIO_CLIP_NAME::SFX_FireWord_One_Short,
    AUDIO_CLIP_NAME::SFX_Confetti,
    AUDIO_CLIP_NAME::SFX_Tool_Tip,
    AUDIO_CLIP_NAME::SFX_Item_Fly_In,
    AUDIO_CLIP_NAME::SFX_Item_Jump_End,
    AUDIO_CLIP_NAME::SFX_Item_Jump_End_1,
    AUDIO_CLIP_NAME::SFX_Crash_Lock,
    AUDIO_CLIP_NAME::SFX_Lock_Shake,
    AUDIO_CLIP_NAME::SFX_Claim,
    AUDIO_CLIP_NAME::SFX_Pop_Reward,
    AUDIO_CLIP_NAME::SFX_Collect_Progress,
    AUDIO_CLIP_NAME::SFX_Fill_Progress,
    AUDIO_CLIP_NAME::SFX_Fill_Progress_Loop,
    AUDIO_CLIP_NAME::SFX_Movement_Swoosh_Slow,
    AUDIO_CLIP_NAME::SFX_Movement_Swoosh_Fast_2,
    AUDIO_CLIP_NAME::SFX_Add_Holder,
    AUDIO_CLIP_NAME::SFX_Hammer_Fly_In,
    AUDIO_CLIP_NAME::SFX_Booster_Clear,
    AUDIO_CLIP_NAME::SFX_Electric,
    AUDIO_CLIP_NAME::SFX_Break_Object_Wood,
    AUDIO_CLIP_NAME::SFX_Break_Objects_Wood,
    AUDIO_CLIP_NAME::SFX_Break_Object_Brick,
    AUDIO_CLIP_NAME::SFX_Break_Piggy_Bank,
    AUDIO_CLIP_NAME::SFX_Chest_Jump,
    AUDIO_CLIP_NAME::SFX_Open_Chest,
    AUDIO_CLIP_NAME::SFX_Open_Chest_Gold,
    AUDIO_CLIP_NAME::SFX_Open_Chest_Twinkle,
    AUDIO_CLIP_NAME::SFX_Sound_Intro,
    AUDIO_CLIP_NAME::SFX_Win_Level,
    AUDIO_CLIP_NAME::SFX_Lose_Level,
    AUDIO_CLIP_NAME::SFX_Close_Box,
    AUDIO_CLIP_NAME::SFX_Tap_Varnet,
    AUDIO_CLIP_NAME::SFX_Box_Varnet_Move,
    AUDIO_CLIP_NAME::SFX_Varnet_Bar,
    AUDIO_CLIP_NAME::SFX_Match_Pop,
    AUDIO_CLIP_NAME::SFX_Fade_In,
    AUDIO_CLIP_NAME::SFX_Gold_Appear,
    AUDIO_CLIP_NAME::SFX_Get_Gold,
    AUDIO_CLIP_NAME::SFX_Gold_Collect,
    AUDIO_CLIP_NAME::SFX_TickQuest,
    AUDIO_CLIP_NAME::SFX_Hidden_Temple_Fly,
    AUDIO_CLIP_NAME::SFX_Hidden_Temple_Gate,
    AUDIO_CLIP_NAME::SFX_Hidden_Temple_Gate_Rock_Smash_1,
    AUDIO_CLIP_NAME::SFX_Hidden_Temple_Gate_Shake,
    AUDIO_CLIP_NAME::SFX_Hidden_Temple_Stone_Loop,
    AUDIO_CLIP_NAME::SFX_Hidden_Temple_Fire_Loop,
    AUDIO_CLIP_NAME::SFX_Sky_Race_Boat_Move,
    AUDIO_CLIP_NAME::SFX_Sky_Race_BackGround,
    AUDIO_CLIP_NAME::SFX_Sky_Race_Water_Idle,
    AUDIO_CLIP_NAME::SFX_Space_Mission_Balloon_Idle,
    AUDIO_CLIP_NAME::SFX_Space_Mission_Balloon_Move,
    AUDIO_CLIP_NAME::SFX_Put_Down_Item,
    AUDIO_CLIP_NAME::SFX_Put_Down_Item3,
    AUDIO_CLIP_NAME::SFX_Put_Down_Item4,
    AUDIO_CLIP_NAME::SFX_Put_Down_Item5,
    AUDIO_CLIP_NAME::CLICK_BUTTON,
    AUDIO_CLIP_NAME::SOUND_COUNTDOWN_CLOCK,
    AUDIO_CLIP_NAME::End_COUNTDOWN_CLOCK,
    AUDIO_CLIP_NAME::SFX_OPEN_CHEST,
    AUDIO_CLIP_NAME::SFX_CLAIM,
    AUDIO_CLIP_NAME::SFX_POP,
    AUDIO_CLIP_NAME::SFX_SWOOSH,
    AUDIO_CLIP_NAME::SFX_Grass_Clear,
    AUDIO_CLIP_NAME::SFX_Grass_Spawn,
    Vornic::BoardTemplates::kRopePullSound,
    AudioManager::kMainMusic,
    "Flush", // the side scenes' water
};

// Clips the board's templates hold themselves.
const char* const kHeldByTemplates[] = {
    Vornic::BoardTemplates::kKnotPickSound,
    Vornic::BoardTemplates::kKnotDropSound,
    GameScene::kShuffleSound,
    "SFX_Ice_Break", "SFX_Ice_Crack", "SFX_Bomb_Fuse", "SFX_Bomb_Explode", "SFX_Bomb_Tick_Slow",
    "SFX_Bomb_Tick_Fast", "SFX_Clamp_Open",
};

// The prefix decides which of the manager's two sets a name is looked up in, so a music clip named
// without either prefix would be searched for among the common sounds.
bool IsMusic(std::string_view name) { return name.starts_with("MUSIC_") || name.starts_with("BG_Music_"); }

// Seconds of sound in a 16-bit PCM WAV file; negative when it is not one.
double WavSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses round the first iterator keep this from being parsed as a function
    // declaration. A file that cannot be opened leaves the buffer empty, and the size check below
    // then rejects it.
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Reads a little-endian number: the bytes 44 AC 00 00 (hex) give 44,100. It checks no bounds,
    // so the caller must make sure that four bytes follow the offset.
    auto u32 = [&bytes](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24);
    };
    // The minimum of 44 bytes is the size of a plain WAV header, and it also keeps the fixed
    // offsets read here and just below inside the buffer.
    if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
        std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE")
        return -1.0;
    // The byte rate is at offset 28 when the format chunk comes first: 12 bytes of RIFF header, 8
    // of chunk header and 8 of fields before it.
    const std::uint32_t bytesPerSecond = u32(28);
    // Walks the chunks, since others may stand before the sound data. The condition guarantees
    // that the 8-byte chunk header can be read.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
        const std::uint32_t size = u32(at + 4);
        // Size over byte rate gives the length: 176,400 bytes at 88,200 bytes a second last 2 s. A
        // rate of zero counts as an invalid file, which avoids dividing by it.
        if (id == "data") return bytesPerSecond ? static_cast<double>(size) / bytesPerSecond : -1.0;
        // A chunk's size leaves out its own 8-byte header. A 26-byte chunk at offset 36 therefore
        // puts the next one at 70.
        at += 8 + size;
    }
    return -1.0;
}

// The clip's file exists and lasts as long as the clip says (to a sample).
void ExpectSoundFile(const engine::AudioClip& clip) {
    const std::string file = clip.FileOnDisk();
    // A failed ASSERT returns from this helper only, so the calling loop carries on with its next
    // clip. The existence check comes before the length check, so a missing file is reported as
    // such and not as a wrong length.
    ASSERT_FALSE(file.empty()) << clip.name() << " names no file";
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << clip.name() << ": " << file << " was not made";
    // The tolerance is one millisecond. A file that WavSeconds cannot read comes back as -1 and
    // fails here too.
    EXPECT_NEAR(WavSeconds(file), clip.length(), 1e-3) << clip.name();
}

using ClipCoverageTest = SandboxTest;

TEST_F(ClipCoverageTest, EveryClipTheGamePlaysIsInItsSetWithASoundFileOfItsLength) {
    // Capturing starts before the manager is fetched, so the log checks at the end also cover
    // messages from its creation.
    engine::LogCapture log;
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    for (const char* name : kPlayedByName) {
        SCOPED_TRACE(name);
        // The look-up goes to one particular set, so a clip that exists but was put into the other
        // set fails as well.
        const auto clip = IsMusic(name) ? audio->musics->GetClip(name) : audio->commonSound->GetClip(name);
        // The clip is dereferenced below, so a missing one ends the whole test here; the trace
        // tells which name it was.
        ASSERT_NE(clip, nullptr);
        ExpectSoundFile(*clip);
    }
    for (const char* name : kHeldByTemplates) {
        SCOPED_TRACE(name);
        // These clips are not played through the manager's sets, so it is enough that the table as
        // a whole has them.
        const auto clip = engine::AudioClip::Find(name);
        ASSERT_NE(clip, nullptr);
        ExpectSoundFile(*clip);
    }
    EXPECT_FALSE(log.Contains("Clip not found"));
    EXPECT_FALSE(log.Contains("no clip named"));
}

// A clip name written anywhere in the game's code is a clip of the table,
// so a sound added later without its clip shows here.
TEST_F(ClipCoverageTest, EveryClipNameInTheGamesCodeIsAClipWithASoundFile) {
    // The raw string needs its own delimiter because the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain one. Group 1 is the name without its quotes.
    // The closing quote must follow the name directly, so "SFX_Pop" matches but "SFX_Pop.wav" does
    // not.
    const std::regex quoted(R"re("((SFX|sfx|MUSIC|BG_Music)_[A-Za-z0-9_]+)")re");
    // Quoted names of that form that are not sounds: the music switch's preference key.
    const std::set<std::string> notClips{UserData::kKeyMusicEnable};
    // A set, so a name that is used in many places is checked once.
    std::set<std::string> names;
    // The sources are read while the test runs, so the directory has to exist on that machine; the
    // iterator throws if it does not.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GAME_SOURCE_DIR)) {
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        // The regex iterators point into this string, so it has to be a named variable that
        // outlives the loop. The text is not parsed as code, so a quoted name inside a comment
        // counts too.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
            if (!notClips.contains((*it)[1].str())) names.insert((*it)[1].str());
    }
    // Without this bound, a scan that found nothing would pass, because the loop below would have
    // nothing to check. If many sounds are removed from the game, the bound has to come down with
    // them.
    ASSERT_GT(names.size(), 80u); // the scan found the game's names
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A quoted name does not tell which set it is played from, so the whole table is searched.
        const auto clip = engine::AudioClip::Find(name);
        ASSERT_NE(clip, nullptr);
        ExpectSoundFile(*clip);
    }
}

} // namespace
