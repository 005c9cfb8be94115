/*
 * Makes up player records and hands them out as single opponents, ranking entries or rival lists
 * per event. Every generated record is filled by fillGeneratedUser, and event lists can also mix
 * in the stored players that Awake loads. GetUserInEvent looks in memory, then in the event's
 * encrypted file, and only then generates and saves a list. Lists hold shared pointers, so a
 * change to one record shows in each list that holds it. Closing an event drops its list and its
 * file.
 */
#include "online/UserManager.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/DataUserManager.h"
#include "core/GameEvent.h"
#include "core/ItemObjectContainerSO.h"
#include "core/MasterExtention.h"
#include "core/PlayerData.h"
#include "core/SaveLoadUtil.h"
#include "core/SortCtrl.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/text/Format.h"
#include "engine/text/Guid.h"
#include "modes/DataUserRankingPvP.h"
#include "online/DataUser.h"
#include "online/Name.h"

namespace {

using master::SaveLoadUtil;
using master::TypeSave;

// The files hold plain lists of records; the lists in memory share them.
UserManager::UserList Shared(const std::vector<DataUser>& users) {
    UserManager::UserList list;
    list.reserve(users.size());
    for (const DataUser& user : users) list.push_back(std::make_shared<DataUser>(user));
    return list;
}

// Null entries are dropped here, so a list read back from its file can be shorter than the one
// that was in memory.
std::vector<DataUser> Plain(const UserManager::UserList& list) {
    std::vector<DataUser> users;
    users.reserve(list.size());
    for (const auto& user : list)
        if (user) users.push_back(*user);
    return users;
}

// The upper end of the range is excluded, so the index runs from 0 to size - 1. The array must not
// be empty, as size 0 leaves no valid index.
template <typename Array>
std::string_view Draw(const Array& words) {
    return words[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(words.size())))];
}

bool SafeIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

} // namespace

void UserManager::Awake() {
    // The flag keeps a repeated Awake from subscribing twice and overwriting the token of the
    // first subscription.
    if (!hasRegisterEvent) {
        hasRegisterEvent = true;
        // The handler captures a bare this, so the subscription must end before the object does;
        // OnDestroy uses the kept token for that.
        closeEventToken_ = GameEvent::OnCloseEvent.Subscribe(
            [this](const std::string& eventId, int collectionId, EEventName eventName, EEventPosition position) {
                onCloseEvent(eventId, collectionId, eventName, position);
            });
    }
    std::shared_ptr<std::vector<DataUser>> stored =
        SaveLoadUtil::LoadExistingData<std::vector<DataUser>>(FILE_LIST_DATA_USER, false, TypeSave::Encryption);
    listDataUser = stored ? Shared(*stored) : UserList{};
}

void UserManager::OnDestroy() {
    if (hasRegisterEvent) GameEvent::OnCloseEvent.Unsubscribe(closeEventToken_);
    hasRegisterEvent = false;
    closeEventToken_ = engine::kNoEventToken;
}

// Two draws choose the form: about 40% are numbered, 30% are a given name with a number and 30% a
// given name alone. Padding makes 42 into "User#0042", while 12345 stays "User#12345".
std::string UserManager::getNewUserName() {
    if (engine::Random::Value() < kNumberNameChance)
        return engine::Format("User#{0:0000}", engine::Random::Range(0, kUserNumberLimit));
    const float suffixDraw = engine::Random::Value();
    const std::string given(Draw(Name::namesUser));
    if (suffixDraw < kNameSuffixChance) return engine::Format("{0}{1}", given, engine::Random::Range(0, kNameSuffixLimit));
    return given;
}

// An empty result means refusal, and callers test for it before they touch a file. The id
// "race_12" gives "event_user_race_12"; "a/b" and an empty id give nothing.
std::string UserManager::EventFileName(const std::string& eventId) {
    if (eventId.empty() || !std::all_of(eventId.begin(), eventId.end(), SafeIdCharacter)) return {};
    return FILE_EVENT_USER + eventId;
}

// The avatar id is an index into the avatar container. It falls back to 0 when there is no data
// manager, no container or no entry.
int UserManager::drawAvatarId() const {
    const DataManager* data = engine::FindObjectOfType<DataManager>();
    const int count = data && data->avatarContainer ? static_cast<int>(data->avatarContainer->container.size()) : 0;
    return count > 0 ? engine::Random::Range(0, count) : 0;
}

void UserManager::fillGeneratedUser(DataUser& user, bool withAvatarKey) const {
    user.player_uuid = engine::Format("xyz_{0}_{1}", engine::NewGuid(), engine::Random::Range(0, kIdDigitLimit));
    user.platform = "ANDROID";
    user.name = getNewUserName();
    user.country = std::string(Draw(Name::countries));
    user.password.clear();
    // Drawn once and used in both places, so that playerData and "avatar_id" name the same avatar.
    const int avatar = drawAvatarId();
    PlayerData playerData;
    playerData.avatarID = avatar;
    user.Set("playerData", playerData);
    if (withAvatarKey) user.Set("avatar_id", std::int32_t{avatar});
    user.Set("type_player", std::int32_t{1});
}

std::shared_ptr<DataUser> UserManager::GenUserInPvP() {
    auto user = std::make_shared<DataUser>();
    fillGeneratedUser(*user, true);
    return user;
}

std::shared_ptr<DataUserRankingPvP> UserManager::GenUserRankingPvP() {
    auto user = std::make_shared<DataUserRankingPvP>();
    // A ranking record gets the same fields, but its avatar is stored in playerData alone.
    fillGeneratedUser(*user, false);
    return user;
}

UserManager::UserList UserManager::genUserEvent(int count) {
    // A count of 10 asks for 10 stored players, 20 asks for 20 * 0.2 = 4, and 11 asks for 2
    // because the cast drops the fraction.
    const int asked = count < kAllStoredBelow ? count : static_cast<int>(count * kStoredShare);
    UserList stored;
    if (!listDataUser.empty() && asked > 0) {
        if (static_cast<int>(listDataUser.size()) < asked) {
            stored = listDataUser;
        } else {
            // This reorders the member list itself. Taking the first entries after the shuffle
            // gives a random pick that uses no entry twice.
            master::MasterExtention::Shuffle(listDataUser);
            stored.assign(listDataUser.begin(), listDataUser.begin() + asked);
        }
    }
    int taken = 0;
    UserList result;
    if (!stored.empty()) {
        result = std::move(stored);
        taken = asked;
    }
    // For a count of 20 with 4 stored players taken, 16 generated ones follow them.
    for (int i = 0; i < std::max(0, count - taken); ++i) result.push_back(GenUserInPvP());
    return result;
}

std::shared_ptr<DataRankingGlobal> UserManager::GetFakeRankingGlobal() {
    auto ranking = std::make_shared<DataRankingGlobal>();
    // Without a user manager player_rank keeps its initial value. The player's own record is not
    // added to top_100.
    if (master::DataUserManager* users = master::DataUserManager::Instance()) ranking->player_rank = users->GetDataUser();
    ranking->top_100.reserve(kFakeRankingCount);
    for (int i = 0; i < kFakeRankingCount; ++i) {
        std::shared_ptr<DataUser> user = GenUserInPvP();
        user->level = engine::Random::Range(kFakeLevelMin, kFakeLevelLimit);
        ranking->top_100.push_back(std::move(user));
    }
    master::SortCtrl::Sort<std::shared_ptr<DataUser>>(
        ranking->top_100, [](const std::shared_ptr<DataUser>& a, const std::shared_ptr<DataUser>& b) {
            return a->level > b->level;
        });
    // Ranks come from the position, so this must follow the sort. Players of equal level still get
    // different ranks.
    for (std::size_t i = 0; i < ranking->top_100.size(); ++i) ranking->top_100[i]->rank = static_cast<std::int32_t>(i + 1);
    return ranking;
}

void UserManager::saveEventFile(const std::string& eventId, const UserList& list) const {
    const std::string file = EventFileName(eventId);
    if (file.empty()) {
        engine::Log::Warning("UserManager: the rivals of event \"" + eventId +
                             "\" are kept in memory only; its id is not a safe file name");
        return;
    }
    SaveLoadUtil::SaveData(Plain(list), file, false, TypeSave::Encryption);
}

// The count matters only when a list is generated; one found in memory or in a file comes back at
// its own length, even if empty.
void UserManager::GetUserInEvent(const std::string& eventId, int count,
                                 const std::function<void(const UserList&)>& callback) {
    auto found = dicDataUserEvent.find(eventId);
    if (found == dicDataUserEvent.end()) {
        const std::string file = EventFileName(eventId);
        std::shared_ptr<std::vector<DataUser>> stored =
            file.empty() ? nullptr : SaveLoadUtil::LoadExistingData<std::vector<DataUser>>(file, false, TypeSave::Encryption);
        UserList list;
        if (stored) {
            list = Shared(*stored);
        } else {
            list = genUserEvent(count);
            saveEventFile(eventId, list);
        }
        found = dicDataUserEvent.emplace(eventId, std::move(list)).first;
    }
    // The callback gets the map's own list by reference, so it must copy whatever it needs after
    // the event is saved again or cleared.
    if (callback) callback(found->second);
}

void UserManager::SaveUserInEvent(const std::string& eventId, const UserList* list) {
    if (!list) return;
    // Copies the pointers, not the records: later changes to a record show in memory but reach the
    // file only with another save.
    dicDataUserEvent[eventId] = *list;
    saveEventFile(eventId, *list);
}

// Memory and file must go together. If the file stayed, the next GetUserInEvent would load the old
// rivals again.
void UserManager::ClearUserInEvent(const std::string& eventId) {
    dicDataUserEvent.erase(eventId);
    const std::string file = EventFileName(eventId);
    if (!file.empty()) SaveLoadUtil::DeleteFile(file);
}

void UserManager::onCloseEvent(const std::string& eventId, int, EEventName, EEventPosition) { ClearUserInEvent(eventId); }
