/*
 * Connects the player's social logins and picture to the stored profile. A login runs in an SDK
 * helper, and its result passes through AdoptSocialName before the caller hears it. Pictures are
 * fetched by coroutines on one HTTP client made in Awake: GetFacebookAvatarURL only finds an
 * address, while requestAvatar downloads a picture and writes it to the profile, the server and
 * local storage. Start launches FetchStoredAvatar, which ends in that same requestAvatar. Awake
 * also collects the synchronising components that ReceiveUserDataSync later serves.
 */
#include "online/SocialManager.h"

#include <cstdint>
#include <span>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/QueryEncode.h"
#include "engine/text/JsonParse.h"
#include "engine/prefs/PlayerPrefs.h"
#include "online/ISyncData.h"
#include "online/OnlineSettings.h"
#include "online/SendRequestUser.h"
#include "online/ServerHub.h"
#include "online/UserData.h"
#include "online/UserDataManager.h"
#include "sdk/FBHelper.h"
#include "sdk/FIRhelper.h"
#include "sdk/SocialHelper.h"

namespace master {

// Constructor and destructor are defined here because the header only forward-declares HttpClient,
// and unique_ptr needs the complete type to delete it.
SocialManager::SocialManager() = default;
SocialManager::~SocialManager() = default;

void SocialManager::Awake() {
    Singleton<SocialManager>::Awake();
    // The picture routines use http_ without a null check, so Awake must have run before any of
    // them starts.
    http_ = std::make_unique<engine::HttpClient>();
    syncComponents.clear();
    // The list holds engine components, so each interface pointer is cast to its component here
    // and cast back in listSyncData. An object that is not a component is left out.
    for (ISyncData* sync : gameObject()->GetComponentsInChildren<ISyncData>(true))
        if (auto* component = dynamic_cast<engine::Component*>(sync)) syncComponents.emplace_back(component);
}

void SocialManager::Start() { StartCoroutine(FetchStoredAvatar()); }

std::vector<ISyncData*> SocialManager::listSyncData() const {
    std::vector<ISyncData*> list;
    // A reference that yields null fails the cast and is skipped, so callers get no null entries.
    for (const engine::Ref<engine::Component>& component : syncComponents)
        if (auto* sync = dynamic_cast<ISyncData*>(component.get())) list.push_back(sync);
    return list;
}

// Static, so the login callbacks need not capture the manager. A status of 1 with an empty name
// changes nothing here, yet the caller's done still receives the status and id.
void SocialManager::AdoptSocialName(int status, const std::string& displayName) {
    if (status != 1 || displayName.empty()) return;
    engine::PlayerPrefs::SetInt(kKeyHasChangeName, 1);
    if (UserDataManager* profile = UserDataManager::Instance()) profile->ChangeUserName(displayName);
}

// done runs only when the helper reports a result; with no helper in the scene it is not called,
// and the log line is the only sign.
void SocialManager::LoginFacebook(LoginAction done) {
    zentrik::sdk::FBHelper* helper = zentrik::sdk::FBHelper::Instance.get();
    if (!helper) {
        engine::Log::Error("SocialManager: no social-network helper in the scene; the login is not started");
        return;
    }
    helper->loginWithReadPermissions(
        [done = std::move(done)](int status, const std::string& id, const std::string& token,
                                 const std::string& name) {
            AdoptSocialName(status, name);
            if (done) done(status, id, token);
        },
        true);
}

void SocialManager::LoginSocial(LoginAction done) {
    zentrik::sdk::SocialHelper* helper = zentrik::sdk::SocialHelper::Instance.get();
    if (!helper) {
        engine::Log::Error("SocialManager: no games-service helper in the scene; the sign-in is not started");
        return;
    }
    StartCoroutine(helper->authentSocialDelay(
        [done = std::move(done)](int status, const std::string& id, const std::string& name, const std::string& text) {
            AdoptSocialName(status, name);
            if (done) done(status, id, text);
        },
        kSocialLoginDelaySeconds));
}

std::shared_ptr<UserData> SocialManager::SendUserDataSync() const {
    auto data = std::make_shared<UserData>();
    data->game_info = nlohmann::ordered_json::object();
    return data;
}

// Each component receives the same shared record, not a copy of its own. The push-messaging
// refresh waits until all of them have had it.
void SocialManager::ReceiveUserDataSync(const std::shared_ptr<UserData>& data) {
    for (ISyncData* sync : listSyncData()) sync->OnSyncData(data);
    zentrik::sdk::FIRhelper::callUpdateGcm();
}

void SocialManager::LoadAvatarFacebook(const std::string&, std::function<void()>) {}

void SocialManager::PushData(bool) {}

// An id of 42 without a token gives "/42/picture?type=large&redirect=false"; a token abc adds
// "&access_token=abc". With redirect=false the graph host answers with JSON about the picture
// instead of redirecting to the image, and GetFacebookAvatarURL parses that JSON.
std::string SocialManager::AvatarUrlTarget(const std::string& socialId, const std::string& accessToken) {
    std::string target = "/" + engine::QueryEncode(socialId) + "/picture?type=large&redirect=false";
    if (!accessToken.empty()) target += "&access_token=" + engine::QueryEncode(accessToken);
    return target;
}

engine::Routine SocialManager::GetFacebookAvatarURL(std::string socialId, std::string accessToken,
                                                    std::function<void(std::optional<std::string>)> done) {
    // Captures done by reference, which holds across the co_await because done is a parameter kept
    // in the coroutine frame.
    const auto report = [&done](std::optional<std::string> url) {
        if (done) done(std::move(url));
    };
    if (!OnlineSettings::IsHttps(OnlineSettings::graphServer)) {
        engine::Log::Warning("SocialManager: no https:// graph host is set; the picture address is not asked");
        report(std::nullopt);
        co_return;
    }
    engine::HttpRequest request =
        engine::HttpRequest::Get(OnlineSettings::graphServer + AvatarUrlTarget(socialId, accessToken));
    request.httpsOnly = true;
    engine::HttpResponse response = co_await http_->SendAsync(std::move(request));
    if (!response.succeeded()) {
        engine::Log::Error("Failed to get Facebook avatar URL: " + response.error);
        report(std::nullopt);
        co_return;
    }
    std::string reason;
    const nlohmann::json reply = engine::ParseJson(std::span<const std::uint8_t>(response.body), &reason);
    // Points into reply, so reply must stay alive and unchanged until the address has been read.
    const nlohmann::json* picture = nullptr;
    if (!reply.is_discarded() && reply.is_object() && reply.contains("data") && reply["data"].is_object())
        picture = &reply["data"];
    if (!picture) {
        engine::Log::Error("Failed to get Facebook avatar URL: the reply is not a picture record" +
                           (reason.empty() ? std::string() : " (" + reason + ")"));
        report(std::nullopt);
        co_return;
    }
    // A missing or non-boolean flag counts as a real picture; only an explicit true turns it away.
    const auto silhouette = picture->find("is_silhouette");
    if (silhouette != picture->end() && silhouette->is_boolean() && silhouette->get<bool>()) {
        report(std::nullopt);
        co_return;
    }
    const auto url = picture->find("url");
    // The type test has to come before get, which throws on a value that is not a string.
    if (url == picture->end() || !url->is_string() || !OnlineSettings::IsHttps(url->get<std::string>())) {
        engine::Log::Warning("SocialManager: the picture address is not an https:// address; not taken");
        report(std::nullopt);
        co_return;
    }
    report(url->get<std::string>());
}

engine::Routine SocialManager::FetchStoredAvatar() {
    co_await engine::WaitForSecondsRealtime(kAvatarDelaySeconds);
    UserDataManager* profile = UserDataManager::Instance();
    if (!profile) co_return;
    // Read after the delay, so the profile as it stands then decides, not the one at start-up.
    const std::shared_ptr<UserData> record = profile->GetDataUser();
    if (!record || !record->facebookId.empty() || record->avatarUrl.empty()) co_return;
    StartCoroutine(requestAvatar(record->avatarUrl, nullptr));
}

engine::Routine SocialManager::requestAvatar(std::string url, std::function<void(bool)> done) {
    engine::HttpRequest request = engine::HttpRequest::Get(url);
    // A picture comes only over an encrypted connection.
    request.httpsOnly = true;
    engine::HttpResponse response = co_await http_->SendAsync(std::move(request));
    std::shared_ptr<engine::Texture2D> texture =
        response.succeeded() ? engine::Texture2D::FromImageFile(response.body, url) : nullptr;
    // A null texture stands for both failures, a failed request and a body that is not an image;
    // the log text tells them apart.
    if (!texture) {
        engine::Log::Error("Error loading image: " + (response.succeeded() ? std::string("not an image") : response.error));
        if (done) done(false);
        co_return;
    }
    engine::Sprite sprite(url, engine::SpriteSize{static_cast<float>(texture->width()),
                                                  static_cast<float>(texture->height())});
    sprite.texture = texture;
    // The rect spans the whole texture: a 200 by 100 picture gives {0, 0, 200, 100}, with the
    // pivot at its middle.
    sprite.rect = {0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    sprite.pivot = {0.5f, 0.5f};
    // The profile is touched only once the picture has decoded, so an address that fails does not
    // replace the stored one.
    if (UserDataManager* profile = UserDataManager::Instance()) {
        profile->GetDataUser()->avatarUrl = url;
        profile->SaveUserData();
        // Without a registered sender the server is not told, but the address and the picture are
        // still kept on the device.
        if (SendRequestUser* sender = ServerHub::GetSendRequestServer<SendRequestUser>()) {
            // The other members keep their unset marks, so only the picture address changes on the
            // server.
            SendRequestUser::UserInfoUpdate update;
            update.avatarUrl = url;
            sender->UpdateUserInfo(update);
        }
        profile->SaveSpriteToLocal(sprite);
    }
    if (done) done(true);
}

} // namespace master
