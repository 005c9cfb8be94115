#pragma once
// The PvP challenge's scene singleton: a duel over one level against a bot
// whose time is made up when the result is drawn. It keeps the mode's state,
// the opponent record and its preferences, draws results and opponents'
// scores, and opens the matching popup that starts the level. Its planner of
// notices and bot offers is the NotifyPVPChallengeManager beside it.
//
// Main thread only.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class DataUser;
class NotifyPVPChallengeManager;

class ModePVPChallengeManager : public Singleton<ModePVPChallengeManager> {
    COMPONENT(, ModePVPChallengeManager)
public:
    enum class EStateModePVPChallenge : std::int32_t { NONE = 0, PLAYER_CHALLENGE = 1, BOT_CHALLENGE = 2 };

    // Preference keys of the mode.
    static constexpr const char* kKeyDataBot = "data_bot_pref_in_waiting";
    static constexpr const char* kKeyTimePlayerWaiting = "time_player_challenge_pass_level_pvp";
    static constexpr const char* kKeyTimePlayerWaitingChallenge = "time_player_challenge_waiting_bot_pvp";
    static constexpr const char* kKeyIsShowWin = "key_is_show_win_pvv_challenge_win";
    static constexpr const char* kKeyCountUserPlayModePVPChallengeTutorial =
        "count_user_play_mode_pvp_challenge_tutorial_notify";
    // The opponent's score in its record's game values.
    static constexpr const char* kKeyPointPvp = "point_pvp";
    // How long the opponent of a won player's challenge keeps playing, in
    // seconds (both ends drawn); longer for a player slower than a minute.
    static constexpr int kResultDelayMin = 20;
    static constexpr int kResultDelayMax = 59;
    static constexpr int kResultDelayMaxSlow = 119;
    static constexpr float kSlowPlayerSeconds = 60.0f;
    // A result time further ahead than the longest delay can only come from a
    // clock set back: the result counts as due.
    static constexpr std::int64_t kLongestResultDelayMs = kResultDelayMaxSlow * 1000LL;

    // The form of the current challenge (process-wide, not saved).
    static inline EStateModePVPChallenge stateMode = EStateModePVPChallenge::NONE;

    // The planner beside the manager (set when the scene is built).
    engine::Ref<NotifyPVPChallengeManager> notifyManager;
    // The sounds the menu plays with a delayed result.
    std::string SFX_Complete = "SFX_Win_Level";
    std::string SFX_Lose = "SFX_Lose_Level";

    // --- the opponent record: cached, kept as JSON of its plain fields.
    static std::shared_ptr<DataUser> DataBot();
    static void DataBot(std::shared_ptr<DataUser> value);

    static float TimePlayerWaiting();
    static void TimePlayerWaiting(float seconds);
    static std::int64_t TimePlayerWaitingChallenge();
    static void TimePlayerWaitingChallenge(std::int64_t unixMs);
    static bool IsShowWin();
    static void IsShowWin(bool value);
    // 0 until the player first starts a challenge search, then 1.
    static int CountUserPlayModePVPChallengeTutorial();
    static void CountUserPlayModePVPChallengeTutorial(int value);
    // The player's score in this mode: the cup balance.
    static int ScorePlayerPVP();
    static int ScorePVPChallenge() { return ScorePlayerPVP(); }
    static std::int64_t TimeCurrent();

    // At start-up: clears the stored notices and plans new ones once the
    // mode is open to the player.
    void Init();
    // Plans the notices of the coming days (the unlock popup is about to show).
    void SetUpNotify();
    // Is a pending result due? When it is, draws it.
    static bool IsShowPopupWin(float& timePlayer, float& timeBot, bool& isWin);
    // Draws one result for the stored player time.
    static void RandomWinLosePopup(float& timePlayer, float& timeBot, bool& isWin);
    // An opponent's score around the player's cups, a multiple of 10.
    static std::int32_t RandomScoreBot();
    // Opens the matching popup, which loads the level and then starts it.
    void LoadingMatchBot();

    // The seconds the opponent of a won player's challenge keeps playing,
    // drawn from gen (a fresh generator in the game).
    static int DrawResultDelay(float timePlayer, std::mt19937& gen);
    static int DrawResultDelay(float timePlayer);
    // Sets the result time of a won player's challenge from now and marks
    // the result pending; returns the result time.
    static std::int64_t SetResultTime(float timePlayer);

    // Texts and plugin calls of the notices.
    int GetContentNotify(const std::string& name, std::string& title, std::string& content);
    static int PushNotifycation(std::int64_t time, const std::string& title, const std::string& content);
    static void CancelNotifycation(const std::vector<int>& ids);

    // time plus the given span, in Unix ms.
    static std::int64_t AddTime(std::int64_t time, int seconds, int minutes, int hours, int days);

    void OnSyncData(const std::shared_ptr<DataUser>&) {}
    void SendSyncData(const std::shared_ptr<DataUser>&) {}

    // Forgets the cached record and the mode state (tests, new scene).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline std::shared_ptr<DataUser> _dataBot;
    engine::EventToken receivedToken_ = engine::kNoEventToken;
    engine::EventToken sendToken_ = engine::kNoEventToken;
};
