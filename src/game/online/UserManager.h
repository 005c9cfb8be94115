#pragma once
// The players the game makes on the device: single PvP opponents, the
// rivals of the local PvP ranking, lists of rivals for the race events and
// the PvP challenge, and a generated global top 100. Each is a player record
// with a random id, name, country and avatar, marked as not a real player
// ("type_player" 1). Rival lists of an event are kept in a file per event
// ("event_user_" + event id) until the event closes.
//
// A feature manager under the game manager. Main thread only.

#include "flow/IManagerComposition.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "events/EEventName.h"
#include "events/EEventPosition.h"

class DataRankingGlobal;
class DataUser;
class DataUserRankingPvP;

class UserManager : public engine::Component, public IManagerComposition {
    COMPONENT(, UserManager)
public:
    std::string GetName() override { return "UserManager"; }
    using UserList = std::vector<std::shared_ptr<DataUser>>;

    static constexpr const char* FILE_EVENT_USER = "event_user_";
    static constexpr const char* FILE_LIST_DATA_USER = "list_data_user.xyz";
    // The share of the stored players in a list of more than kAllStoredBelow rivals.
    static constexpr double kStoredShare = 0.2;
    static constexpr int kAllStoredBelow = 11;
    // Below this draw a generated name is "User#" and a number.
    static constexpr float kNumberNameChance = 0.4f;
    // Below this draw a given name is followed by a number under kNameSuffixLimit.
    static constexpr float kNameSuffixChance = 0.5f;
    static constexpr int kUserNumberLimit = 100'000;
    static constexpr int kNameSuffixLimit = 100;
    // Ids end in "_" and a digit under this.
    static constexpr int kIdDigitLimit = 10;
    // Levels of the generated global top 100 (upper end excluded).
    static constexpr int kFakeRankingCount = 100;
    static constexpr int kFakeLevelMin = 6000;
    static constexpr int kFakeLevelLimit = 7000;

    // Rival lists by event id, loaded or generated since the game started.
    std::map<std::string, UserList> dicDataUserEvent;
    // Players to mix in as real rivals ("list_data_user.xyz").
    UserList listDataUser;
    bool hasRegisterEvent = false;

    std::string GetName() const { return "UserManager"; }

    std::shared_ptr<DataUser> GenUserInPvP();
    std::shared_ptr<DataUserRankingPvP> GenUserRankingPvP();
    // n rivals: stored players first (all of them when n < 11, else a fifth
    // of n), generated ones after them.
    UserList GenUserInEventRace(int count) { return genUserEvent(count); }
    UserList GetListDataUserRandom(int count) { return genUserEvent(count); }
    UserList genUserEvent(int count);
    // The player's own record and 100 generated players with levels
    // 6000 to 6999, highest first, ranked 1 to 100.
    std::shared_ptr<DataRankingGlobal> GetFakeRankingGlobal();

    // The event's rival list: the one kept since start, else its file, else
    // count new rivals (then saved to the file).
    void GetUserInEvent(const std::string& eventId, int count, const std::function<void(const UserList&)>& callback);
    // A null list does nothing.
    void SaveUserInEvent(const std::string& eventId, const UserList* list);
    void ClearUserInEvent(const std::string& eventId);
    // A closed event's rivals are forgotten and their file deleted.
    void onCloseEvent(const std::string& eventId, int collectionId, EEventName eventName, EEventPosition position);

    // "User#" and a number from 0 to 99,999 (at least four digits) in 4 of 10
    // draws, else a given name, followed in half of those by a number under 100.
    static std::string getNewUserName();
    // The file of an event's rivals; empty for an id that holds anything but
    // letters, digits, '_', '-' and '.', so no id can name a file elsewhere.
    static std::string EventFileName(const std::string& eventId);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A generated player; the avatar also under "avatar_id" when withAvatarKey.
    void fillGeneratedUser(DataUser& user, bool withAvatarKey) const;
    int drawAvatarId() const;
    void saveEventFile(const std::string& eventId, const UserList& list) const;

    engine::EventToken closeEventToken_ = engine::kNoEventToken;
};
