/*
 * Turns player-profile requests into JSON text and hands them to the server hub's socket client. A
 * request method fills a fresh parameter record with just the members it needs and passes it with
 * its action name to Send, which looks up the client, has Frame write the text, sends it and tells
 * the tracker. The static frame builders go through the same Frame but stop at the text, so they
 * need neither a hub nor a client.
 */
#include "online/SendRequestUser.h"

#include "core/SaveLoadUtil.h"
#include "engine/core/Find.h"
#include "online/RequestTracker.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"

namespace {

// Copies each member whether or not the caller set it, so the unset marks travel too: an update
// with only avatarUrl filled still carries level -1, avatarId -2 and an empty name. A member added
// to UserInfoUpdate reaches the server only once it is copied here.
UserSendData::Parameters InfoParameters(const SendRequestUser::UserInfoUpdate& info) {
    UserSendData::Parameters parameters;
    parameters.name = info.name;
    parameters.avatarId = info.avatarId;
    parameters.level = info.level;
    parameters.socialId = info.socialId;
    parameters.createdDate = info.createTime;
    parameters.avatarUrl = info.avatarUrl;
    parameters.firstTryWins = info.firstTryWins;
    parameters.areasCompleted = info.areasCompleted;
    parameters.frameId = info.frameId;
    parameters.nameId = info.nameId;
    return parameters;
}

} // namespace

std::string SendRequestUser::Frame(const std::string& action, std::optional<UserSendData::Parameters> parameters) {
    SendDataServer frame;
    frame.user = UserSendData{action, std::move(parameters)};
    return master::SaveLoadUtil::JsonSetting.SerializeObject(frame);
}

// Fills its parameters separately from RequestGetResource; a member added to one must be added to
// the other to keep both frames equal.
std::string SendRequestUser::GetResourceFrame(int id) {
    UserSendData::Parameters parameters;
    parameters.resourceId = id;
    return Frame(kActionGetResource, std::move(parameters));
}

std::string SendRequestUser::UpdateUserInfoFrame(const UserInfoUpdate& info) {
    return Frame(kActionUpdateInfo, InfoParameters(info));
}

void SendRequestUser::RequestGetResource(int id) {
    UserSendData::Parameters parameters;
    parameters.resourceId = id;
    Send(kActionGetResource, std::move(parameters));
}

void SendRequestUser::UpdateUserInfo(const UserInfoUpdate& info) { Send(kActionUpdateInfo, InfoParameters(info)); }

void SendRequestUser::RequestGetUserInfor(const std::string& playerUUID) {
    UserSendData::Parameters parameters;
    parameters.playerUUID = playerUUID;
    Send(kActionGetUserInfo, std::move(parameters));
}

void SendRequestUser::RequestUseResource(int id, int amount, const std::string& senderId) {
    UserSendData::Parameters parameters;
    parameters.senderId = senderId;
    parameters.resourceId = id;
    parameters.amount = amount;
    Send(kActionUseResource, std::move(parameters));
}

// Passing nullopt leaves the parameters out of the frame; an empty Parameters would instead be
// written with its unset values.
void SendRequestUser::RequestGetTimeRemainRequestHeart() { Send(kActionHeartRemainTime, std::nullopt); }

void SendRequestUser::RequestSendGCM(const std::string& gcm) {
    UserSendData::Parameters parameters;
    parameters.token = gcm;
    Send(kActionUpdateFcm, std::move(parameters));
}

void SendRequestUser::RequestLinkSocialAccount(const std::string& facebookId, const std::string& googleId,
                                               const std::string& appleId, const std::string& platformToken) {
    UserSendData::Parameters parameters;
    parameters.facebookId = facebookId;
    parameters.googleId = googleId;
    parameters.appleId = appleId;
    parameters.platformToken = platformToken;
    Send(kActionLinkSocial, std::move(parameters));
}

// Send writes the record to text before it returns, so later changes to data do not alter a frame
// already handed over.
void SendRequestUser::RequestSaveUserData(const std::shared_ptr<UserData>& data) {
    UserSendData::Parameters parameters;
    parameters.data = data;
    Send(kActionSaveUserData, std::move(parameters));
}

void SendRequestUser::RequestGetCompareData() { Send(kActionGetCompareData, std::nullopt); }

void SendRequestUser::RequestSynchData(int option) {
    UserSendData::Parameters parameters;
    parameters.type = option;
    Send(kActionSynchData, std::move(parameters));
}

void SendRequestUser::RequestLogOutSocialAccount(int option) {
    UserSendData::Parameters parameters;
    parameters.type = option;
    Send(kActionLogOutSocial, std::move(parameters));
}

void SendRequestUser::RequestGetRandomUserWithAvatarUrl(int num) {
    UserSendData::Parameters parameters;
    parameters.count = num;
    Send(kActionRandomUsers, std::move(parameters));
}

void SendRequestUser::Send(const std::string& action, std::optional<UserSendData::Parameters> parameters) {
    // Looked up afresh for each request, so a client set or replaced since the last one is used.
    ServerHub* hub = engine::FindObjectOfType<ServerHub>();
    SocketHub* socket = hub ? hub->Socket() : nullptr;
    if (!socket) return;
    socket->Send(Frame(action, std::move(parameters)), true);
    // Comes after the hand-over, so a request dropped for want of a client is not counted.
    RequestTracker::TrackRequest(action);
}
