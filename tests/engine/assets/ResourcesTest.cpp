/*
 * Checks how resources are looked up under the data folder and read as text, bytes or JSON. The
 * fixture points the application's data path at a folder of test files for each test and puts the
 * old one back afterwards. Three kinds of failure are kept apart by what they log: a missing
 * resource gives an empty result in silence, a path that leaves the folder is refused with an
 * error for each call, and broken JSON gives a single error line.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "test_paths.h"

using engine::Application;
using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    // The data path is shared by the whole process, so the old value is kept for TearDown. Without
    // that, later tests would read from the fixtures folder.
    void SetUp() override {
        previous_ = Application::dataPath();
        Application::SetDataPath(std::string(TEST_FIXTURES_DIR) + "/resources");
    }
    void TearDown() override { Application::SetDataPath(previous_); }

private:
    std::string previous_;
};

TEST_F(ResourcesTest, FindsEachKindByPathWithoutExtension) {
    struct Case {
        const char* path;
        const char* text;
    };
    const Case cases[] = {
        {"Tables/notes", "plain words\n"},
        {"Tables/colours", "id,name\n1,red\n"},
        {"Tables/both", "{\"from\": \"json\"}"},   // ".json" is tried before ".txt"
        {"Tables/both.txt", "from txt"},           // a full file name also works
        {"Tables/README", "exact name"},           // a file without extension
        {"Tables//notes", "plain words\n"},
    };
    // Each case needs Exists and LoadText to agree, so both have to resolve a path to the same
    // file, including one with a doubled slash.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(Resources::Exists(c.path));
        auto text = Resources::LoadText(c.path);
        ASSERT_TRUE(text.has_value());
        EXPECT_EQ(*text, c.text);
    }
}

TEST_F(ResourcesTest, BytesComeBackUnchanged) {
    auto bytes = Resources::LoadBytes("Tables/blob");
    ASSERT_TRUE(bytes.has_value());
    // The zero byte and 0xff are there to catch a loader that stops at a terminator or treats the
    // data as text.
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{0x00, 0x01, 0x02, 0xff}));
}

TEST_F(ResourcesTest, MissingResourceIsQuietNullopt) {
    LogCapture log;
    // Besides a name that does not exist, these are a folder, a wrong extension on a resource that
    // exists as JSON, and a file name with a trailing slash. None of them counts as a resource.
    for (const char* path : {"Tables/none", "Tables", "Langs/default.xml", "Tables/notes/"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_FALSE(Resources::LoadBytes(path).has_value());
        EXPECT_FALSE(Resources::LoadJson(path).has_value());
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, PathsLeavingTheDataFolderAreRefused) {
    // Points at a file that exists beside the resources folder, so an empty result cannot be
    // explained by the file being absent.
    const std::string outside = std::string(TEST_FIXTURES_DIR) + "/outside-resources";
    const std::string refused[] = {
        "../outside-resources",          // exists one folder up
        "Tables/../../outside-resources",
        "..",
        "Tables\\..\\..\\outside-resources",
        outside,                         // absolute, and the file exists
        outside + ".txt",
        "/etc/passwd",
        "",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        // A fresh capture per path keeps the counts separate.
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(path).has_value());
        EXPECT_FALSE(Resources::Exists(path));
        // LoadText and Exists each log their own refusal, which makes two.
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("Resources: refused"));
    }
    // A name that merely starts with dots stays inside.
    LogCapture log;
    // The part "..notes" is a plain file name, not a step to the parent. It is looked up and found
    // missing, so nothing is logged, unlike a refusal.
    EXPECT_FALSE(Resources::LoadText("Tables/..notes").has_value());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, JsonParsesAndBadJsonGivesOneErrorLine) {
    auto langs = Resources::LoadJson("Langs/default");
    ASSERT_TRUE(langs.has_value());
    EXPECT_EQ((*langs)["hello"], "Hello");

    // Bad syntax, a number past the range of a double (the library throws
    // another kind of error for it), arrays nested a hundred deep.
    for (const char* name : {"bad", "overflow", "deep"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string("Broken/") + name;
        LogCapture log;
        EXPECT_FALSE(Resources::LoadJson(path).has_value());
        // The exact count matters: a failure reported both by the parser's handler and by the
        // loader would give two lines.
        ASSERT_EQ(log.Lines().size(), 1u);
        const LogCapture::Line line = log.Lines().front();
        EXPECT_EQ(line.level, LogLevel::Error);
        // The line has to name the resource as the caller asked for it, in quotes, and also the
        // file that was found, with its extension.
        EXPECT_NE(line.text.find("\"" + path + "\""), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(std::string(name) + ".json"), std::string::npos) << line.text;
        // Parser messages may contain line breaks, and the log entry must stay on one line.
        EXPECT_EQ(line.text.find('\n'), std::string::npos) << line.text;

        // The same file still reads as text.
        EXPECT_TRUE(Resources::LoadText(path).has_value());
    }
}

} // namespace
