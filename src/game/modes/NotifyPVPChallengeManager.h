#pragma once
// The PvP challenge's planner of local notices and bot offers. For the next
// 36 days it plans notices in which a generated opponent challenges the
// player (in UTC hour windows), keeps them as one JSON record in the
// preferences, moves the ones that would fire before a pending result, drops
// one when a bot's challenge is played, and decides when the menu may offer a
// bot's challenge.
//
// Main thread only; the device schedules and fires the notices.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

class DataUser;
class ModePVPChallengeManager;

class NotifyPVPChallengeManager : public Singleton<NotifyPVPChallengeManager> {
    COMPONENT(, NotifyPVPChallengeManager)
public:
    static constexpr const char* kKeySaveLoadData = "data_time_notify_save_load_pvp_challenge";
    static constexpr const char* kKeyTimeWaitingForNotify = "time_waiting_for_notify_show_bot_challenge_pvp";
    // A window passed today gets its notice this much later.
    static constexpr std::int64_t kLateWindowMs = 7'200'000;
    // The number of generated names a plan may use.
    static constexpr int kMaxNotices = 100;
    // Days 3 to 9: one window from 05:00 to 22:00; later days 05:00 to 23:00.
    static constexpr int kWeekStartHour = 5;
    static constexpr int kWeekEndHour = 22;
    static constexpr int kMonthEndHour = 23;
    static constexpr int kFirstWeekDay = 3;
    static constexpr int kLastWeekDay = 9;
    static constexpr int kMonthSteps = 30;
    static constexpr int kMonthDayStep = 3;
    static constexpr int kMonthDayOffset = 6;
    // The least wait between two bot offers, in seconds.
    static constexpr int kOfferWaitMin = 600;
    static constexpr int kOfferWaitPerAccepted = 60;
    // A moved notice fires 1 to 4 whole minutes later.
    static constexpr int kMoveMinutesMin = 1;
    static constexpr int kMoveMinutesMax = 4;

    // One planned notice.
    struct DataPropertiesNotify {
        std::int32_t id = 0;
        std::int32_t indexNoti = 0;
        std::int64_t dateTimeNotify = 0;
        std::string name;
        std::string DateTimeNotifyString;

        DataPropertiesNotify() = default;
        DataPropertiesNotify(std::int32_t id, std::int32_t indexNoti, std::int64_t dateTimeNotify, std::string name);
        std::int64_t GetTime() const { return dateTimeNotify; }
    };
    // The stored plan, in plan order.
    struct DataNotifyPVP {
        std::vector<DataPropertiesNotify> dataNotify;
    };

    // Set when a stored notice had passed at start-up; forces the next offer.
    static inline bool isShowNotifyBotChallenge = false;

    std::vector<std::shared_ptr<DataUser>> userRandom;
    std::vector<DataPropertiesNotify> dataNotifyInDay;
    std::optional<DataNotifyPVP> dataNotifyPVP;
    bool isStarGame = false;
    std::vector<std::int64_t> listDateTimeShowNotify;
    engine::Ref<ModePVPChallengeManager> modePVPChallengeManager;
    std::string key_save_load_data = kKeySaveLoadData;

    static std::int64_t TimeWaitingForNotify();
    static void TimeWaitingForNotify(std::int64_t unixMs);

    void ClearAllNotify();
    void SetNotifyAllDay();
    void RemoveTimeInDay();
    void ShowWinIsTime(std::int64_t resultTime);
    bool CheckShowNotify();
    // The offer timing, each time an offer is shown.
    static void OnOfferShown();

    // Day offset d at an hour from a to b - 1, a minute and a second drawn, as UTC.
    static std::int64_t getTimeNext(int dayOffset, int startHour, int endHour);
    static bool checkTimeShowNotifyCurrent(std::int64_t check, std::int64_t current) { return current < check; }

    std::optional<DataNotifyPVP> loadData();
    void saveData(const std::optional<DataNotifyPVP>& record);
    void saveDataAndSetTimeDay(const std::optional<DataNotifyPVP>& record);

    // The fire times of the plan from now, after the plan limits are checked.
    static std::vector<std::int64_t> PlanTimes(std::int64_t now);

    static std::string ToJson(const DataNotifyPVP& record);
    static std::optional<DataNotifyPVP> FromJson(const std::string& text);

private:
    ModePVPChallengeManager* Mode();
};
