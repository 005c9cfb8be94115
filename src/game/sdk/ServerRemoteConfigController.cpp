/*
 * Keeps the player's test campaign and test media source up to date in PlayerPrefs and logs how
 * each fetch went. Awake records the stored attribution and subscribes to conversion news; Start
 * makes a full fetch and subscribes to connection changes. Conversion news and a regained
 * connection both lead to OnConversionDataDone, which fetches again only if the attribution
 * differs from the recorded one. Each fetch ends in OnFetched, which copies the client's values to
 * the prefs and writes the log event.
 */
#include "sdk/ServerRemoteConfigController.h"

#include <exception>
#include <vector>

#include "core/ZkTime.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/ServerHub.h"
#include "sdk/AppsFlyerHelperScript.h"
#include "sdk/LogEvent.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SdkUtil.h"
#include "sdk/ServerRemoteConfig.h"

namespace zentrik::sdk {

// The value outlives the process, so until a fetch brings a new one this returns the one saved by
// an earlier launch, or the default if there is none.
std::string ServerRemoteConfigController::TestCampain() {
    return engine::PlayerPrefs::GetString(kKeyTestCampain, kDefaultTestValue);
}

void ServerRemoteConfigController::TestCampain(const std::string& value) {
    engine::PlayerPrefs::SetString(kKeyTestCampain, value);
}

std::string ServerRemoteConfigController::TestMediaSource() {
    return engine::PlayerPrefs::GetString(kKeyTestMediaSource, kDefaultTestValue);
}

void ServerRemoteConfigController::TestMediaSource(const std::string& value) {
    engine::PlayerPrefs::SetString(kKeyTestMediaSource, value);
}

void ServerRemoteConfigController::Awake() {
    PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    // Read before subscribing, so that the first conversion event has a baseline to be compared
    // with.
    oldmediaSource = prefs.getString(AppsFlyerHelperScript::kKeyMediaSource, AppsFlyerHelperScript::kPreviousDefault);
    oldmediaCampain = prefs.getString(AppsFlyerHelperScript::kKeyMediaCampain, AppsFlyerHelperScript::kPreviousDefault);
    engine::Ref<ServerRemoteConfigController> self(this);
    conversionSubscription_ = {AppsFlyerHelperScript::OnConversionDataDone,
                               [self](bool success, const std::string& text) {
                                   if (self) self->OnConversionDataDone(success, text);
                               }};
}

void ServerRemoteConfigController::Start() {
    // One start time serves both kinds of fetch; OnFetched measures from the most recent start.
    tStart_ = Now();
    engine::Ref<ServerRemoteConfigController> self(this);
    if (ServerRemoteConfig* client = ServerRemoteConfig::Instance())
        client->FetchRemoteConfig({}, [self](FetchRemoteConfigResult result, const std::string& cause) {
            if (self) self->OnFetched(kWhereStart, result, cause);
        });
    internetSubscription_.Reset();
    internetSubscription_ = {ServerHub::OnChangeInternetState, [self] {
                                 if (self) self->OnChangeInternetState();
                             }};
}

void ServerRemoteConfigController::OnDestroy() {
    // Ends both subscriptions with the component; the null checks in the handlers cover calls that
    // still arrive.
    conversionSubscription_.Reset();
    internetSubscription_.Reset();
}

void ServerRemoteConfigController::OnConversionDataDone(bool success, const std::string&) {
    if (!success) return;
    PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    // The event's text is ignored and the attribution is read from the prefs, so the new values
    // must be stored there before the event is raised.
    const std::string mediaSource =
        prefs.getString(AppsFlyerHelperScript::kKeyMediaSource, AppsFlyerHelperScript::kPreviousDefault);
    const std::string mediaCampain =
        prefs.getString(AppsFlyerHelperScript::kKeyMediaCampain, AppsFlyerHelperScript::kPreviousDefault);
    // One changed value is enough to go on. Without this check, each repeated event and each
    // reconnect would send another request.
    if (mediaSource == oldmediaSource && mediaCampain == oldmediaCampain) return;
    // Recorded before the fetch, so the same pair does not trigger another request, whatever
    // becomes of this one.
    oldmediaSource = mediaSource;
    oldmediaCampain = mediaCampain;
    tStart_ = Now();
    ServerRemoteConfig* client = ServerRemoteConfig::Instance();
    if (!client) return;
    engine::Ref<ServerRemoteConfigController> self(this);
    // Naming the two keys makes the client merge just these into its map and keep the rest of the
    // full reply.
    client->FetchRemoteConfig({kConfigTestCampaign, kConfigTestMediaSource},
                              [self](FetchRemoteConfigResult result, const std::string& cause) {
                                  if (self) self->OnFetched(kWhereConversion, result, cause);
                              });
}

void ServerRemoteConfigController::OnChangeInternetState() {
    const ServerHub* hub = engine::FindObjectOfType<ServerHub>();
    // Passing true only starts the comparison with the recorded attribution; coming back online
    // with unchanged values sends nothing. Without a hub in the scene nothing happens.
    if (hub && hub->InternetState()) OnConversionDataDone(true, "");
}

void ServerRemoteConfigController::OnFetched(const char* where, FetchRemoteConfigResult result,
                                             const std::string& cause) {
    const auto elapsed = static_cast<float>(Now() - tStart_);
    if (const ServerRemoteConfig* client = ServerRemoteConfig::Instance()) {
        // Runs after failed fetches too, when the client still holds its earlier values. A key
        // without a value leaves the saved pref alone, so the log event below may show values from
        // an earlier fetch.
        if (const auto campaign = client->GetValue(kConfigTestCampaign)) TestCampain(*campaign);
        if (const auto mediaSource = client->GetValue(kConfigTestMediaSource)) TestMediaSource(*mediaSource);
    }
    ::LogEvent::LogServerRemoteConfig(where, elapsed, FetchRemoteConfigResultName(result),
                                    std::string(kConfigTestCampaign) + "," + kConfigTestMediaSource,
                                    TestCampain() + "," + TestMediaSource(), cause);
}

std::int64_t ServerRemoteConfigController::Now() {
    // The game clock is preferred; the device's clock steps in when there is no such object or
    // when it throws because it has no time to give.
    if (const gametime::ZkTime* clock = engine::FindObjectOfType<gametime::ZkTime>()) {
        try {
            return clock->GetUtcTime();
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("ServerRemoteConfigController: no game clock: ") + error.what());
        }
    }
    return SdkUtil::CurrentTimeMilis();
}

} // namespace zentrik::sdk
