#pragma once
// The daily challenge's manager, a child of the game manager found through
// its registry under this type's name. It keeps the month's record of days
// and milestone chests ("challenge_data"), decides which level a day plays
// (in the player's first month the days get levels 1, 2, 3 ... in the order
// they are first played; later, day d plays level d), records wins and lost
// attempts, rolls the record over when a new UTC month begins, and answers
// whether the mode has something to offer. It also keeps what the game flow
// reads and sets of the mode: the introduction state (in the preferences)
// and the day of the daily level started last.
//
// The record is loaded on the manager's first frame and again each time the
// calendar opens, so a month change during a session is applied.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/event/Event.h"
#include "flow/IManagerComposition.h"
#include "modes/DailyChallengeData.h"
#include "modes/DailyChallengeMileStone.h"

class DataUser;

class DailyChallengeManager : public engine::Component, public IManagerComposition {
    COMPONENT(, DailyChallengeManager)
public:
    using DayData = DailyChallengeData::DayData;

    // Preference of the month's record.
    static constexpr const char* kKeyData = "challenge_data";
    // Preference of the introduction state.
    static constexpr const char* kKeyStatus = "chxhd_datata";
    // Introduction states: never introduced, the unlock popup was shown, the
    // first daily level showed its tutorial.
    static constexpr int kStatusNotIntroduced = 0;
    static constexpr int kStatusUnlockShown = 1;
    static constexpr int kStatusTutorialShown = 2;
    // A milestone's claimed mark.
    static constexpr int kMileStoneClaimed = 1;

    // The loaded record.
    DailyChallengeData challengeData;
    // The milestone chests in order; a chest's index is its id.
    std::vector<DailyChallengeMileStone> mileStones;

    // The introduction state (0 when never set).
    static int Status();
    static void Status(int value);

    // The day of the daily level started last.
    static inline int currentDayPlay = 0;

    // The game's chests: five, opened by 1, 3, 7, 15 and 25 completed days.
    static std::vector<DailyChallengeMileStone> GameMileStones();

    std::string GetName() override { return "DailyChallengeManager"; }

    // The calendar's view of day when today is currentDay: a completed day
    // reads completed; otherwise today and earlier days read playable and
    // later days locked.
    DayData GetDayData(int day, int currentDay) const;
    // The day's record with the level it plays; in month 1 a day without a
    // level takes the next one (stored and saved).
    DayData GetDayDataPlay(int day);
    void CompleteDay(int day);
    void AddCountPlayDay(int day);
    int CountCompleteDay() const;
    // Entry id of the claimed states (0 for an id outside them).
    int GetStatusMileStone(int id) const;
    // Marks the chest claimed and saves; the caller grants its reward.
    void ClaimMileStoneNode(int id);
    // Chest id of the table (an empty chest for an id outside it).
    DailyChallengeMileStone GetChallengeMileStone(int id) const;
    // Today's level is neither won nor lost yet, or a chest can be claimed.
    bool HasNotification() const;
    // Loads the record (a fresh one when absent or unreadable) and applies
    // the month change.
    void LoadData();
    void SaveData();

    // The manager under the scene's game manager, or null (with a log line).
    static DailyChallengeManager* Find();
    // Today's day of the month, UTC.
    static int Today();

protected:
    void Awake() override;
    void Start() override;

private:
    void CreateNewData();
    // The first record of day, or null.
    DayData* FindDay(int day);
    const DayData* FindDay(int day) const;
    // The record of day, added when missing.
    DayData& DayRecord(int day);

    // The game server's profile hand-overs; this mode keeps nothing there.
    void OnSyncData(const std::shared_ptr<DataUser>&) {}
    void SendSyncData(const std::shared_ptr<DataUser>&) {}

    engine::ScopedSubscription<const std::shared_ptr<DataUser>&> syncReceived_;
    engine::ScopedSubscription<const std::shared_ptr<DataUser>&> syncSend_;
};
