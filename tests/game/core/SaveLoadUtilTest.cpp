#include "core/SaveLoadUtil.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "core/SaveFiles.h"
#include "engine/device/Application.h"
#include "engine/core/Log.h"
#include "engine/text/Base64.h"
#include "engine/io/QueuedWrites.h"
#include "tests/support/HeldWrites.h"
#include "tests/support/Sandbox.h"
#include "tests/support/FileBytes.h"

namespace fs = std::filesystem;
using test_files::Slurp;
using test_files::Put;
using engine::LogCapture;
using engine::LogLevel;
using master::SaveFiles;
using master::SaveLoadUtil;
using master::TypeSave;

// A small record of the kind the game saves: members in declaration order.
struct KnotRecord {
    std::string name = "fresh";
    std::int32_t level = 1;
    std::vector<std::string> tags;
    bool operator==(const KnotRecord&) const = default;
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const KnotRecord& r) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "name", r.name);
    JsonFields::Write(j, "level", r.level);
    JsonFields::Write(j, "tags", r.tags);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, KnotRecord& r) {
    JsonFields::ExpectObject(j, "KnotRecord");
    JsonFields::Read(j, "name", r.name);
    JsonFields::Read(j, "level", r.level);
    JsonFields::Read(j, "tags", r.tags);
}

namespace {

const KnotRecord kKnot{"Knot", 7, {"\xC3\xA9", "\xF0\x9F\x98\x80"}};
const std::string kKnotJson = "{\"name\":\"Knot\",\"level\":7,\"tags\":[\"\xC3\xA9\",\"\xF0\x9F\x98\x80\"]}";
// The text above enciphered with the game's password and salt, made once with
// Python's hashlib.pbkdf2_hmac and the openssl command line (see the
// EncryptionHelper tests for the recipe).
const std::string kKnotCipherBase64 =
    "uk2tzCUMIG1sNPA4vL2zk1WTH1hq86SH5PfCUTn21EzG9OsWVBFpJ5IebF+oOuOcmNQCclawlxwhsRQsv7ZPAWVj7FcauvpCpZVKt2gmaEMHC"
    "DErD8ZMeccklKdndw/F";

std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The SHA-256 of the bytes in lower-case hex, as a line of a digest file holds it.
std::string Sha256Hex(const std::string& bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0F];
    }
    return hex;
}

class SaveLoadUtilTest : public SandboxTest {
protected:
    fs::path File(const std::string& name) const { return dir_ / name; }

    const fs::path root_ = sandbox.root();
    const fs::path dir_ = sandbox.persistentPath();
};

TEST_F(SaveLoadUtilTest, PlainFilesHoldTheCompactJsonInDeclaredOrder) {
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "knot.json", false, TypeSave::None));
    EXPECT_EQ(Slurp(File("knot.json")), kKnotJson); // UTF-8, no byte-order mark, no line break
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("knot.json", false, TypeSave::None), kKnot);
}

TEST_F(SaveLoadUtilTest, EncipheredFilesHoldTheBareCiphertext) {
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "knot.bin", false, TypeSave::Encryption));
    EXPECT_EQ(engine::Base64Encode(Slurp(File("knot.bin"))), kKnotCipherBase64);
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("knot.bin", false, TypeSave::Encryption), kKnot);

    // An enciphered file read as plain is not JSON: no record, and the file is kept aside.
    LogCapture log;
    EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("knot.bin", false, TypeSave::None), nullptr);
    EXPECT_TRUE(log.Contains("does not hold a valid record"));
    EXPECT_EQ(engine::Base64Encode(Slurp(File("knot.bin.damaged"))), kKnotCipherBase64);
    EXPECT_EQ(engine::Base64Encode(Slurp(File("knot.bin"))), kKnotCipherBase64);
}

TEST_F(SaveLoadUtilTest, TheAwaitableLoadGivesTheSameRecordBetweenItsLogLines) {
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "knot.bin", false, TypeSave::Encryption));
    LogCapture log;
    auto loaded = SaveLoadUtil::LoadDataAsync<KnotRecord>("knot.bin", false, TypeSave::Encryption).RunSynchronously();
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(*loaded);
    EXPECT_EQ(**loaded, kKnot);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].text, "Start Load knot.bin");
    EXPECT_EQ(log.Lines()[1].text, "End Load knot.bin");

    auto bytes = SaveLoadUtil::LoadDataFSAsync("knot.bin", false).RunSynchronously();
    ASSERT_TRUE(bytes && *bytes);
    EXPECT_EQ(master::EncryptionHelper::DecryptAsync(**bytes, std::string(SaveLoadUtil::PASSWORD),
                                                     std::string(SaveLoadUtil::SALT))
                  .RunSynchronously(),
              kKnotJson);
}

TEST_F(SaveLoadUtilTest, MembersTheTextLacksKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    Put(File("partial.json"), R"({"level":12,"colour":"red","tags":null})");
    const auto record = SaveLoadUtil::LoadData<KnotRecord>("partial.json", false, TypeSave::None);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(*record, (KnotRecord{"fresh", 12, {}}));

    Put(File("null.json"), "null");
    EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("null.json", false, TypeSave::None), nullptr);
}

TEST_F(SaveLoadUtilTest, AMissingOrEmptyFileLoadsAsNullAndIsCreatedEmpty) {
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached stream" : "no cached stream");
        const std::string name = cached ? "sub/cached.ssv" : "sub/plain.ssv";
        LogCapture log;
        EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>(name, cached, TypeSave::Encryption), nullptr);
        EXPECT_TRUE(fs::is_regular_file(File(name)));
        EXPECT_EQ(fs::file_size(File(name)), 0u);
        // Loading again: the file is now empty, which counts as missing.
        EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>(name, cached, TypeSave::Encryption), nullptr);
        ASSERT_EQ(log.Lines().size(), 2u);
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.level, LogLevel::Info);
            EXPECT_EQ(line.text, name + " not exist, returning null");
        }
        EXPECT_FALSE(fs::exists(File(name + ".damaged")));
    }
}

// A record that starts from its default: a missing file stays missing (a
// first start writes nothing for it), a file that is there loads as
// LoadData gives it, a damaged one still kept aside.
TEST_F(SaveLoadUtilTest, ALoadOfAnExistingFileLeavesAMissingOneMissing) {
    LogCapture log;
    EXPECT_FALSE(SaveLoadUtil::Exists("knot.bin"));
    EXPECT_EQ(SaveLoadUtil::LoadExistingData<KnotRecord>("knot.bin", true, TypeSave::Encryption), nullptr);
    EXPECT_FALSE(fs::exists(File("knot.bin")));
    EXPECT_FALSE(SaveLoadUtil::HasCachedStream("knot.bin"));
    EXPECT_TRUE(log.Contains("knot.bin not exist, returning null"));

    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "knot.bin", false, TypeSave::Encryption));
    EXPECT_TRUE(SaveLoadUtil::Exists("knot.bin"));
    EXPECT_EQ(*SaveLoadUtil::LoadExistingData<KnotRecord>("knot.bin", false, TypeSave::Encryption), kKnot);

    Put(File("broken.bin"), "not a cipher");
    EXPECT_EQ(SaveLoadUtil::LoadExistingData<KnotRecord>("broken.bin", false, TypeSave::Encryption), nullptr);
    EXPECT_EQ(Slurp(File("broken.bin.damaged")), "not a cipher");

    EXPECT_FALSE(SaveLoadUtil::Exists("../outside.bin")) << "a name that cannot be used";
}

// Every file that exists but gives no record is kept aside before the caller
// saves its fresh record over it.
TEST_F(SaveLoadUtilTest, UnusableFilesLoadAsNullAndAreKeptAside) {
    const std::vector<std::uint8_t> good = engine::Base64Decode(kKnotCipherBase64).value();
    std::vector<std::uint8_t> damaged = good;
    damaged[damaged.size() - 20] ^= 0x5A; // the last block's padding breaks
    const struct {
        const char* what;
        std::string content;
        TypeSave mode;
        std::vector<std::string> warnings; // in order
    } cases[] = {
        {"enciphered, truncated to a length that is not a multiple of 16",
         AsText({good.begin(), good.end() - 7}), TypeSave::Encryption,
         {"EncryptionHelper: cannot decipher: ", "Can't decrypt file bad.ssv", "kept a copy"}},
        {"enciphered, a damaged block", AsText(damaged), TypeSave::Encryption,
         {"EncryptionHelper: cannot decipher: ", "Can't decrypt file bad.ssv", "kept a copy"}},
        {"enciphered, garbage of whole blocks", std::string(48, 'x'), TypeSave::Encryption,
         {"EncryptionHelper: cannot decipher: ", "Can't decrypt file bad.ssv", "kept a copy"}},
        {"plain, not JSON", "{\"name\":\"Kn", TypeSave::None, {"does not hold a valid record", "kept a copy"}},
        {"plain, a member of the wrong type", R"({"name":"Knot","level":"seven"})", TypeSave::None,
         {"does not hold a valid record", "kept a copy"}},
        {"plain, not an object", "[1,2,3]", TypeSave::None, {"does not hold a valid record", "kept a copy"}},
        {"plain, not UTF-8", "{\"name\":\"\xFF\xFE\"}", TypeSave::None,
         {"does not hold a valid record", "kept a copy"}},
        {"plain, a member nested 70,000 deep",
         R"({"name":"Knot","extra":)" + std::string(70000, '[') + std::string(70000, ']') + "}", TypeSave::None,
         {"does not hold a valid record (the JSON nests deeper than 64 levels)", "kept a copy"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(File("bad.ssv.damaged"));
        // Not written by the game: no digest file vouches for it or against it.
        fs::remove(File("bad.ssv.sha256"));
        Put(File("bad.ssv"), c.content);
        LogCapture log;
        EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("bad.ssv", false, c.mode), nullptr);
        ASSERT_EQ(log.Lines().size(), c.warnings.size());
        for (std::size_t i = 0; i < c.warnings.size(); ++i) {
            EXPECT_EQ(log.Lines()[i].level, LogLevel::Warning);
            EXPECT_NE(log.Lines()[i].text.find(c.warnings[i]), std::string::npos) << log.Lines()[i].text;
        }
        EXPECT_EQ(Slurp(File("bad.ssv")), c.content); // the file itself stays as it was
        EXPECT_EQ(Slurp(File("bad.ssv.damaged")), c.content);

        // The caller starts a fresh record and saves it; the damaged copy survives.
        ASSERT_TRUE(SaveLoadUtil::SaveData(KnotRecord{}, "bad.ssv", false, c.mode));
        EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("bad.ssv", false, c.mode), KnotRecord{});
        EXPECT_EQ(Slurp(File("bad.ssv.damaged")), c.content);
    }
}

// The digest file beside every save: the SHA-256 of each content the file
// may hold, in lower-case hex, the newest first.
TEST_F(SaveLoadUtilTest, EverySaveKeepsTheDigestOfItsBytesBesideTheFile) {
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "knot.bin", false, TypeSave::Encryption));
    EXPECT_EQ(engine::Base64Encode(Slurp(File("knot.bin"))), kKnotCipherBase64) << "the file keeps its format";
    const std::string first = Sha256Hex(Slurp(File("knot.bin")));
    EXPECT_EQ(Slurp(File("knot.bin.sha256")), first + "\n");

    // The next save names its own bytes and those it replaces.
    ASSERT_TRUE(SaveLoadUtil::SaveData(KnotRecord{}, "knot.bin", false, TypeSave::Encryption));
    EXPECT_EQ(Slurp(File("knot.bin.sha256")), Sha256Hex(Slurp(File("knot.bin"))) + "\n" + first + "\n");
    ASSERT_TRUE(SaveLoadUtil::SaveData(KnotRecord{}, "knot.bin", false, TypeSave::Encryption));
    EXPECT_EQ(Slurp(File("knot.bin.sha256")), Sha256Hex(Slurp(File("knot.bin"))) + "\n") << "the same bytes again";

    // A file written before files were checked (or by hand) is read as it
    // is and gets its digest file at its next save.
    Put(File("old.json"), kKnotJson);
    LogCapture log;
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("old.json", false, TypeSave::None), kKnot);
    EXPECT_FALSE(fs::exists(File("old.json.sha256")));
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "old.json", false, TypeSave::None));
    EXPECT_EQ(Slurp(File("old.json.sha256")), Sha256Hex(kKnotJson) + "\n");

    // A digest file that is not one checks nothing: one warning, and the record loads.
    Put(File("old.json.sha256"), "not a digest");
    SaveLoadUtil::ClearCachedStreams();
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("old.json", false, TypeSave::None), kKnot);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("old.json.sha256 is not a digest file"));

    // Deleting a file deletes its digest file too.
    SaveLoadUtil::DeleteFile("knot.bin");
    EXPECT_FALSE(fs::exists(File("knot.bin")));
    EXPECT_FALSE(fs::exists(File("knot.bin.sha256")));
}

// Bytes that the old checks take for a record (or for no file at all) and
// that the digest file does not name: damaged, kept aside with one line, and
// the caller starts afresh.
TEST_F(SaveLoadUtilTest, BytesTheDigestFileDoesNotNameAreDamagedAndKeptAside) {
    std::string otherRecord;
    {
        const auto cipher = master::EncryptionHelper::Encrypt(R"({"name":"Other","level":70,"tags":[]})",
                                                              SaveLoadUtil::PASSWORD, SaveLoadUtil::SALT);
        ASSERT_TRUE(cipher);
        otherRecord = AsText(*cipher);
    }
    std::string digitChanged = kKnotJson;
    digitChanged[digitChanged.find('7')] = '9';
    const struct {
        const char* what;
        std::string content;
        TypeSave mode;
    } cases[] = {
        {"plain, a digit changed", digitChanged, TypeSave::None},
        {"enciphered, the blocks of another record", otherRecord, TypeSave::Encryption},
        {"enciphered, emptied", "", TypeSave::Encryption},
        {"enciphered, garbage of whole blocks", std::string(48, 'x'), TypeSave::Encryption},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(File("bad.ssv.damaged"));
        ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "bad.ssv", false, c.mode));
        Put(File("bad.ssv"), c.content);
        SaveLoadUtil::ClearCachedStreams(); // a later start
        LogCapture log;
        EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("bad.ssv", false, c.mode), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
        EXPECT_EQ(log.Lines()[0].text, "SaveLoadUtil: bad.ssv does not match the digest kept beside it: it is "
                                       "damaged; kept a copy as bad.ssv.damaged, returning null");
        EXPECT_EQ(Slurp(File("bad.ssv")), c.content);
        EXPECT_EQ(Slurp(File("bad.ssv.damaged")), c.content);

        // The caller saves its fresh record; the damaged copy stays.
        ASSERT_TRUE(SaveLoadUtil::SaveData(KnotRecord{}, "bad.ssv", false, c.mode));
        SaveLoadUtil::ClearCachedStreams();
        EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("bad.ssv", false, c.mode), KnotRecord{});
        EXPECT_EQ(Slurp(File("bad.ssv.damaged")), c.content);
    }
}

// A save put in place in two steps, its digest file then the file: cut short
// between them (the kill is played by a file that cannot be put in place),
// the old content still loads; a damaged one never comes to look good.
TEST_F(SaveLoadUtilTest, ASaveCutShortBetweenItsTwoFilesNeverMakesAGoodFileLookDamaged) {
    const auto block = [this](const std::string& name) { fs::create_directories(File(name + ".writing")); };
    const auto unblock = [this](const std::string& name) { fs::remove_all(File(name + ".writing")); };

    // The digest file is in place, the file is not.
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "knot.bin", false, TypeSave::Encryption));
    block("knot.bin");
    EXPECT_FALSE(SaveLoadUtil::SaveData(KnotRecord{}, "knot.bin", false, TypeSave::Encryption));
    unblock("knot.bin");
    SaveLoadUtil::ClearCachedStreams();
    {
        LogCapture log;
        EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("knot.bin", false, TypeSave::Encryption), kKnot);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }

    // The digest file cannot be written: the file is not put in place either.
    block("knot.bin.sha256");
    {
        LogCapture log;
        EXPECT_FALSE(SaveLoadUtil::SaveData(KnotRecord{}, "knot.bin", false, TypeSave::Encryption));
        EXPECT_EQ(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("which it is checked against, was not written"));
    }
    unblock("knot.bin.sha256");
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("knot.bin", false, TypeSave::Encryption), kKnot);

    // The first save of a file written before files were checked, not read in this run.
    Put(File("old.json"), kKnotJson);
    block("old.json");
    EXPECT_FALSE(SaveLoadUtil::SaveData(KnotRecord{}, "old.json", false, TypeSave::None));
    unblock("old.json");
    SaveLoadUtil::ClearCachedStreams();
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("old.json", false, TypeSave::None), kKnot);

    // The fresh record saved over a damaged file.
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "bad.json", false, TypeSave::None));
    Put(File("bad.json"), "{\"name\":\"Kn0t\",\"level\":7,\"tags\":[]}");
    EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("bad.json", false, TypeSave::None), nullptr);
    block("bad.json");
    EXPECT_FALSE(SaveLoadUtil::SaveData(KnotRecord{}, "bad.json", false, TypeSave::None));
    unblock("bad.json");
    SaveLoadUtil::ClearCachedStreams();
    LogCapture log;
    EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("bad.json", false, TypeSave::None), nullptr);
    EXPECT_TRUE(log.Contains("bad.json does not match the digest kept beside it"));
}

TEST_F(SaveLoadUtilTest, AnUnreadableFileIsMovedAsideInsteadOfOverwritten) {
    // Its digest file, from a save before, goes with it.
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "data_user.ssv", false, TypeSave::Encryption));
    fs::remove(File("data_user.ssv"));
    SaveLoadUtil::ClearCachedStreams();
    fs::create_directories(File("data_user.ssv") / "odd");
    LogCapture log;
    EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("data_user.ssv", true, TypeSave::Encryption), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("moved the unreadable file data_user.ssv aside as data_user.ssv.damaged"));
    EXPECT_TRUE(fs::is_directory(File("data_user.ssv.damaged") / "odd"));
    EXPECT_FALSE(fs::exists(File("data_user.ssv.sha256")));
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "data_user.ssv", true, TypeSave::Encryption));
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>("data_user.ssv", true, TypeSave::Encryption), kKnot);
}

TEST_F(SaveLoadUtilTest, WhatWritesNothingLeavesTheOldFile) {
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "keep.json", false, TypeSave::None));

    LogCapture log;
    EXPECT_FALSE(SaveLoadUtil::SaveData(std::shared_ptr<KnotRecord>(), "keep.json", false, TypeSave::None));
    EXPECT_TRUE(log.Lines().empty());

    const auto unknown = static_cast<TypeSave>(2);
    EXPECT_FALSE(SaveLoadUtil::SaveData(KnotRecord{}, "keep.json", false, unknown));
    EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("keep.json", false, unknown), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("unknown save mode 2 for keep.json"));

    // A failing file system: the folder of the file cannot be created.
    Put(File("blocked"), "a file where a folder should be");
    log.Clear();
    EXPECT_FALSE(SaveLoadUtil::SaveData(kKnot, "blocked/record.json", false, TypeSave::None));
    // One line for its digest file, which comes first, and one for the file.
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Cannot write " + File("blocked/record.json").string() + " ("));

    EXPECT_EQ(Slurp(File("keep.json")), kKnotJson);
}

TEST_F(SaveLoadUtilTest, FileNamesStayInsideTheDataFolder) {
    for (const std::string name : {"../outside.json", "sub/../../outside.json", "/tmp/outside.json", "", "sub/"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_FALSE(SaveLoadUtil::SaveData(kKnot, name, false, TypeSave::None));
        EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>(name, false, TypeSave::None), nullptr);
        EXPECT_GE(log.Count(LogLevel::Error), 2);
        EXPECT_TRUE(log.Contains("nothing is read or written"));
    }
    EXPECT_FALSE(fs::exists(root_ / "outside.json"));
    EXPECT_FALSE(fs::exists("/tmp/outside.json"));

    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "sub/./inside.json", false, TypeSave::None));
    EXPECT_EQ(Slurp(File("sub/inside.json")), kKnotJson);
}

TEST_F(SaveLoadUtilTest, CachedStreamsRewriteTheWholeFileAndFollowEverySave) {
    const std::string name(SaveFiles::kDataUser);
    KnotRecord longer = kKnot;
    longer.tags.assign(20, "a rather long tag");
    ASSERT_TRUE(SaveLoadUtil::SaveData(longer, name, true, TypeSave::Encryption));
    EXPECT_TRUE(SaveLoadUtil::HasCachedStream(name));
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, name, true, TypeSave::Encryption));
    EXPECT_EQ(engine::Base64Encode(Slurp(File(name))), kKnotCipherBase64); // no trailing bytes of the longer record

    // A second owner of the same file shares the stream.
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>(name, true, TypeSave::Encryption), kKnot);
    // A save without the flag still reaches the stream.
    ASSERT_TRUE(SaveLoadUtil::SaveData(KnotRecord{}, name, false, TypeSave::Encryption));
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>(name, true, TypeSave::Encryption), KnotRecord{});

    // Deleting closes the stream first; the next save creates the file anew.
    SaveLoadUtil::DeleteFile(name);
    EXPECT_FALSE(SaveLoadUtil::HasCachedStream(name));
    EXPECT_FALSE(fs::exists(File(name)));
    SaveLoadUtil::DeleteFile(name); // a missing file is nothing to delete
    SaveLoadUtil::DeleteFile("");
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, name, true, TypeSave::Encryption));
    EXPECT_TRUE(SaveLoadUtil::HasCachedStream(name));
    EXPECT_EQ(*SaveLoadUtil::LoadData<KnotRecord>(name, true, TypeSave::Encryption), kKnot);
}

TEST_F(SaveLoadUtilTest, ByteFilesAreAlwaysEnciphered) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 250, 0};
    ASSERT_TRUE(SaveLoadUtil::SaveDataBytes(bytes, "blob.bin", false));
    EXPECT_EQ(fs::file_size(File("blob.bin")), 16u);
    EXPECT_EQ(SaveLoadUtil::LoadDataBytes("blob.bin", false), bytes);

    LogCapture log;
    EXPECT_FALSE(SaveLoadUtil::LoadDataBytes("none.bin", false).has_value());
    EXPECT_TRUE(log.Contains("none.bin not exist, returning null"));

    // Whole files by path, relative to the data folder or absolute.
    const auto full = SaveLoadUtil::SaveFile(bytes, "pictures/a.png", false);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(*full, SaveLoadUtil::GetWritablePath("pictures/a.png"));
    EXPECT_EQ(SaveLoadUtil::LoadFile("pictures/a.png", false), bytes);
    EXPECT_EQ(SaveLoadUtil::LoadFile(*full, true), bytes);
    EXPECT_FALSE(SaveLoadUtil::LoadFile("pictures/b.png", false).has_value());
    EXPECT_FALSE(SaveLoadUtil::LoadFile("", false).has_value());
    EXPECT_FALSE(SaveLoadUtil::SaveFile(bytes, "", false).has_value());
}

TEST(SaveFiles, IdsInFileNamesAreLimitedToSafeCharactersAndNeverShareAFile) {
    const std::string longSafe(300, 'e');
    const struct {
        std::string id;
        std::string expected;
    } cases[] = {
        {"race_2024-w12", "race_2024-w12"},  // safe ids keep their names
        {"ABCdef0189", "ABCdef0189"},
        {"", ""},
        {"a_b", "a_b"},
        {"a_-1224a8e9", "a_-1224a8e9"},
        {"a?", "a%3F"},
        {"a/b", "a%2Fb"},
        {"a.b", "a%2Eb"},
        {"../../etc/passwd", "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd"},
        {"x\\..\\y", "x%5C%2E%2E%5Cy"},
        {"caf\xC3\xA9 event", "caf%C3%A9%20event"},
        {"100%", "100%25"},
        {longSafe, "%%"},  // too long for a file name: hashed
        {std::string(70, '/'), "%%"},
    };
    std::set<std::string> files;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string safe = SaveFiles::SafeFileId(c.id);
        if (c.expected == "%%") {
            EXPECT_EQ(safe.size(), 66u);
            EXPECT_TRUE(safe.starts_with("%%"));
        } else {
            EXPECT_EQ(safe, c.expected);
        }
        EXPECT_EQ(safe.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_%"),
                  std::string::npos);
        EXPECT_LE(safe.size(), SaveFiles::kMaxEscapedIdLength);
        EXPECT_EQ(safe, SaveFiles::SafeFileId(c.id));  // the same id always gives the same file
        files.insert(safe);
    }
    EXPECT_EQ(files.size(), std::size(cases));  // no two ids share a file
    // The collision of the old names: an unsafe id against the safe id its
    // replacement-and-hash name was.
    EXPECT_NE(SaveFiles::SafeFileId("a?"), SaveFiles::SafeFileId("a_-1224a8e9"));
    EXPECT_NE(SaveFiles::SafeFileId(longSafe), SaveFiles::SafeFileId(longSafe + "e"));

    EXPECT_EQ(SaveFiles::EventUserFile("race7"), "event_user_race7");
    EXPECT_EQ(SaveFiles::DataEventUserFile("race7"), "daetaevsfentuasaer_race7.ab");
    EXPECT_EQ(SaveFiles::EventUserFile("../../x").find('/'), std::string::npos);
    EXPECT_EQ(SaveFiles::DataPackageFile(7), "data_package_7.pa");
    EXPECT_EQ(SaveFiles::DataPackageFile(12), "data_package_12.pa");
}

// As in the game, saves are queued: a record not yet in place is there for
// every look-up, a missing file created empty queues behind it, and a delete
// waits for what is queued so that nothing brings the file back.
TEST_F(SaveLoadUtilTest, QueuedSavesAreReadBackBeforeTheyAreInPlace) {
    {
        HeldWrites held(dir_);
        ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "knot.json", false, TypeSave::None));
        EXPECT_FALSE(fs::exists(File("knot.json")));
        EXPECT_TRUE(SaveLoadUtil::Exists("knot.json"));
        const auto existing = SaveLoadUtil::LoadExistingData<KnotRecord>("knot.json", false, TypeSave::None);
        ASSERT_NE(existing, nullptr);
        EXPECT_EQ(*existing, kKnot);
        const auto cached = SaveLoadUtil::LoadData<KnotRecord>("knot.json", true, TypeSave::None);
        ASSERT_NE(cached, nullptr);
        EXPECT_EQ(*cached, kKnot);
        EXPECT_EQ(SaveLoadUtil::LoadData<KnotRecord>("empty.json", false, TypeSave::None), nullptr);
        EXPECT_TRUE(SaveLoadUtil::Exists("empty.json"));
        EXPECT_FALSE(fs::exists(File("empty.json")));
    }
    EXPECT_EQ(Slurp(File("knot.json")), kKnotJson);
    EXPECT_TRUE(fs::is_regular_file(File("empty.json")));
    EXPECT_EQ(fs::file_size(File("empty.json")), 0u);

    engine::SetWritesQueued(true);
    ASSERT_TRUE(SaveLoadUtil::SaveData(kKnot, "gone.json", false, TypeSave::None));
    SaveLoadUtil::DeleteFile("gone.json");
    engine::SetWritesQueued(false);
    EXPECT_FALSE(fs::exists(File("gone.json")));
    EXPECT_FALSE(SaveLoadUtil::Exists("gone.json"));
}

TEST(SaveLoadUtilJsonSetting, LeavesOutNullAndDefaultMembersAtEveryDepth) {
    nlohmann::ordered_json body = {
        {"name", "Knot"}, {"empty", ""}, {"zero", 0}, {"off", false}, {"none", nullptr}, {"half", 0.5},
        {"list", nlohmann::ordered_json::array({{{"level", 0}, {"id", 3}}, 0})},
        {"child", {{"count", 0}, {"flag", true}}}, {"emptyList", nlohmann::ordered_json::array()},
    };
    EXPECT_EQ(SaveLoadUtil::JsonSetting.Write(body),
              R"({"name":"Knot","half":0.5,"list":[{"id":3},0],"child":{"flag":true},"emptyList":[]})");
    EXPECT_EQ(JsonWriterSetting{}.Write(body), body.dump());
}

} // namespace
