// The remote catalogue: which catalogues and names are taken, and a label
// downloaded over HTTPS from a loopback server into the cache folder, read
// back as text assets, and stopped when its handle is given back.

#include "engine/assets/RemoteCatalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/net/HttpClient.h"
#include "tests/support/Sandbox.h"
#include "tests/support/TestHttpsServer.h"

using engine::Addressables;
using engine::AsyncOperationStatus;
using engine::RemoteCatalogue;

namespace {

TEST(RemoteCatalogueNames, OnlyPlainNamesAreTaken) {
    struct Case {
        const char* name;
        bool plain;
    };
    // Spaces, dashes, underscores and inner dots are fine. A leading dot, either kind of slash, a
    // colon, a line break or a percent sign spoils a name, so an encoded slash such as %2F does
    // not get through either.
    const Case cases[] = {
        {"Level 3.bytes", true}, {"ConfigLevel.csv", true}, {"remote_levels-1", true},
        {"", false},             {".", false},              {"..", false},
        {".hidden", false},      {"a/b", false},            {"../a", false},
        {"a\\b", false},         {"/abs", false},           {"a\nb", false},
        {"a:b", false},          {"a%2Fb", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteCatalogue::IsPlainName(c.name), c.plain) << c.name;
    // One character past the limit, and every character is harmless on its own, so only the length
    // can be the cause of the refusal.
    EXPECT_FALSE(RemoteCatalogue::IsPlainName(std::string(RemoteCatalogue::kMaxNameLength + 1, 'a')));
    // A name may hold a space but an address may not, so the name is encoded when it becomes part
    // of the address.
    EXPECT_EQ(RemoteCatalogue::EncodePathPart("Level 3.bytes"), "Level%203.bytes");
}

TEST(RemoteCatalogueNames, CataloguesThatDoNotListSafeFilesAreRefused) {
    struct Case {
        const char* name;
        const char* text;
        bool taken;
    };
    // The cases from "another label" on are well-formed JSON that differs from the good one in a
    // single point, so each tests one rule. A single bad entry refuses the whole catalogue, as the
    // repeated name shows.
    const Case cases[] = {
        {"good", R"({"labels":{"a":{"files":[{"name":"Level 1.bytes","size":3}]}}})", true},
        {"not JSON", R"({"labels":)", false},
        {"no labels", R"({"files":[]})", false},
        {"another label", R"({"labels":{"b":{"files":[{"name":"x","size":1}]}}})", false},
        {"no files", R"({"labels":{"a":{"files":[]}}})", false},
        {"a path", R"({"labels":{"a":{"files":[{"name":"x/y","size":1}]}}})", false},
        {"a parent", R"({"labels":{"a":{"files":[{"name":"..","size":1}]}}})", false},
        {"no size", R"({"labels":{"a":{"files":[{"name":"x"}]}}})", false},
        {"a negative size", R"({"labels":{"a":{"files":[{"name":"x","size":-1}]}}})", false},
        {"over the file cap", R"({"labels":{"a":{"files":[{"name":"x","size":101}]}}})", false},
        {"twice", R"({"labels":{"a":{"files":[{"name":"x","size":1},{"name":"x","size":1}]}}})", false},
    };
    for (const Case& c : cases) {
        std::string reason;
        // 100 is the largest file size allowed, so the listed 101 is just over it. The reason is
        // an output that must be filled whenever no list comes back.
        const auto files = RemoteCatalogue::FilesOf(c.text, "a", 100, reason);
        EXPECT_EQ(files.has_value(), c.taken) << c.name << ": " << reason;
        if (!c.taken) {
            EXPECT_FALSE(reason.empty()) << c.name;
        }
    }
}

class RemoteCatalogueDownloadTest : public SandboxTest {
protected:
    void SetUp() override {
        server_.server().Get("/cdn/catalog.json", [](const httplib::Request&, httplib::Response& res) {
            // The sizes 5 and 3 are the lengths of the two bodies served below, so a change to one
            // of those texts needs a change here too.
            res.set_content(R"({"labels":{"pack":{"files":[{"name":"Level 1.bytes","size":5},)"
                            R"({"name":"ConfigLevel.csv","size":3}]}}})",
                            "application/json");
        });
        // Written with a plain space although the client asks for Level%201.bytes, because the
        // server decodes the path before it looks for a route.
        server_.server().Get("/cdn/pack/Level 1.bytes", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("level", "application/octet-stream");
        });
        server_.server().Get("/cdn/pack/ConfigLevel.csv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("a,b", "text/csv");
        });
        server_.Start();
        // The default settings are shared by every client in the process. The old ones are kept so
        // that TearDown can put them back, or later tests would go on trusting the test
        // certificate.
        previous_ = testnet::TrustByDefault(server_);
        // The catalogue lies directly under this path, and each file under the path followed by
        // its label.
        Addressables::SetRemoteLoadPath(server_.Url("/cdn"));
        Addressables::SetCachePath(cache().string());
        // Counted before a test opens handles of its own, so a leak check compares with this
        // number and does not assume zero.
        baseHandles_ = Addressables::LiveHandleCount();
    }
    void TearDown() override {
        server_.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }
    std::filesystem::path cache() const { return sandbox.root() / "cache"; }

    testnet::TestHttpsServer server_;
    engine::HttpClientSettings previous_;
    std::size_t baseHandles_ = 0;
};

TEST_F(RemoteCatalogueDownloadTest, ALabelLandsInTheCacheAndLoadsFromThere) {
    engine::AddressablesHandle download = Addressables::DownloadDependenciesAsync("pack");
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return download.IsDone(); }));
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Succeeded);
    // Giving back the handle of a finished download leaves its files in place, as the next checks
    // show.
    Addressables::Release(download);
    EXPECT_TRUE(Addressables::IsLabelCached("pack"));
    EXPECT_TRUE(std::filesystem::is_regular_file(cache() / "pack" / "Level 1.bytes"));
    EXPECT_EQ(server_.Count("/cdn/pack/Level 1.bytes"), 1);

    engine::AddressablesHandle load = Addressables::LoadAssetsAsync("pack");
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return load.IsDone(); }));
    ASSERT_NE(load.Result(), nullptr);
    ASSERT_EQ(load.Result()->size(), 2u);
    // Assets come in the order of their names, not that of the catalogue, which lists Level 1
    // first. Their names have lost the file extension.
    EXPECT_EQ(load.Result()->at(0).name, "ConfigLevel");
    EXPECT_EQ(load.Result()->at(1).name, "Level 1");
    EXPECT_EQ(load.Result()->at(1).text(), "level");
    Addressables::Release(load);

    // A label the catalogue lacks fails with nothing written.
    engine::AddressablesHandle missing = Addressables::DownloadDependenciesAsync("other");
    ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return missing.IsDone(); }));
    EXPECT_EQ(missing.Status(), AsyncOperationStatus::Failed);
    Addressables::Release(missing);
    EXPECT_FALSE(std::filesystem::exists(cache() / "other"));

    EXPECT_TRUE(Addressables::ClearBundleCache());
    // Clearing removes the label's folder as well as its cached state, so both are checked.
    EXPECT_FALSE(Addressables::IsLabelCached("pack"));
    EXPECT_FALSE(std::filesystem::exists(cache() / "pack"));
}

TEST_F(RemoteCatalogueDownloadTest, AReleasedDownloadStopsAndWritesNothing) {
    engine::AddressablesHandle download = Addressables::DownloadDependenciesAsync("pack");
    // One frame lets the download begin, so the release meets work that is under way.
    engine_.Step();
    Addressables::Release(download);
    // The condition is never true, so this steps on until the limit in the last argument. A
    // download that had survived its release would get the time to write its files.
    testnet::StepUntil(engine_, [] { return false; }, 50);
    EXPECT_FALSE(std::filesystem::exists(cache() / "pack"));
    EXPECT_EQ(Addressables::LiveHandleCount(), baseHandles_);
}

TEST_F(RemoteCatalogueDownloadTest, NoRemoteLoadPathFetchesNothing) {
    Addressables::SetRemoteLoadPath("");
    engine::AddressablesHandle download = Addressables::DownloadDependenciesAsync("pack");
    engine_.RunFrames(3);
    EXPECT_EQ(download.Status(), AsyncOperationStatus::Failed);
    Addressables::Release(download);
    // The total covers all routes, so 0 shows that not even the catalogue was asked for.
    EXPECT_EQ(server_.TotalCount(), 0);
}

} // namespace
