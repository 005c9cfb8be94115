#pragma once
// Keeps the player's server-facing identity (DataUser) on the device, in the
// enciphered file "data_user.ssv": the generated id, name, country, access
// token, social ids, level, global rank, login counters and game_info, which
// carries the whole local player record under "playerData".
//
// The server password is a setting of this build: it is put into the live
// record only when the record is handed over for a server request, and it is
// never written to the file (every save stores the record without it).
// The access token is never written to the log.
//
// Sits on a child object of DataManager, which calls Initialize once the
// player record is loaded. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/PlayerData.h"
#include "core/Singleton.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"

class DataUser;

namespace master {

class DataUserManager : public master::Singleton<DataUserManager> {
    COMPONENT(master, DataUserManager)
public:
    static constexpr std::string_view FILE_DATA_USER = "data_user.ssv";
    // The password the game servers expect (21 characters).
    static constexpr std::string_view PASSWORD = "knotserverpass2026key";
    static_assert(PASSWORD.size() == 21);
    static constexpr const char* kKeyPlayerData = "playerData";
    static constexpr const char* kKeyBoosterUsePvP = "booster_use_pvp";
    // How long the self-test's processB waits (real seconds).
    static constexpr float kProcessBSeconds = 2.0f;

    // A subscriber of the self-test: takes the record, gives a routine to await.
    using EventSynchData = std::function<engine::Routine(std::shared_ptr<DataUser>)>;

    std::shared_ptr<DataUser> dataUser;
    bool hasRegisterEvent = false;
    // The self-test's subscribers, called in order; nothing in the game subscribes.
    std::vector<EventSynchData> test;

    // Loads the record, or creates and saves a fresh one; links the live
    // player record and sets the level (not saved).
    void Initialize();

    // The live record with its device facts refreshed.
    std::shared_ptr<DataUser> GetDataUser();
    // As GetDataUser, with the server password set for the request.
    std::shared_ptr<DataUser> GetDataUserToRequestServer();
    // Writes the record (without the server password, with the current
    // player record in game_info). False when nothing was written.
    bool SaveDataUser();

    void SetAccessToken(const std::string& token, bool save);
    void SetLevel(int level);
    void SetRankingGlobal(int rank);
    void ChangeUserName(const std::string& name);
    void SetSocialInfor(const std::string& id);
    void SetGoogleId(const std::string& id);
    void SetAppleId(const std::string& id);
    void SetFacebookId(const std::string& id);
    void SetDayInstall(int day);
    void AddDayLogin(int day);
    void AddSectionLogin(int count);
    void SetBoosterUseInPvP(const std::vector<int>& boosters);
    void SetScoreLeagues(int score);
    int DayInstall() const;
    int DayLogin() const;
    int SectionLogin() const;

    void RegisterEvent();
    void RemoveEvent();
    // Adopts the identity the server sent; the rest of the record restarts.
    void OnReceivedDataToServer(const std::shared_ptr<DataUser>& user);

    // Self-test: runs every subscriber of `test` with the record on this
    // component, then logs "EventSynchData Finish All".
    void check();
    // Starts every subscriber of `test` with the user side by side and ends
    // once all of their routines have ended (at once when there are none).
    engine::Routine TriggerEventAndWaitAll(std::shared_ptr<DataUser> user);
    // Subscribers of the self-test's shape. processA logs from a worker
    // thread and waits for it; processB waits two seconds of real time.
    static engine::Routine processA(std::shared_ptr<DataUser> user);
    static engine::Routine processB(std::shared_ptr<DataUser> user);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The live record; created empty when Initialize has not run yet.
    DataUser& Record();
    std::shared_ptr<PlayerData> playerData_;
    engine::EventToken tokenReceived_ = engine::kNoEventToken;
};

} // namespace master
