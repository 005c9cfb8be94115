// The string table: the device or chosen language merged over the default
// file, look-ups with formatting and capitalisation, bad files passed over.

#include "core/MutilLanguage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using engine::FormatArg;
using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;
using zentrik::sdk::FormatText;
using zentrik::sdk::StateCapText;

namespace {

// The two tables overlap on purpose: hello and play are in both, only_de is German only, and
// level_x and only_default are in the default file only. German merged over the default therefore
// gives 3 + 2 = 5 entries, while German alone gives 3; the tests below count on these numbers.
const char* const kDefaultFile = R"({"hello": "Hello", "play": "Play", "level_x": "Level {0}", "only_default": "Fallback"})";
const char* const kGermanFile = R"({"hello": "Hallo", "play": "Spielen", "only_de": "Nur Deutsch"})";

class MutilLanguageTest : public SandboxTest {
protected:
    // Points the data path at this test's own directory and writes only the default file there. A
    // test that needs another language writes that file itself, before the call that loads it.
    void SetUp() override {
        fs::create_directories(dir_ / "data" / "Langs");
        engine::Application::SetDataPath((dir_ / "data").string());
        WriteLang("default", kDefaultFile);
    }

    // MutilLanguage is a single shared instance, so a test that loads several times has to wipe it
    // between passes; otherwise entries merged by one pass could make the next one succeed. The
    // stored mem_set_lang choice is not touched here, so a loop that depends on it sets it itself.
    static void ResetTable() {
        MutilLanguage& table = MutilLanguage::Instance();
        table.dicStringCurr.clear();
        table.listCountryChangeFont.clear();
        table.languageCode4mutil = MutilLanguage::langDefault;
        table.listTxt.clear();
        table.isChangeFont = false;
        table.setDeviceLanguageCode(MutilLanguage::langDefault);
    }

    void WriteLang(const std::string& code, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the next call can read the whole file. Opening it truncates earlier text under the same
        // code, and binary mode keeps the byte count exact, which the ten-character cases need.
        std::ofstream(dir_ / "data" / "Langs" / (code + ".json"), std::ios::binary) << text;
    }
    // Removing a file that does not exist is no error for fs::remove, so this can be called
    // whether or not an earlier pass wrote the language.
    void RemoveLang(const std::string& code) { fs::remove(dir_ / "data" / "Langs" / (code + ".json")); }

    // Holds the same four entries as kDefaultFile, written out by hand so that the expected table
    // does not depend on the parser under test. A change to one has to be made in the other.
    static MutilLanguage::Table DefaultTable() {
        return {{"hello", "Hello"}, {"play", "Play"}, {"level_x", "Level {0}"}, {"only_default", "Fallback"}};
    }

    static MutilLanguage& Table() { return MutilLanguage::Instance(); }

private:
    const fs::path dir_ = sandbox.root();
};

TEST_F(MutilLanguageTest, DeviceLanguageIsMergedOverTheDefaultFile) {
    WriteLang("de", kGermanFile);
    Table().setDeviceLanguageCode("de");
    // The capture starts after the setup calls and just before initRes, so the exact count of two
    // lines below covers that one load. Another log line inside initRes would fail the test.
    LogCapture log;
    Table().initRes();

    EXPECT_EQ(Table().languageCode4mutil, "de");
    // hello and play take the German text, only_de is added, and level_x and only_default come
    // through from the default file.
    EXPECT_EQ(Table().dicStringCurr, (MutilLanguage::Table{{"hello", "Hallo"},
                                                            {"play", "Spielen"},
                                                            {"only_de", "Nur Deutsch"},
                                                            {"level_x", "Level {0}"},
                                                            {"only_default", "Fallback"}}));
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("only_default", "?"), "Fallback");
    // "de" is not in listCountryChangeFont, so loading its own file does not switch the font.
    EXPECT_FALSE(Table().isChangeFont);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "travok: mutil lang initRes 0");
    EXPECT_EQ(log.Lines()[1].text, "travok: mutil lang initRes 1");
}

TEST_F(MutilLanguageTest, ChosenLanguageWinsOverTheDeviceOne) {
    WriteLang("de", kGermanFile);
    WriteLang("fr", R"({"hello": "Bonjour"})");
    Table().setDeviceLanguageCode("de");
    // The choice is stored straight into the preferences before initRes, as if it had been made in
    // an earlier run.
    PlayerPrefs::SetString("mem_set_lang", "fr");
    Table().initRes();
    EXPECT_EQ(Table().languageCode4mutil, "fr");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("hello", ""), "Bonjour");
    // French lacks play, and the answer is the default "Play", not the German "Spielen". The
    // device language is thus no middle layer: initRes merges one language over the default, and
    // only_de stays unknown.
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("play", ""), "Play");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("only_de", "none"), "none");
}

TEST_F(MutilLanguageTest, NoLanguageAnywhereLoadsTheDefaultFile) {
    for (const char* device : {"default", ""}) {
        SCOPED_TRACE(std::string("device \"") + device + "\"");
        // Without this reset the second pass could pass on the table the first one loaded.
        ResetTable();
        Table().setDeviceLanguageCode(device);
        Table().initRes();
        EXPECT_EQ(Table().languageCode4mutil, "default");
        EXPECT_EQ(Table().dicStringCurr, DefaultTable());
    }
}

TEST_F(MutilLanguageTest, LanguageWithoutAUsableFileFallsBackToTheDefaultAndKeepsItsCode) {
    // Under ten characters counts as missing; exactly ten is a file.
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        bool used;
    };
    // Both short texts are valid JSON, so only their length separates them: {"a":"b"} has nine
    // characters and is passed over, {"a":"bc"} has ten and is merged.
    const Case cases[] = {
        {"no file", nullptr, false},
        {"empty", "", false},
        {"nine characters", R"({"a":"b"})", false},
        {"ten characters", R"({"a":"bc"})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTable();
        // Listing "xx" turns isChangeFont into a sign of whether the language's own file was used:
        // it must be true for the ten-character case and false for the other three.
        Table().listCountryChangeFont = {"xx"};
        if (c.text) WriteLang("xx", c.text);
        else RemoveLang("xx");
        PlayerPrefs::SetString("mem_set_lang", "xx");
        LogCapture log;
        Table().initRes();
        // The code stays "xx" even when just the default table was loaded, so languageCode4mutil
        // alone does not tell which file the texts came from.
        EXPECT_EQ(Table().languageCode4mutil, "xx");
        EXPECT_EQ(Table().isChangeFont, c.used) << "the replacement font only with the language's own file";
        MutilLanguage::Table expected = DefaultTable();
        // The accepted file adds one key to the four defaults and replaces none, so the expected
        // table has five entries.
        if (c.used) expected["a"] = "bc";
        EXPECT_EQ(Table().dicStringCurr, expected);
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << "a language without a file is normal";
    }
}

TEST_F(MutilLanguageTest, BadLanguageFileGivesOneLogLineAndTheDefaultTable) {
    // These texts are all longer than ten characters, so they get past the length check and are
    // refused for their content. That is why an error line is expected here and none for a file
    // that is missing or too short.
    const std::pair<const char*, const char*> cases[] = {
        {"not JSON", R"({"hello": "Hallo", "play": )"},
        {"an array", R"(["hello", "Hallo", "play"])"},
        {"a number value", R"({"hello": "Hallo", "count": 12})"},
        {"a nested object", R"({"hello": {"text": "Hallo"}})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ResetTable();
        WriteLang("de", text);
        Table().setDeviceLanguageCode("de");
        LogCapture log;
        Table().initRes();
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("Langs/de"));
        // A bad file is refused as a whole. In the number case "hello": "Hallo" is well formed and
        // comes before the bad entry, yet the table must still say "Hello".
        EXPECT_EQ(Table().dicStringCurr, DefaultTable());
        EXPECT_EQ(Table().languageCode4mutil, "de");
        EXPECT_FALSE(Table().isChangeFont);
    }
}

TEST_F(MutilLanguageTest, MissingDefaultFileLeavesTheLanguageAloneAndSaysSo) {
    RemoveLang("default");
    WriteLang("de", kGermanFile);
    Table().setDeviceLanguageCode("de");
    LogCapture log;
    Table().initRes();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Langs/default"));
    // The three German entries are used without a default beneath them, so a key found only in the
    // default file gives back the caller's own text.
    EXPECT_EQ(Table().dicStringCurr.size(), 3u);
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("only_default", "shown as given"), "shown as given");

    // The reset also puts the device code back to the default, so this load has no other language
    // to fall back on. Clearing the log makes the count start again: the missing file is reported
    // once, although it is now both the wanted language and the fallback.
    ResetTable();
    log.Clear();
    Table().initRes();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(Table().dicStringCurr.empty());
}

TEST_F(MutilLanguageTest, ReplacementFontFollowsTheListedLanguages) {
    WriteLang("de", kGermanFile);
    Table().listCountryChangeFont = {"de"};
    Table().setDeviceLanguageCode("de");
    Table().initRes();
    EXPECT_TRUE(Table().isChangeFont);
    // Choosing "default" means following the device again.
    Table().setLang("default");
    // The code is the resolved one, "de", and not the word "default" that was passed in. The
    // German file is listed for the replacement font, so the flag stays set.
    EXPECT_EQ(Table().languageCode4mutil, "de");
    EXPECT_TRUE(Table().isChangeFont);
    Table().setLang("fr");  // no file: the default table, drawn with the usual font
    EXPECT_FALSE(Table().isChangeFont);
}

// Follows one table through two loads. hello goes from "Hello" to "Hallo" to "Bonjour", while play
// goes from "Play" to "Spielen" and stays there because French lacks it. This differs from initRes
// with French already chosen, where play reads "Play".
TEST_F(MutilLanguageTest, SetLangKeepsTheChoiceAndReplacesEntries) {
    WriteLang("de", kGermanFile);
    WriteLang("fr", R"({"hello": "Bonjour", "only_fr": "Seulement"})");
    Table().setDeviceLanguageCode("de");
    Table().initRes();
    Table().setLang("fr");
    // setLang stores the choice as well as loading it, under the same key that initRes reads.
    EXPECT_EQ(PlayerPrefs::GetString("mem_set_lang", ""), "fr");
    EXPECT_EQ(Table().languageCode4mutil, "fr");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("hello", ""), "Bonjour");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("only_fr", ""), "Seulement");
    // Entries of the earlier language that the new one lacks stay.
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("play", ""), "Spielen");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("only_de", ""), "Nur Deutsch");
}

TEST_F(MutilLanguageTest, ReInitResReadsTheDeviceLanguageOnlyWhenNoneWasChosen) {
    WriteLang("de", kGermanFile);
    Table().initRes();  // device still "default"
    Table().setDeviceLanguageCode("de");

    // Written directly, since setLang would load a table itself. A stored "default" counts as a
    // choice for reInitRes, so German is not loaded although the device now reports it;
    // setLang("default"), by contrast, follows the device.
    PlayerPrefs::SetString("mem_set_lang", "default");
    Table().reInitRes();
    EXPECT_EQ(Table().dicStringCurr, DefaultTable()) << "a chosen language is kept";

    // Deleting the key, not storing "default", is what lets reInitRes take the device language.
    PlayerPrefs::DeleteKey("mem_set_lang");
    LogCapture log;
    Table().reInitRes();
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("hello", ""), "Hallo");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("only_default", ""), "Fallback");
    EXPECT_EQ(Table().languageCode4mutil, "de");
    EXPECT_TRUE(log.Contains("travok: mutil lang reInitRes languageCode4mutil=de"));
    EXPECT_TRUE(log.Contains("travok: mutil lang reInitRes lang=de"));

    // Now the table is German: not re-read again.
    WriteLang("de", R"({"hello": "Servus"})");
    // languageCode4mutil already equals the device code, so the changed file is not opened and
    // "Hallo" remains. The new text is well over ten characters, so its length is not the reason.
    Table().reInitRes();
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("hello", ""), "Hallo");
}

// reInitRes is stricter than initRes and fails differently. A file of exactly ten characters,
// which initRes accepts, is passed over here without an error, and after either kind of refusal
// languageCode4mutil keeps its old value instead of taking the device's code.
TEST_F(MutilLanguageTest, ReInitResRejectsShortAndBadFilesWithoutTouchingTheTable) {
    const std::pair<const char*, int> cases[] = {
        {R"({"a":"bc"})", 0},           // exactly ten characters: too short here
        {R"({"hello": 5, "x": "y"})", 1},  // bad: one line
    };
    for (const auto& [text, errors] : cases) {
        SCOPED_TRACE(text);
        ResetTable();
        // Loads the default table first, so that there is something for a refused reInitRes to
        // leave unchanged.
        Table().initRes();
        WriteLang("de", text);
        Table().setDeviceLanguageCode("de");
        LogCapture log;
        Table().reInitRes();
        EXPECT_EQ(log.Count(LogLevel::Error), errors);
        // The second text has a valid entry x after the bad one, and that entry must not reach the
        // table either.
        EXPECT_EQ(Table().dicStringCurr, DefaultTable());
        EXPECT_EQ(Table().languageCode4mutil, "default");
    }
}

TEST_F(MutilLanguageTest, LookUpFormatsOnlyTableEntriesAndOnlyWhenAsked) {
    Table().initRes();
    const FormatArg twelve(12);
    EXPECT_EQ(MutilLanguage::getStringWithKey("level_x", StateCapText::None, FormatText::F_Int, twelve, ""), "Level 12");
    // The argument is inserted untrimmed: "Level " followed by " 7" gives two spaces.
    EXPECT_EQ(MutilLanguage::getStringWithKey("level_x", StateCapText::None, FormatText::F_String, FormatArg(" 7"), ""),
              "Level  7");
    EXPECT_EQ(MutilLanguage::getStringWithKey("level_x", StateCapText::None, FormatText::F_Float, FormatArg(2.5), ""),
              "Level 2.5");
    // With FormatText::None the argument is ignored and the placeholder stays in the text.
    EXPECT_EQ(MutilLanguage::getStringWithKey("level_x", StateCapText::None, FormatText::None, twelve, ""), "Level {0}");
    // A missing key gives the default unformatted; the component's default is "".
    EXPECT_EQ(MutilLanguage::getStringWithKey("missing", StateCapText::None, FormatText::F_Int, twelve, "x{0}"), "x{0}");
    // Capitalisation still applies to the caller's default, although formatting does not: "ab"
    // comes back as "AB".
    EXPECT_EQ(MutilLanguage::getStringWithKey("missing", StateCapText::AllCap, FormatText::None, twelve, "ab"), "AB");
    EXPECT_EQ(MutilLanguage::getStringWithKeyNormal("missing", ""), "");

    // Entries can be put straight into the table, which spares a language file for a single text.
    Table().dicStringCurr["pair"] = "{0} of {1}";
    const FormatArg args[] = {FormatArg(2), FormatArg(3)};
    EXPECT_EQ(MutilLanguage::getStringWithKey2("pair", StateCapText::AllCap, FormatText::F_String, args), "2 OF 3");
    EXPECT_EQ(MutilLanguage::getStringWithKey2("missing", StateCapText::None, FormatText::F_String, args), "");
}

TEST_F(MutilLanguageTest, CapitalisationModes) {
    struct Case {
        const char* text;
        StateCapText cap;
        const char* expected;
    };
    // FirstCapOnly raises the first letter and lowers the rest, while FirstCap leaves the rest
    // alone. The value 9 names no mode and must leave the text unchanged. In the Unicode cases the
    // first letter can take more than one byte, and "straße" grows from six letters to seven, so
    // changing case byte by byte in place would not do.
    const Case cases[] = {
        {"hELLO wORLD", StateCapText::FirstCapOnly, "Hello world"},
        {"hELLO wORLD", StateCapText::FirstCap, "HELLO wORLD"},
        {"hELLO wORLD", StateCapText::AllCap, "HELLO WORLD"},
        {"hELLO wORLD", StateCapText::AllLow, "hello world"},
        {"hELLO wORLD", StateCapText::None, "hELLO wORLD"},
        {"hELLO wORLD", static_cast<StateCapText>(9), "hELLO wORLD"},
        {"a", StateCapText::FirstCap, "A"},
        {"a", StateCapText::FirstCapOnly, "A"},
        {"", StateCapText::FirstCap, ""},
        {"", StateCapText::AllCap, ""},
        // Unicode letters follow their own case rules.
        {"élan VITAL", StateCapText::FirstCapOnly, "Élan vital"},
        {"straße", StateCapText::AllCap, "STRASSE"},
        {"ĐƯỜNG", StateCapText::AllLow, "đường"},
        {"لعب", StateCapText::AllCap, "لعب"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + engine::EnumToString(c.cap));
        // Each case runs twice, directly through ApplyCap and then through a look-up of the key
        // "k", which is overwritten on every pass. The two routes have to agree.
        EXPECT_EQ(MutilLanguage::ApplyCap(c.text, c.cap), c.expected);
        Table().dicStringCurr["k"] = c.text;
        EXPECT_EQ(MutilLanguage::getStringWithKey("k", c.cap, FormatText::None, FormatArg(""), "?"), c.expected);
    }
}

} // namespace
