// The online services' statics at a fresh launch's values: no server
// addresses, not logged in, the connectivity check of the build, no request
// objects, no event-log queue yet and nobody listening to the social replies.

#include "core/GameStatics.h"
#include "online/API_DownLoadLevel.h"
#include "online/API_GetAccessToken.h"
#include "online/API_GetRankGlobal.h"
#include "online/API_PostLogEvent.h"
#include "online/API_PushDataGameInforPlayer.h"
#include "online/GiftCodeAPI.h"
#include "online/LogEventApi.h"
#include "online/OnlineSettings.h"
#include "online/RankingAPI.h"
#include "online/RequestTracker.h"
#include "online/ServerHub.h"
#include "online/SocialManager.h"
#include "online/SocketHub.h"

void ResetOnlineStatics() {
    RankingAPI::baseUrl.clear();
    RankingAPI::ResetClient();
    OnlineSettings::Reset();
    SocketHub::IsLoggedGame.SetSilently(false);
    SocketHub::OnSocketOpen.Clear();
    SocketHub::OnSocketClose.Clear();
    SocketHub::OnSocketError.Clear();
    RequestTracker::StopChecking();
    ServerHub::SetInternetProbe(nullptr);
    ServerHub::FactorySendRequestServer(nullptr);
    Myapi::API_GetAccessToken::ResetInstance();
    Myapi::API_GetRankGlobal::ResetInstance();
    Myapi::API_PushDataGameInforPlayer::ResetInstance();
    Myapi::API_PostLogEvent::ResetInstance();
    Myapi::API_DownLoadLevel::ResetInstance();
    Myapi::GiftCodeAPI::ResetInstance();
    Myapi::LogEventApi::ResetInstance();
    master::SocialManager::OnLinkSocialAccountDone.Clear();
    master::SocialManager::OnGetCompareDataUserDone.Clear();
    master::SocialManager::OnSynchUserDataDone.Clear();
    master::SocialManager::OnLogOutSocialAccountDone.Clear();
}
