// The whole app with its remote configuration on a loopback server that
// answers with hostile bytes: a small gzip answer that inflates far past
// the document's bound is stopped at the bound, the fetch fails with one
// line naming why, and the game starts on its own values; numbers no field
// can hold (1e300, 1e10) leave their fields at their defaults or earlier
// values, each with one line from the reader that met it.

#include <gtest/gtest.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdsHelper.h"
#include "core/GameEvent.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/prefs/PlayerPrefs.h"
#include "level_data/LevelFile.h"
#include "platform/services/SimulatedRemoteConfig.h"
#include "tests/support/RecordingHttpsServer.h"
#include "tests/support/app_world.h"

namespace {

using platform::services::SimulatedRemoteConfig;

constexpr const char* kHostilePath = "/remote-config.json";
// What the gzip answer inflates to: far past the document's bound.
constexpr std::size_t kInflatedBytes = 32 * SimulatedRemoteConfig::kMaxSourceBytes;

// Lines of the log holding the fragment.
int LinesWith(const engine::LogCapture& log, const std::string& fragment) {
    int n = 0;
    for (const engine::LogCapture::Line& line : log.Lines())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

class HostileRemoteAnswersTest : public AppWorld {
protected:
    void SetUp() override {
        AppWorld::SetUp();
        server.Answer("GET", kHostilePath, [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(answerMutex_);
            if (gzipped_) res.set_header("Content-Encoding", "gzip");
            // A type the server does not compress again on its own.
            res.set_content(answer_, gzipped_ ? "application/octet-stream" : "application/json");
        });
        server.Start();
        previous_ = testnet::TrustByDefault(server);
        // As the --remote-config option sets it.
        remote.SetSource(server.Url(kHostilePath));
        platform::services::RemoteConfig::Install(&remote);
    }
    void TearDown() override {
        StopApp();
        platform::services::RemoteConfig::Install(nullptr);
        server.Stop();
        engine::HttpClient::SetDefaultSettings(previous_);
    }

    void Serve(std::string answer, bool gzipped) {
        std::lock_guard<std::mutex> lock(answerMutex_);
        answer_ = std::move(answer);
        gzipped_ = gzipped;
    }

    // A fresh device starts with the server's answer and activates it; the
    // remote data arrived once.
    void StartAndActivate() {
        FreshDevice();
        StartApp();
        int remoteData = 0;
        engine::ScopedSubscription<> done{GameEvent::OnReceiveFirebaseDataDone, [&remoteData] { ++remoteData; }};
        ASSERT_TRUE(RunThroughSplash());
        ASSERT_TRUE(testnet::StepUntil(engine_, [&] { return remoteData == 1; }));
    }

    testnet::RecordingHttpsServer server;
    SimulatedRemoteConfig remote;
    engine::HttpClientSettings previous_;

private:
    std::mutex answerMutex_;
    std::string answer_ = "{}";
    bool gzipped_ = false;
};

TEST_F(HostileRemoteAnswersTest, AGzipAnswerInflatingPastTheBoundIsStoppedThereAndTheGameStarts) {
    const std::string inflated(kInflatedBytes, ' ');
    const std::vector<std::uint8_t> packed = LevelFile::Deflate(
        std::span(reinterpret_cast<const std::uint8_t*>(inflated.data()), inflated.size()));
    ASSERT_LT(packed.size(), SimulatedRemoteConfig::kMaxSourceBytes / 8) << "a small answer on the wire";
    Serve(std::string(packed.begin(), packed.end()), true);
    FreshDevice();
    engine::LogCapture log;
    StartApp();
    ASSERT_TRUE(RunThroughSplash());
    ASSERT_TRUE(testnet::StepUntil(engine_, [this] {
        return remote.lastFetchStatus() == platform::services::LastFetchStatus::Failure;
    }));
    EXPECT_EQ(server.RequestsTo(kHostilePath).size(), 1u);
    const std::string reason = "remote config: fetching \"" + server.Url(kHostilePath) +
                               "\" failed: Answer larger than " +
                               std::to_string(SimulatedRemoteConfig::kMaxSourceBytes) + " bytes";
    EXPECT_EQ(LinesWith(log, reason), 1) << "one line naming why";
    // The game goes on with its own values: a new player's first level.
    EXPECT_NE(ReadyBoard(), nullptr);
}

TEST_F(HostileRemoteAnswersTest, NumbersNoFieldCanHoldFallBackWithOneLineFromTheirReader) {
    constexpr const char* kRange = ", out of range of its field";
    struct Case {
        const char* what;
        std::string document;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"a promotion version of 1e300, a placement flag of 1e10, a special start of 1e300",
         R"({"cf_game_promo_android":{"ver":1e300,"games":[]},)"
         R"("cf_ads_placement":{"hostile_placement":{"del_time":7,"flag":1e10,"lv":4}},)"
         R"("ads_region_android":{"default":{"fullTotalOfday":33,)"
         R"("special_con":{"type":1,"data":[{"start":1e300,"end":9,"delta":2}]}}}})",
         {std::string(R"(travok: fir parserPromo ex="ver" holds 1e+300)") + kRange,
          std::string(R"(travok: ads helper parserConfigAdsPlacement ex="flag" holds 10000000000.0)") + kRange,
          std::string(R"(travok: fromStringData ex="start" holds 1e+300)") + kRange}},
        {"an active-day gap of 1e300",
         R"({"ads_region_android":{"default":{"fullTotalOfday":33,"cf_day_active":{"1,5":{"dtShow":1e300}},)"
         R"("cf_open_ad_typen":9}}})",
         {std::string(R"(travok: fir ex="dtShow" holds 1e+300)") + kRange}},
        {"a special rule kind of 1e10",
         R"({"ads_region_android":{"default":{"fullTotalOfday":33,"special_con":{"type":1e10,"data":[{"start":1}]},)"
         R"("cf_open_ad_typen":9}}})",
         {std::string(R"(travok: fir ex="type" holds 10000000000.0)") + kRange}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Serve(c.document, false);
        engine::LogCapture log;
        StartAndActivate();
        for (const std::string& line : c.lines) EXPECT_EQ(LinesWith(log, line), 1) << line;
        const zentrik::sdk::AdsHelper* facade = zentrik::sdk::AdsHelper::Instance.get();
        ASSERT_NE(facade, nullptr);
        const zentrik::sdk::ObjectAdsCf& ads = facade->currConfig;
        EXPECT_EQ(ads.fullTotalOfday, 33) << "what came before the number stays";
        if (i == 0) {
            // The promotion list's version and list are not written.
            EXPECT_EQ(engine::PlayerPrefs::GetInt("mem_ver_gamepromo", -1), -1);
            EXPECT_EQ(engine::PlayerPrefs::GetString("cf_game_promo", "none"), "none");
            // The rule takes what came before the flag; the flag and what
            // follows keep their defaults.
            const auto rule = facade->listAdCf.find("hostile_placement");
            ASSERT_NE(rule, facade->listAdCf.end());
            EXPECT_EQ(rule->second.delTime, 7);
            EXPECT_EQ(rule->second.flagShow, zentrik::sdk::AdCfPlacement().flagShow);
            EXPECT_EQ(rule->second.lvStart, zentrik::sdk::AdCfPlacement().lvStart);
            // The special entry stays, its range at its defaults.
            ASSERT_EQ(ads.listSpecialShow.size(), 1u);
            EXPECT_EQ(ads.listSpecialShow[0].startCon, 0);
            EXPECT_EQ(ads.listSpecialShow[0].endCon, 0);
        } else {
            // The ad keys after the number are not read.
            EXPECT_NE(ads.OpenAdShowtype, 9);
        }
        if (i == 1) {
            ASSERT_EQ(ads.fullDayActiveCon.size(), 1u);
            EXPECT_EQ(ads.fullDayActiveCon[0].deltaTime(), 0);
        }
        if (i == 2) {
            EXPECT_EQ(ads.specialType, 0);
        }
        StopApp();
    }
}

} // namespace
