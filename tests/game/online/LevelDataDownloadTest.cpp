// The level-data download against a loopback game server: the exact
// request, the archive unpacked beside the old data and put in its place,
// the version recorded only then, and refused archives leaving the old data.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"
#include "online/APIHub.h"
#include "online/API_DownLoadLevel.h"
#include "online/ApiManager.h"
#include "online/DataUser.h"
#include "online/OnlineSettings.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"
#include "tests/support/ZipArchive.h"

using testnet::StepUntil;

namespace {

namespace fs = std::filesystem;

// Binary mode leaves line endings untouched. A file that cannot be opened reads as an empty
// string, so a match with non-empty text also proves that the file exists.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Provides what a level-data request draws on: the game server's address, a user whose id and
// token go into the request, and a data folder inside the sandbox. The hub is added after these,
// so they are in place when it starts up.
class LevelDataDownloadTest : public SandboxTest {
protected:
    LevelDataDownloadTest() : SandboxTest(Sandbox::Options{.androidDevice = true}) {}

    void SetUp() override {
        // The reply is built from archive at the time of the request, so a test picks the bytes by
        // assigning that member before it asks.
        server.Answer("GET", "/api/level-data", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(archive.begin(), archive.end()), "application/zip");
        });
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        OnlineSettings::gameServer = server.Base();
        engine::GameObject::Create("ApiManager")->AddComponent<Myapi::ApiManager>();
        auto* users = engine::GameObject::Create("DataUserManager")->AddComponent<master::DataUserManager>();
        users->dataUser = std::make_shared<DataUser>();
        users->dataUser->player_uuid = "android_abc";
        users->dataUser->access_token = "tok-5";
        DataManager::PathDataLevel = (sandbox.persistentPath() / "DataLevel").string();
        hub = engine::GameObject::Create("APIHub")->AddComponent<APIHub>();
        // The hub's start-up requests go to a ranking server nobody set.
        engine_.RunFrames(2, 1.0f / 60.0f);
    }
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    fs::path Folder() const { return DataManager::PathDataLevel; }
    // The suffix is added to the folder's own path, so the staging folder is a sibling of the data
    // folder and not inside it.
    fs::path Staging() const { return DataManager::PathDataLevel + APIHub::kLevelDataStagingSuffix; }
    // Asks for the announced version and waits until the answer was handled.
    void RequestAndSettle() {
        // A higher request count shows that the server was asked, and countRequest back at 0 that
        // the answer was dealt with. Waiting for the first alone would let checks run before the
        // archive was handled.
        const std::size_t before = server.RequestCount();
        hub->RequestGetLevelData();
        StepUntil(engine_, [&] {
            return server.RequestCount() > before && Myapi::API_DownLoadLevel::Instance().countRequest == 0;
        });
    }
    // Leaves a marker file and version 3. Whether the marker survives tells later checks if the
    // folder was replaced.
    void InstallOldData() {
        fs::create_directories(Folder());
        std::ofstream(Folder() / "old") << "old";
        // Called with an argument this stores the version; the checks call it without one to read
        // it.
        DataManager::DataLevelVersionUpdate(3);
    }

    testnet::RecordingHttpsServer server;
    std::vector<std::uint8_t> archive;
    engine::HttpClientSettings previous_;
    APIHub* hub = nullptr;
};

TEST_F(LevelDataDownloadTest, ANewVersionIsDownloadedUnpackedAndThenRecorded) {
    InstallOldData();
    // One entry lies at the top and one in a folder, so unpacking has to create State0 as well.
    archive = testzip::Make({{"Level 1", "one"}, {"State0/Level 2", "two"}});
    // This is the announced version. It differs from the recorded 3, and that is what makes the
    // hub ask for the data.
    DataManager::DataLevelVersionUpdateCache = 4;
    RequestAndSettle();

    const auto sent = server.RequestsTo("/api/level-data");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].target, "/api/level-data?player_uuid=android_abc&version=4");
    EXPECT_EQ(sent[0].Header("Authorization"), "Bearer tok-5");
    EXPECT_EQ(sent[0].Header("Content-Type"), "application/json");

    EXPECT_EQ(DataManager::DataLevelVersionUpdate(), 4);
    EXPECT_EQ(Read(Folder() / "Level 1"), "one");
    EXPECT_EQ(Read(Folder() / "State0" / "Level 2"), "two");
    EXPECT_FALSE(fs::exists(Folder() / "old")) << "the new data replaces the old";
    EXPECT_FALSE(fs::exists(Staging()));

    // The same version again asks nothing.
    hub->RequestGetLevelData();
    // With 4 both announced and recorded there is nothing to fetch. The frames give a mistaken
    // request time to show up in the count.
    engine_.RunFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(LevelDataDownloadTest, ARefusedOrMissingArchiveLeavesTheOldDataAndVersion) {
    InstallOldData();
    DataManager::DataLevelVersionUpdateCache = 4;
    for (const testzip::Entries& entries :
         {testzip::Entries{{"Level 1", "one"}, {"../escaped", "bad"}}, testzip::Entries{{"Level 1", "one"}, {"/abs", "x"}}}) {
        // In both archives a good entry precedes one whose path leads out of the folder, by ".."
        // or by being absolute. The good entry must not reach the data folder either: an archive
        // is taken whole or not at all.
        archive = testzip::Make(entries);
        RequestAndSettle();
        EXPECT_EQ(DataManager::DataLevelVersionUpdate(), 3);
        EXPECT_EQ(Read(Folder() / "old"), "old");
        EXPECT_FALSE(fs::exists(Folder() / "Level 1"));
        EXPECT_FALSE(fs::exists(Staging()));
        // The data folder and the staging folder share a parent, so "../escaped" taken from either
        // one would land here.
        EXPECT_FALSE(fs::exists(Folder().parent_path() / "escaped"));
    }
    // These four bytes are no zip archive; after them the server answers with an error instead of
    // data.
    archive = {'n', 'o', 'p', 'e'};
    RequestAndSettle();
    server.Fail("/api/level-data", 500);
    RequestAndSettle();
    // Two requests come from the loop, one from the unreadable bytes and one from the error. The
    // hub asks again each time because version 4 was not recorded after a failure.
    EXPECT_EQ(server.RequestCount(), 4u);
    EXPECT_EQ(DataManager::DataLevelVersionUpdate(), 3);
    EXPECT_EQ(Read(Folder() / "old"), "old");
}

TEST_F(LevelDataDownloadTest, VersionZeroRemovesTheDataAndNoVersionAsksNothing) {
    InstallOldData();
    // With -1 nothing is announced, so the data stays. With 0 the folder is removed and 0 recorded
    // within the call itself, before a frame has run, and in neither case is the server asked.
    DataManager::DataLevelVersionUpdateCache = -1;
    hub->RequestGetLevelData();
    EXPECT_TRUE(fs::exists(Folder() / "old"));
    DataManager::DataLevelVersionUpdateCache = 0;
    hub->RequestGetLevelData();
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_EQ(DataManager::DataLevelVersionUpdate(), 0);
    engine_.RunFrames(10, 1.0f / 60.0f);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(LevelDataDownloadTest, ADownloadAskedWhileOneIsInFlightHearsNoneAtOnce) {
    archive = testzip::Make({{"Level 1", "one"}});
    const DataUser user;
    // Zero means not called yet, 1 that bytes came and -1 that none did. The second callback runs
    // inside its own Request while the first is still waiting, so second is checked before the
    // engine is stepped.
    int first = 0;
    int second = 0;
    Myapi::API_DownLoadLevel::Instance().Request([&first](auto bytes) { first = bytes ? 1 : -1; }, user, 2, 15);
    Myapi::API_DownLoadLevel::Instance().Request([&second](auto bytes) { second = bytes ? 1 : -1; }, user, 2, 15);
    EXPECT_EQ(second, -1);
    ASSERT_TRUE(StepUntil(engine_, [&first] { return first != 0; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(server.RequestCount(), 1u);
}

} // namespace
