// The online services' statics at a fresh launch's values: no ranking
// server, not logged in, the connectivity check of the build.

#include "core/GameStatics.h"
#include "online/RankingAPI.h"
#include "online/ServerHub.h"
#include "online/SocketHub.h"

void ResetOnlineStatics() {
    RankingAPI::baseUrl.clear();
    SocketHub::IsLoggedGame.SetSilently(false);
    ServerHub::SetInternetProbe(nullptr);
}
