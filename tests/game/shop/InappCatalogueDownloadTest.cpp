// The store catalogue published at the player's download address: the exact
// request, the catalogue file replaced only by a usable catalogue, and
// addresses that are never fetched.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "level_data/cache/DownLoadUtil.h"
#include "sdk/FIRhelper.h"
#include "shop/InappHelper.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/Sandbox.h"

using testnet::StepUntil;
using zentrik::sdk::FIRhelper;
using zentrik::sdk::InappHelper;

namespace {

const std::string kServedCatalogue =
    R"({"default": {"consum": [{"id": "gold", "pkg": "p.gold.remote", "price": "$1"}]}})";

class InappCatalogueDownloadTest : public SandboxTest {
protected:
    void SetUp() override {
        server.Answer("GET", "/iap/catalogue.json", [this](const httplib::Request&, httplib::Response& res) {
            res.set_content(served, "text/plain");
        });
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        engine::GameObject::Create("DownLoadUtil")->AddComponent<zentrik::sdk::DownLoadUtil>();
    }
    void TearDown() override {
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    std::string Address() const { return server.Url("/iap/catalogue.json"); }
    std::filesystem::path CatalogueFile() const {
        return sandbox.persistentPath() / std::string(InappHelper::kCatalogueFile).substr(1);
    }
    // Asks for the download and waits until the loader is idle again.
    void DownloadAndSettle() {
        FIRhelper::getListSkuApp();
        StepUntil(engine_, [] { return !zentrik::sdk::DownLoadUtil::Instance->isloading; });
        engine_.RunFrames(2, 1.0f / 60.0f);
    }

    testnet::RecordingHttpsServer server;
    std::string served = kServedCatalogue;
    engine::HttpClientSettings previous_;
};

TEST_F(InappCatalogueDownloadTest, TheServedCatalogueBecomesTheStoresCatalogueAndTheAddressIsMarkedDone) {
    engine::PlayerPrefs::SetString(FIRhelper::kKeyLinkInapp, "abc" + Address());
    DownloadAndSettle();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/iap/catalogue.json");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(InappHelper::CatalogueText(), kServedCatalogue);
    EXPECT_EQ(engine::PlayerPrefs::GetString(FIRhelper::kKeyLinkInapp, ""), "105" + Address());

    // Marked done, the address is not fetched again.
    DownloadAndSettle();
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(InappCatalogueDownloadTest, AnUnusableCatalogueIsLoggedAndTheStoreKeepsItsOwn) {
    const std::string builtIn = InappHelper::CatalogueText();
    ASSERT_FALSE(builtIn.empty());
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "this is no catalogue at all"},
        {"no default", R"({"vn": {"consum": [{"id": "gold", "pkg": "p.gold", "price": "$1"}]}})"},
        {"a repeated id", R"({"default": {"consum": [{"id": "gold", "pkg": "p.a", "price": "$1"},
                                                    {"id": "gold", "pkg": "p.b", "price": "$1"}]}})"},
    };
    engine::PlayerPrefs::SetString(FIRhelper::kKeyLinkInapp, "abc" + Address());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        served = c.text;
        engine::LogCapture log;
        DownloadAndSettle();
        EXPECT_TRUE(log.Contains("travok: fir getListSkuApp the downloaded catalogue is unusable " + Address()));
        EXPECT_FALSE(std::filesystem::exists(CatalogueFile()));
        EXPECT_EQ(InappHelper::CatalogueText(), builtIn);
        EXPECT_EQ(engine::PlayerPrefs::GetString(FIRhelper::kKeyLinkInapp, ""), "abc" + Address())
            << "an address whose catalogue was refused stays to be fetched again";
    }
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(InappCatalogueDownloadTest, ShortOrDoneAddressesAreNotFetched) {
    for (const std::string& link : {std::string(), std::string("abchttps:"), "105" + Address()}) {
        SCOPED_TRACE(link);
        engine::PlayerPrefs::SetString(FIRhelper::kKeyLinkInapp, link);
        DownloadAndSettle();
    }
    EXPECT_EQ(server.TotalCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(CatalogueFile()));
}

TEST_F(InappCatalogueDownloadTest, TheStoreServiceAsksForTheCatalogueWhenItStarts) {
    engine::PlayerPrefs::SetString(FIRhelper::kKeyLinkInapp, "xyz" + Address());
    engine::GameObject::Create("InappHelper")->AddComponent<InappHelper>();
    ASSERT_TRUE(StepUntil(engine_, [this] { return server.Count("/iap/catalogue.json") == 1; }));
    StepUntil(engine_, [] { return !zentrik::sdk::DownLoadUtil::Instance->isloading; });
    engine_.RunFrames(2, 1.0f / 60.0f);
    EXPECT_EQ(InappHelper::CatalogueText(), kServedCatalogue);
}

} // namespace
