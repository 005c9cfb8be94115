/*
 * Turns the server's replies about the player's account into social manager events and closes each
 * request in the request tracker. Handlers that need the reply's body reach it through one shared
 * check, which throws when the record is absent. The success of a comparison is read before its
 * event is raised, while the failures raise their event first and read the message afterwards.
 */
#include "online/ProcessUserReplies.h"

#include <stdexcept>

#include "online/RequestTracker.h"
#include "online/SocialManager.h"

namespace {

// The "data" member of the frame's user feature; it must be a record.
const DataServerReceived& UserFeatureData(const DataServerReceived& frame, const char* action) {
    // Throws by itself when the frame has no "user" member. The reference returned below points
    // into the frame, so it must not outlive it.
    const DataServerReceived& user = frame.at("user");
    auto found = user.find("data");
    if (found == user.end() || !found->is_object())
        throw std::runtime_error(std::string("the data of \"") + action + "\" is not its record");
    return *found;
}

ReceivedFailed ReadFailed(const DataServerReceived& frame, const char* action) {
    ReceivedFailed failed;
    from_json(UserFeatureData(frame, action), failed);
    return failed;
}

} // namespace

void ProcessGetCompareDataSuccess::Process(const DataServerReceived& frame) {
    const DataServerReceived& data = UserFeatureData(frame, "get_compare_data_success");
    WrapCompareData wrap;
    // A missing or null half keeps a default-built UserData, so on success listeners get two
    // non-null records even if the server sent only one.
    if (auto found = data.find("oldData"); found != data.end() && !found->is_null()) from_json(*found, wrap.oldData);
    if (auto found = data.find("currentData"); found != data.end() && !found->is_null())
        from_json(*found, wrap.currentData);
    master::SocialManager::OnGetCompareDataUserDone.Raise(true, std::make_shared<UserData>(std::move(wrap.oldData)),
                                                          std::make_shared<UserData>(std::move(wrap.currentData)));
    RequestTracker::LogRequestSuccess("get_compare_data");
}

void ProcessGetCompareDataFailed::Process(const DataServerReceived& frame) {
    // Raised before the body is read: if ReadFailed throws on a malformed record, the listeners
    // have already heard the failure and only the tracker's entry is skipped.
    master::SocialManager::OnGetCompareDataUserDone.Raise(false, nullptr, nullptr);
    RequestTracker::LogRequestFailed("get_compare_data", ReadFailed(frame, "get_compare_data_failed").message);
}

// Ignores the frame, so a success without "user" or "data" still counts.
void ProcessLinkSocialAccountSuccess::Process(const DataServerReceived&) {
    master::SocialManager::OnLinkSocialAccountDone.Raise(true);
    RequestTracker::LogRequestSuccess("link_social_account");
}

void ProcessLinkSocialAccountFailed::Process(const DataServerReceived& frame) {
    master::SocialManager::OnLinkSocialAccountDone.Raise(false);
    RequestTracker::LogRequestFailed("link_social_account", ReadFailed(frame, "link_social_account_failed").message);
}

void ProcessLogOutSuccess::Process(const DataServerReceived&) {
    master::SocialManager::OnLogOutSocialAccountDone.Raise(true);
    RequestTracker::LogRequestSuccess("log_out_social_account");
}

void ProcessLogOutFailed::Process(const DataServerReceived& frame) {
    master::SocialManager::OnLogOutSocialAccountDone.Raise(false);
    RequestTracker::LogRequestFailed("log_out_social_account",
                                     ReadFailed(frame, "log_out_social_account_failed").message);
}

void ProcessSynchUserDataFailed::Process(const DataServerReceived& frame) {
    // This event has no success flag; the null record is what tells listeners of the failure.
    master::SocialManager::OnSynchUserDataDone.Raise(nullptr);
    RequestTracker::LogRequestFailed("synch_user_data", ReadFailed(frame, "synch_user_data_failed").message);
}
