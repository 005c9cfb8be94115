#pragma once
// Runs the A/B-test fetches: one of every key at start-up, and one of the two
// test keys whenever the install's attribution (media source, campaign)
// changes, also as soon as the network returns. After each fetch it keeps the
// test values in "test_campain" and "test_media_source" and sends the
// "server_remote_config" analytics record with how the fetch went.
//
// Sits beside ServerRemoteConfig in the game scene. Main thread only.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "sdk/FetchRemoteConfigResult.h"

namespace zentrik::sdk {

class ServerRemoteConfigController : public engine::Component {
    COMPONENT(zentrik::sdk, ServerRemoteConfigController)
public:
    static constexpr const char* kKeyTestCampain = "test_campain";
    static constexpr const char* kKeyTestMediaSource = "test_media_source";
    static constexpr const char* kDefaultTestValue = "default";
    // The server's names of the two test values.
    static constexpr const char* kConfigTestCampaign = "test_campaign";
    static constexpr const char* kConfigTestMediaSource = "test_media_source";
    static constexpr const char* kWhereStart = "start_game";
    static constexpr const char* kWhereConversion = "conversion_data_success";

    // The attribution values last compared.
    std::string oldmediaSource;
    std::string oldmediaCampain;

    static std::string TestCampain();
    static void TestCampain(const std::string& value);
    static std::string TestMediaSource();
    static void TestMediaSource(const std::string& value);

    // The attribution client's conversion data: a changed attribution
    // fetches the two test keys.
    void OnConversionDataDone(bool success, const std::string& text);
    // The network came back: a changed attribution is fetched now.
    void OnChangeInternetState();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnFetched(const char* where, FetchRemoteConfigResult result, const std::string& cause);
    // The game clock's time (Unix ms).
    static std::int64_t Now();

    std::int64_t tStart_ = 0;
    engine::ScopedSubscription<bool, std::string> conversionSubscription_;
    engine::ScopedSubscription<> internetSubscription_;
};

} // namespace zentrik::sdk
