/*
 * Fills single ranking rows from the list held in dataRanking, adding the gift for the entry's
 * rank when the manager has one.
 */
#include "modes/pvp/RankingPvP.h"

#include "engine/text/Format.h"
#include "meta/DB_GroupGift.h"
#include "modes/PvPManager.h"
#include "modes/pvp/UIRankUserPvP.h"
#include "online/DataUser.h"

void RankingPvP::ScrollNewRanking(std::function<void()> callback) {
    if (callback) callback();
}

void RankingPvP::onProvideData(UIRankUserPvP* row, int index) {
    // With an empty list every index is rejected; with 5 players, 0 to 4 pass.
    if (!row || index < 0 || index >= static_cast<int>(dataRanking.players.size())) return;
    const DataUserRankingPvP& entry = dataRanking.players[static_cast<std::size_t>(index)];
    // Without myData no row is marked as the player's.
    const bool isPlayer = myData && entry.player_uuid == myData->player_uuid;
    row->SetBaseInfor(entry, isPlayer, entry.Get<bool>("has_golden_name"));
    DB_GroupGift gift;
    if (pvpManager && pvpManager->GetGiftRanking(entry.Get<std::int32_t>(PvPManager::kRankPvP), gift))
        row->SetGift(gift.name, gift.data);
    if (row->txtScorePvP) row->txtScorePvP->set_text(engine::Format("{0}", entry.Get<std::int32_t>(PvPManager::kPointPvP)));
    // The number shown is the rank stored in the entry, not index + 1.
    if (engine::Text* rank = row->txtRank()) rank->set_text(engine::Format("{0}", entry.Get<std::int32_t>(PvPManager::kRankPvP)));
}
