// The remote level bundle in the running game: the game is given an asset
// server (as --asset-server does) that serves, over HTTPS on loopback, the
// folder levelgen writes for the shipped bundles. Level 3's order row names
// the label "remote_levels_1", whose board has four ropes where the built-in
// level 3 has three. A fresh player who reaches level 3 has downloaded the
// label once and plays its board; after a restart it plays again without a
// download. With the server down, or with what it serves broken or unsafe,
// the built-in level plays, one line says why, nothing is written outside
// the download cache, and the next start tries again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/controllers/LevelController.h"
#include "engine/assets/RemoteCatalogue.h"
#include "core/DataManager.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiTestDriver.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "flow/PlayButton.h"
#include "flow/StartPanel.h"
#include "flow/level_screens/UIWinScreen.h"
#include "level_data/AddressableManager.h"
#include "level_data/LevelRemoteManager.h"
#include "online/OnlineSettings.h"
#include "test_paths.h"
#include "tests/support/TestHttpsServer.h"
#include "tests/support/app_world.h"
#include "tests/support/pack_offers.h"
#include "tools/levelgen/LevelGenerator.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLabel = "remote_levels_1";
constexpr int kBundleLevel = 3;
constexpr std::size_t kBuiltInRopes = 3;
constexpr std::size_t kBundleRopes = 4;
// The bundle's configuration gives level 3 this time limit; the built-in one 95.
constexpr int kBundleTimeLimit = 100;
const std::string kLevelPath = std::string("/") + kLabel + "/Level 3.bytes";
const std::string kConfigPath = std::string("/") + kLabel + "/ConfigLevel.csv";
const std::string kCataloguePath = "/catalog.json";
// Nothing listens on this port of the loopback address.
const std::string kDownServer = "https://127.0.0.1:1/";

std::string DownloadedKey() { return std::string(LevelRemoteManager::kKeyBundleDownloaded) + kLabel; }

// The bundles' folder levelgen writes from the shipped level description.
LevelGenerator::Files ShippedBundles() {
    std::ifstream in(LEVELGEN_DESCRIPTION_FILE, std::ios::binary);
    const nlohmann::json description = nlohmann::json::parse(in);
    LevelGenerator::Files files;
    std::string error;
    EXPECT_TRUE(LevelGenerator::BuildBundles(description, files, error)) << error;
    return files;
}

class RemoteBundleRoadTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        files_ = ShippedBundles();
        ASSERT_TRUE(files_.count("catalog.json"));
        ASSERT_TRUE(files_.count(std::string(kLabel) + "/Level 3.bytes"));
    }

    void TearDown() override {
        StopApp();
        if (server_) server_->Stop();
        if (previous_) engine::HttpClient::SetDefaultSettings(*previous_);
    }

    fs::path Folder() const { return sandbox.root() / "asset_server"; }
    fs::path Cache() const { return sandbox.persistentPath() / "caches" / AddressableManager::kBundleCacheFolder; }

    // Writes the folder as levelgen gave it, but without the files named in
    // `leaveOut` (their handlers answer instead), and starts the server on it.
    void Serve(const std::vector<std::string>& leaveOut = {},
               const std::function<void(httplib::SSLServer&)>& handlers = {}) {
        std::error_code error;
        fs::remove_all(Folder(), error);
        for (const auto& [relative, bytes] : files_) {
            if (std::find(leaveOut.begin(), leaveOut.end(), "/" + relative) != leaveOut.end()) continue;
            fs::create_directories((Folder() / relative).parent_path());
            std::ofstream(Folder() / relative, std::ios::binary) << bytes;
        }
        server_ = std::make_unique<testnet::TestHttpsServer>();
        server_->server().Get("/probe", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok", "text/plain");
        });
        if (handlers) handlers(server_->server());
        ASSERT_TRUE(server_->server().set_mount_point("/", Folder().string()));
        server_->Start();
        // The settings before the first server are the ones to put back.
        const engine::HttpClientSettings replaced = testnet::TrustByDefault(*server_);
        if (!previous_) previous_ = replaced;
    }

    // Starts the app as `ropegame --asset-server URL --probe-page URL` does.
    void Start(const std::string& assetServer) {
        StartApp();
        OnlineSettings::assetServer = assetServer;
        OnlineSettings::probePage = server_->Url("/probe");
        ASSERT_TRUE(RunThroughSplash());
    }
    void Start() { Start(server_->Url("/")); }

    // Steps (with the sockets served) until the download of the label has
    // ended, whatever its outcome.
    bool WaitForDownload() {
        return testnet::StepUntil(engine_, [] { return engine::PlayerPrefs::HasKey(DownloadedKey()); });
    }

    // From the main menu, taps play and gives the board once it is ready.
    Vornic::LevelController* PlayFromMenu() {
        engine_.RunFrames(120, kDt);
        pack_offers::CloseAll(engine_, kDt);
        MainScreenUI* menu = WaitForMenu();
        if (!menu) return nullptr;
        pack_offers::CloseAll(engine_, kDt);
        if (!engine::ui::Click(menu->GetMenuTabPanel<StartPanel>()->btnPlay->gameObject(), kDt)) return nullptr;
        if (!engine_.RunUntil([] { return GameManager::CurrentLevel == kBundleLevel; }, 600, kDt)) return nullptr;
        return ReadyBoard();
    }

    // Lines of warning or worse that name the label.
    static int LinesAboutTheLabel(const engine::LogCapture& log) {
        int count = 0;
        for (const engine::LogCapture::Line& line : log.Lines())
            if (line.level >= engine::LogLevel::Warning && line.text.find(kLabel) != std::string::npos) ++count;
        return count;
    }

    // Every file under the sandbox whose name holds `fragment`.
    std::vector<fs::path> FilesNamed(const std::string& fragment) const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sandbox.root()))
            if (entry.path().filename().string().find(fragment) != std::string::npos &&
                !entry.path().string().starts_with(Folder().string()))
                found.push_back(entry.path());
        return found;
    }

    LevelGenerator::Files files_;
    std::unique_ptr<testnet::TestHttpsServer> server_;
    std::optional<engine::HttpClientSettings> previous_;
};

} // namespace

TEST_F(RemoteBundleRoadTest, AFreshPlayerDownloadsTheBundleOnceAndPlaysItsBoardAgainAfterARestart) {
    Serve();
    FreshDevice();
    Start();
    ASSERT_EQ(DataManager::Level(), 1);
    // The start asks for the labels of the next levels: level 3's comes
    // while level 1 is on the board (the frames wait for the socket here).
    ASSERT_TRUE(WaitForDownload());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DownloadedKey(), -1), 1);
    // Levels 1 and 2, won by drags.
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(PlayLevelByDrags(), autoplay::Outcome::Won);
        UIWinScreen* win = WaitForWinScreen();
        ASSERT_NE(win, nullptr);
        ASSERT_TRUE(engine::ui::Click(win->continueButton->gameObject(), kDt));
        ASSERT_TRUE(testnet::StepUntil(engine_, [level] { return GameManager::CurrentLevel == level + 1; }, 900));
    }
    Vornic::LevelController* board = ReadyBoard();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DownloadedKey(), -1), 1);
    EXPECT_EQ(board->listRope.size(), kBundleRopes) << "level 3 plays the bundle's board";
    ASSERT_TRUE(board->levelConfig);
    EXPECT_EQ(board->levelConfig->TimeLimit, kBundleTimeLimit) << "with the bundle's configuration";
    EXPECT_EQ(server_->Count(kCataloguePath), 1);
    EXPECT_EQ(server_->Count(kLevelPath), 1);
    EXPECT_TRUE(fs::is_regular_file(Cache() / kLabel / "Level 3.bytes"));

    // A later start: the label is in the cache; nothing is downloaded again.
    StopApp();
    StartApp();
    OnlineSettings::assetServer = server_->Url("/");
    OnlineSettings::probePage = server_->Url("/probe");
    ASSERT_TRUE(RunThroughSplash());
    board = PlayFromMenu();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->listRope.size(), kBundleRopes);
    EXPECT_EQ(server_->Count(kCataloguePath), 1);
    EXPECT_EQ(server_->Count(kLevelPath), 1);
}

TEST_F(RemoteBundleRoadTest, WithTheServerDownTheBuiltInLevelPlaysAndTheNextStartTriesAgain) {
    Serve();
    ReturningPlayer(kBundleLevel);
    engine::LogCapture log;
    Start(kDownServer);
    ASSERT_TRUE(WaitForDownload());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(DownloadedKey(), -1), 0);
    EXPECT_EQ(LinesAboutTheLabel(log), 1);
    Vornic::LevelController* board = PlayFromMenu();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->listRope.size(), kBuiltInRopes);
    StopApp();

    // The server is back: the next start downloads the label, and the one
    // after plays it.
    Start();
    ASSERT_TRUE(testnet::StepUntil(engine_, [] { return engine::PlayerPrefs::GetInt(DownloadedKey(), 0) == 1; }));
    EXPECT_EQ(server_->Count(kCataloguePath), 1);
    StopApp();
    Start();
    board = PlayFromMenu();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->listRope.size(), kBundleRopes);
    EXPECT_EQ(server_->Count(kCataloguePath), 1);
}

TEST_F(RemoteBundleRoadTest, WithoutAnAssetServerNothingIsFetched) {
    Serve();
    ReturningPlayer(kBundleLevel);
    // A configured location alone does not do either: its host is no
    // asset server's.
    AddressableManager::CF_AddressableUrl(server_->Url("/"));
    engine::LogCapture log;
    Start("");
    Vornic::LevelController* board = PlayFromMenu();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->listRope.size(), kBuiltInRopes);
    EXPECT_EQ(server_->Count(kCataloguePath), 0);
    EXPECT_EQ(server_->Count(kLevelPath), 0);
    EXPECT_TRUE(log.Contains("is refused"));
    EXPECT_FALSE(fs::exists(Cache() / kLabel));
}

TEST_F(RemoteBundleRoadTest, AConfiguredLocationOffTheAllowListIsIgnoredWithOneLine) {
    Serve();
    ReturningPlayer(kBundleLevel);
    for (const char* location : {"http://127.0.0.1/", "https://elsewhere.example/"}) {
        SCOPED_TRACE(location);
        AddressableManager::CF_AddressableUrl(location);
        engine::LogCapture log;
        Start();
        ASSERT_TRUE(WaitForDownload());
        int refusals = 0;
        for (const engine::LogCapture::Line& line : log.Lines())
            if (line.text.find(location) != std::string::npos) ++refusals;
        EXPECT_EQ(refusals, 1);
        // The asset server stays the catalogue's location.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(DownloadedKey(), -1), 1);
        StopApp();
        engine::PlayerPrefs::DeleteKey(DownloadedKey());
    }
}

TEST_F(RemoteBundleRoadTest, BrokenOrUnsafeAnswersLeaveTheBuiltInLevelAndAreTriedAgain) {
    const std::string level = files_.at(std::string(kLabel) + "/Level 3.bytes");
    auto catalogueNaming = [](const std::string& name) {
        nlohmann::json file = nlohmann::json::object();
        file["name"] = name;
        file["size"] = 5;
        nlohmann::json catalogue;
        catalogue["labels"][kLabel]["files"] = nlohmann::json::array({file});
        return catalogue.dump();
    };
    struct Case {
        const char* name;
        // Paths the handlers answer instead of the folder.
        std::vector<std::string> handled;
        std::function<void(httplib::SSLServer&)> handlers;
        // Files no request may reach.
        std::vector<std::string> neverAsked;
    };
    auto text = [](std::string path, std::string body) {
        return [path, body](httplib::SSLServer& server) {
            server.Get(path, [body](const httplib::Request&, httplib::Response& res) {
                res.set_content(body, "application/octet-stream");
            });
        };
    };
    const std::string garbage(level.size(), 'x');
    const std::string levelPattern = std::string("/") + kLabel + "/Level 3\\.bytes";
    const std::string configPattern = std::string("/") + kLabel + "/ConfigLevel\\.csv";
    const Case cases[] = {
        {"a level file that does not decode", {kLevelPath}, text(levelPattern, garbage), {}},
        {"a configuration table that does not read",
         {kConfigPath},
         text(configPattern, std::string(files_.at(std::string(kLabel) + "/ConfigLevel.csv").size(), ',')),
         {}},
        {"a catalogue that is not JSON", {kCataloguePath}, text(kCataloguePath, "{\"labels\": [oops"), {kLevelPath}},
        {"a download cut short",
         {kLevelPath},
         [levelPattern, level](httplib::SSLServer& server) {
             server.Get(levelPattern, [level](const httplib::Request&, httplib::Response& res) {
                 res.set_content_provider(level.size(), "application/octet-stream",
                                          [level](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                              if (offset > 0) return false;  // the connection drops
                                              sink.write(level.data(), level.size() / 2);
                                              return true;
                                          });
             });
         },
         {}},
        {"a body over its size", {kLevelPath}, text(levelPattern, level + std::string(4096, 'x')), {}},
        {"a catalogue over its cap",
         {kCataloguePath},
         text(kCataloguePath, std::string(engine::RemoteCatalogue::kMaxCatalogueBytes + 10, ' ')),
         {kLevelPath}},
        {"a file name with a slash", {kCataloguePath}, text(kCataloguePath, catalogueNaming("sub/evil.bytes")),
         {"/" + std::string(kLabel) + "/sub/evil.bytes"}},
        {"a file name that climbs out", {kCataloguePath}, text(kCataloguePath, catalogueNaming("../evil.bytes")),
         {"/evil.bytes"}},
        {"a file name that is the parent", {kCataloguePath}, text(kCataloguePath, catalogueNaming("..")), {"/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (server_) server_->Stop();
        Serve(c.handled, c.handlers);
        ReturningPlayer(kBundleLevel);
        engine::LogCapture log;
        Start();
        ASSERT_TRUE(WaitForDownload());
        EXPECT_EQ(engine::PlayerPrefs::GetInt(DownloadedKey(), -1), 0);
        EXPECT_EQ(LinesAboutTheLabel(log), 1);
        for (const std::string& path : c.neverAsked) EXPECT_EQ(server_->Count(path), 0) << path;
        EXPECT_FALSE(fs::exists(Cache() / kLabel));
        EXPECT_TRUE(FilesNamed("evil").empty());
        // Nothing but the cache folder's own staging is left in it.
        if (fs::exists(Cache()))
            for (const fs::directory_entry& entry : fs::directory_iterator(Cache()))
                ADD_FAILURE() << "left in the cache: " << entry.path();
        Vornic::LevelController* board = PlayFromMenu();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->listRope.size(), kBuiltInRopes);

        // The next start asks again.
        const int asked = server_->Count(kCataloguePath);
        StopApp();
        Start();
        ASSERT_TRUE(testnet::StepUntil(engine_, [this, asked] { return server_->Count(kCataloguePath) > asked; }));
        StopApp();
    }
}
