/*
 * Merges the player into the server's top list, numbers everyone, and spreads the result over the
 * podium rows, the recycling list and the player's fixed row. The records are shared, so ranks
 * written here are seen by everyone holding them. Initialied should run before Show, because Show
 * takes the player's rank from the record that Initialied wrote it to.
 */
#include "online/RankingGlobalPanel.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "engine/text/Format.h"
#include "online/DataUser.h"
#include "online/ServerHub.h"
#include "online/UIRanking.h"
#include "ui/ScrollPool.h"

std::string RankingGlobalPanel::PlayerUuid() {
    master::DataUserManager* manager = master::DataUserManager::Instance();
    const std::shared_ptr<DataUser> me = manager ? manager->GetDataUser() : nullptr;
    return me ? me->player_uuid : std::string();
}

void RankingGlobalPanel::Initialied(UIRanking* owner, const std::vector<std::shared_ptr<DataUser>>& list, int rank) {
    uiRanking = owner;
    master::DataUserManager* manager = master::DataUserManager::Instance();
    myData = manager ? manager->GetDataUser() : nullptr;
    // A blank record stands in when there is none, so the steps below need no null checks.
    if (!myData) myData = std::make_shared<DataUser>();
    const std::string uuid = myData->player_uuid;
    users = list;
    // Nulls go first because the next filter reads each record's id. The count is taken between
    // the two, so it reveals only whether the player was listed.
    std::erase_if(users, [](const std::shared_ptr<DataUser>& user) { return !user; });
    const std::size_t count = users.size();
    std::erase_if(users, [&uuid](const std::shared_ptr<DataUser>& user) { return user->player_uuid == uuid; });
    const bool wasListed = users.size() != count;

    const int level = myData->level;
    // Finds the first user of a lower level, which puts the player after those of equal level:
    // among levels 50, 40 and 30, a player of level 40 goes to index 2 and gets rank 3.
    auto lower = std::find_if(users.begin(), users.end(), [level](const std::shared_ptr<DataUser>& user) {
        return user->level < level;
    });
    // A player who was listed but has nobody below goes to the end. One who was neither listed nor
    // above anybody stays out, and keeps the given rank or gets a fallback.
    if (wasListed || lower != users.end()) {
        users.insert(lower, myData);
    } else if (rank < 1) {
        rank = UIRanking::FallbackRank(ServerHub::lastTimeGetRankingGlobal());
    }
    // Holds only for a player left out of the list; the numbering on the next line overwrites it
    // for one who was inserted.
    myData->rank = rank < 1 ? kNoRank : rank;
    for (std::size_t i = 0; i < users.size(); ++i) users[i]->rank = static_cast<int>(i) + 1;
    // Changed only after the placing, which compared the level the record held before.
    myData->level = DataManager::Level();

    std::size_t podium = 0;
    for (const engine::Ref<UIRankUser>& top : userRankTop) {
        UIRankUser* row = top.get();
        // An unset podium slot is skipped without using up a place.
        if (!row) continue;
        if (podium < users.size()) {
            row->gameObject()->SetActive(true);
            initUserRanking(row, *users[podium]);
            ++podium;
        } else {
            row->gameObject()->SetActive(false);
        }
    }
    // The list starts after the podium: with three places shown there, its index 0 is rank 4.
    users.erase(users.begin(), users.begin() + static_cast<std::ptrdiff_t>(podium));

    if (ScrollPool* pool = scroll.get()) {
        if (userRankingPf.build && !pool->prefab.build) pool->prefab = userRankingPf;
        engine::Ref<RankingGlobalPanel> self(this);
        pool->Initialized(static_cast<int>(users.size()), [self](PoolItemScroll* item, int index) {
            RankingGlobalPanel* me = self.get();
            auto* row = dynamic_cast<UIRankUser*>(item);
            // The index is checked against the current users, which a later Initialied may have
            // replaced with a shorter list.
            if (!me || !row || index < 0 || index >= static_cast<int>(me->users.size())) return;
            initUserRanking(row, *me->users[static_cast<std::size_t>(index)]);
        });
    }
}

void RankingGlobalPanel::Show() {
    gameObject()->SetActive(true);
    master::DataUserManager* manager = master::DataUserManager::Instance();
    std::shared_ptr<DataUser> me = manager ? manager->GetDataUser() : nullptr;
    // With no record the panel is still shown, and the fixed row keeps what it had.
    if (!me) return;
    if (me->rank < 1) me->rank = kNoRank;
    if (UIRankUser* row = myRank.get()) initUserRanking(row, *me);
}

void RankingGlobalPanel::Hide() { gameObject()->SetActive(false); }

void RankingGlobalPanel::initUserRanking(UIRankUser* row, const DataUser& user) {
    if (!row) return;
    const bool isPlayer = user.player_uuid == PlayerUuid();
    row->SetBaseInfor(user, isPlayer, false);
    row->SetTextLevel(user.level);
    if (engine::Text* rankText = row->txtRank()) {
        rankText->gameObject()->SetActive(true);
        rankText->set_text(engine::Format("{0}", user.rank));
    }
    if (engine::Image* badge = row->imgRank.get()) badge->gameObject()->SetActive(false);
    if (engine::GameObject* mark = row->objPlayer.get()) mark->SetActive(isPlayer);
}
