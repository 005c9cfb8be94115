#include "online/APIHub.h"

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/ItemType.h"
#include "online/DataUser.h"
#include "online/RankingAPI.h"

void APIHub::PostUpdatePlayer() {
    master::DataUserManager* users = master::DataUserManager::Instance();
    if (!users) return;
    std::shared_ptr<DataUser> user = users->GetDataUser();
    if (!user) return;
    RankingAPI::PlayerInfo info;
    info.player_uuid = user->player_uuid;
    info.name = user->name;
    info.level = user->level;
    info.avatar_id = DataManager::GET_ID_ITEM_USING(ItemType::Avatar, 1);
    RankingAPI::PostUpdatePlayer(info, {});
}
