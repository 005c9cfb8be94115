#pragma once
// The player-profile requests to the real-time game server. Each request is
// one frame {"user": {"action", "parameters"}} written with the online
// requests' writer setting; the parameters hold their unset values (written
// as they are) except the members the request sets.
// The frames go out on the server hub's client, which caches one while the
// connection is down; without a client a request is dropped: nothing is
// sent, nothing is tracked.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/ISendRequestServer.h"
#include "online/UserSendData.h"


class SendRequestUser : public ISendRequestServer {
public:
    // Its name in the registry of senders.
    static constexpr const char* kClassName = "SendRequestUser";
    static constexpr const char* kActionGetResource = "get_resource";
    static constexpr const char* kActionUpdateInfo = "user_update_info";
    static constexpr const char* kActionGetUserInfo = "get_user_info";
    static constexpr const char* kActionUseResource = "use_resource";
    static constexpr const char* kActionHeartRemainTime = "get_request_heart_remain_time";
    static constexpr const char* kActionUpdateFcm = "update_user_fcm";
    static constexpr const char* kActionLinkSocial = "link_social_account";
    static constexpr const char* kActionSaveUserData = "save_user_data";
    static constexpr const char* kActionGetCompareData = "get_compare_data";
    static constexpr const char* kActionSynchData = "synch_user_data";
    static constexpr const char* kActionLogOutSocial = "log_out_social_account";
    static constexpr const char* kActionRandomUsers = "get_random_user_with_avatar_url";

    // A profile update; a member left at its unset value is not changed on the server.
    struct UserInfoUpdate {
        std::int32_t avatarId = -2;
        std::int32_t frameId = -1;
        std::int32_t level = -1;
        std::string name;
        std::int64_t createTime = -1;
        std::string socialId;
        std::int32_t areasCompleted = -1;
        std::int32_t firstTryWins = -1;
        std::string avatarUrl;
        std::int32_t nameId = -1;
    };

    // Asks the server for the player's resource of that id.
    void RequestGetResource(int id);

    // Tells the server the player's new look, level or name.
    void UpdateUserInfo(const UserInfoUpdate& info);
    void RequestGetUserInfor(const std::string& playerUUID);
    void RequestUseResource(int id, int amount, const std::string& senderId);
    void RequestGetTimeRemainRequestHeart();
    // The device's push-messaging token.
    void RequestSendGCM(const std::string& gcm);
    void RequestLinkSocialAccount(const std::string& facebookId, const std::string& googleId,
                                  const std::string& appleId, const std::string& platformToken);
    void RequestSaveUserData(const std::shared_ptr<UserData>& data);
    void RequestGetCompareData();
    void RequestSynchData(int option);
    void RequestLogOutSocialAccount(int option);
    void RequestGetRandomUserWithAvatarUrl(int num);

    // The frames the requests send.
    static std::string GetResourceFrame(int id);
    static std::string UpdateUserInfoFrame(const UserInfoUpdate& info);
    // A user frame of the action; without parameters it has no "parameters" member.
    static std::string Frame(const std::string& action, std::optional<UserSendData::Parameters> parameters);

private:
    void Send(const std::string& action, std::optional<UserSendData::Parameters> parameters);
};
