// The plugin's answers on the plugin's own thread, also run under
// ThreadSanitizer: the advertising id and the country code are set at once
// and read safely from the main thread, while their preference writes wait
// for the main-thread queue. The id never reaches the log.

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "GameHelperFixture.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/NativeMessageRouter.h"

using engine::PlayerPrefs;
using zentrik::sdk::GameHelper;

namespace {

constexpr const char* kAnsweredId = "6f1c2a9e-4b7d-4c3e-9a51-0d2e8b7f3c64";
// How often the main thread reads while the plugin thread writes; the reads
// end as soon as the answer is seen.
constexpr int kMaxReads = 50'000'000;

// Log lines from any thread.
class ThreadSafeLog {
public:
    ThreadSafeLog()
        : sink_(engine::Log::AddSink([this](engine::LogLevel, std::string_view text) {
              std::lock_guard<std::mutex> lock(mutex_);
              lines_.emplace_back(text);
          })) {}
    ~ThreadSafeLog() { engine::Log::RemoveSink(sink_); }

    std::vector<std::string> Lines() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    int sink_;
};

class GameHelperThreadTest : public GameHelperFixture {};

TEST_F(GameHelperThreadTest, TheAdsIdFromThePluginThreadReachesPreferencesOnlyThroughTheQueue) {
    ThreadSafeLog log;
    device.gameUtil().SetAdsIdentify(kAnsweredId);
    PlayerPrefs::SetString(GameHelper::kKeyCountryCode, "us");
    GameHelper* helper = AddHelper();
    engine_.Step();  // start-up asks for the id; the answer waits on the plugin's thread
    ASSERT_EQ(GameUtil().CallCount("getAdsIdentify"), 1);
    ASSERT_EQ(helper->AdsIdentify(), "");

    device.gameUtil().pluginThread().Release();
    int reads = 0;
    while (helper->AdsIdentify() != kAnsweredId && reads < kMaxReads) ++reads;
    device.gameUtil().pluginThread().WaitIdle();
    EXPECT_EQ(helper->AdsIdentify(), kAnsweredId);
    EXPECT_FALSE(PlayerPrefs::HasKey(GameHelper::kKeyAdsIdentify)) << "the plugin's thread wrote no preference";

    engine_.Step();
    EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyAdsIdentify, ""), kAnsweredId);

    bool logged = false;
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(kAnsweredId), std::string::npos) << line;
        logged |= line == "travok: GameHelper HandleGetAdsIdentify AdsIdentify=<set>";
    }
    EXPECT_TRUE(logged);
}

TEST_F(GameHelperThreadTest, CountryCodesFromAnotherThreadWhileTheMainThreadReads) {
    PlayerPrefs::SetString(GameHelper::kKeyCountryCode, "us");
    PlayerPrefs::SetString(GameHelper::kKeyAdsIdentify, kAnsweredId);
    GameHelper* helper = AddHelper();
    engine_.Step();

    const std::vector<std::string> codes = {"FR", "DE", "JP", "VN", "BR"};
    std::atomic<bool> done{false};
    std::thread plugin([&] {
        for (const std::string& code : codes) {
            platform::android::NativeMessageRouter::Send(GameHelper::kObjectName, GameHelper::kMethodCountryCode, code);
            // An id answer too, also from this thread, empty this time.
            platform::android::NativeMessageRouter::Send(GameHelper::kObjectName, GameHelper::kMethodAdsIdentify, "");
        }
        done.store(true);
    });
    std::vector<std::string> seen;
    while (!done.load()) {
        const std::string code = helper->countryCode();
        if (seen.empty() || seen.back() != code) seen.push_back(code);
        helper->AdsIdentify();
        engine_.Step();  // the queue drains on this thread, while answers keep coming
    }
    plugin.join();
    engine_.Step();

    EXPECT_EQ(helper->countryCode(), "br");
    EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyCountryCode, ""), "br") << "the last code queued is the last written";
    EXPECT_EQ(PlayerPrefs::GetString(GameHelper::kKeyAdsIdentify, "?"), "");
    for (const std::string& code : seen)
        EXPECT_TRUE(code == "us" || code == "fr" || code == "de" || code == "jp" || code == "vn" || code == "br") << code;
}

} // namespace
