#pragma once
// The social side of the player's profile: the games-service sign-in, the
// adoption of the name a login reports, the download of the player's
// picture from its address, the hand-out of the server's profile record to
// the synchronising components under the manager, and the notices of the
// server's social replies. At start-up it fetches the player's picture
// again from the stored address when the profile has one and no
// social-network id.
//
// A framework scene singleton found in the scene. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"

class ISyncData;
class UserData;
namespace engine {
class HttpClient;
}

namespace master {

class SocialManager : public Singleton<SocialManager> {
    COMPONENT(master, SocialManager)
public:
    // 1 once a name reported by a login became the player's name.
    static constexpr const char* kKeyHasChangeName = "has_change_name";
    // Seconds of real time after start-up before the stored picture is fetched.
    static constexpr float kAvatarDelaySeconds = 1.0f;
    // Seconds the games-service sign-in report waits.
    static constexpr float kSocialLoginDelaySeconds = 1.0f;

    // The server's answers to the social requests.
    static inline engine::Event<bool> OnLinkSocialAccountDone;
    static inline engine::Event<bool, const std::shared_ptr<UserData>&, const std::shared_ptr<UserData>&>
        OnGetCompareDataUserDone;
    static inline engine::Event<const std::shared_ptr<UserData>&> OnSynchUserDataDone;
    static inline engine::Event<bool> OnLogOutSocialAccountDone;

    // A login's result: status (1 logged in), id, text.
    using LoginAction = std::function<void(int, const std::string&, const std::string&)>;

    SocialManager();
    ~SocialManager() override;

    // The synchronising components under the manager, in hierarchy order.
    std::vector<ISyncData*> listSyncData() const;

    // Logs in to the social network with read permissions; its result
    // passes the name adoption, then reaches done as (status, id, token).
    void LoginFacebook(LoginAction done);
    // Signs in through the games service; its result passes the name
    // adoption, then reaches done as (status, id, fourth text).
    void LoginSocial(LoginAction done);
    // A login's reported name becomes the player's name when the login
    // succeeded (status 1) and the name is not empty.
    static void AdoptSocialName(int status, const std::string& displayName);

    // Asks the social network's graph host (OnlineSettings::graphServer) for
    // the player's picture address; done hears the address, or none for the
    // network's placeholder picture, an address that is not https://, a
    // failed request or no configured host.
    engine::Routine GetFacebookAvatarURL(std::string socialId, std::string accessToken,
                                         std::function<void(std::optional<std::string>)> done);
    // The path and query of the picture-address lookup, id and token query-encoded.
    static std::string AvatarUrlTarget(const std::string& socialId, const std::string& accessToken);
    // Does nothing: the picture comes from requestAvatar.
    void LoadAvatarFacebook(const std::string& accessToken, std::function<void()> done);
    // Does nothing: the profile goes to the server through its own requests.
    void PushData(bool force);

    // A fresh profile record to send, with an empty map.
    std::shared_ptr<UserData> SendUserDataSync() const;
    // Hands the server's profile record to every synchronising component,
    // then refreshes the push-messaging registration.
    void ReceiveUserDataSync(const std::shared_ptr<UserData>& data);

    // Downloads the picture at the address and makes it the player's
    // picture: the profile keeps the address, the server is told, the
    // picture is kept locally. done (may be empty) hears whether it worked.
    engine::Routine requestAvatar(std::string url, std::function<void(bool)> done);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine FetchStoredAvatar();

    std::vector<engine::Ref<engine::Component>> syncComponents;
    std::unique_ptr<engine::HttpClient> http_;
};

} // namespace master
