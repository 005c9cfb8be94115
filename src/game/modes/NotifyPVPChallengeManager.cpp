/*
 * Schedules challenge notices on the device for the coming days and decides when the game itself
 * offers a bot challenge. SetNotifyAllDay takes times from PlanTimes, adds a name and text to
 * each, pushes them and stores the accepted ones as JSON in PlayerPrefs. The stored ids are what
 * ClearAllNotify, RemoveTimeInDay and ShowWinIsTime use to cancel or move notices, so each change
 * has to be saved. dataNotifyPVP mirrors the stored record and dataNotifyInDay holds today's part
 * of it. For offers, CheckShowNotify answers whether one may appear, and OnOfferShown then sets
 * the earliest time of the next.
 */
#include "modes/NotifyPVPChallengeManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>

#include <nlohmann/json.hpp>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/JsonFields.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "flow/GameManager.h"
#include "modes/ModePVPChallengeManager.h"
#include "online/DataUser.h"
#include "online/UserManager.h"

namespace {

using PlayerPrefs = engine::PlayerPrefs;
constexpr std::int64_t kMsPerDay = 86'400'000;
constexpr std::int64_t kMsPerHour = 3'600'000;

int NotifyDraw(int lo, int hi) { return engine::Random::Range(lo, hi + 1); }

// The second modulo keeps the remainder positive for instants before 1970: -1 gives 86,399,999 and
// so the start of the previous day. Days are UTC days here, not the player's local ones.
std::int64_t DayStart(std::int64_t ms) { return ms - ((ms % kMsPerDay) + kMsPerDay) % kMsPerDay; }
int HourOf(std::int64_t ms) { return static_cast<int>((ms - DayStart(ms)) / kMsPerHour); }

std::chrono::year_month_day DateOf(std::int64_t ms) {
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(
        std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(ms)))};
}

// The instant as a UTC date-time text, for the record's readers.
std::string DateText(std::int64_t ms) {
    // Month comes before day, and the hours run to 23. 90,061,000 ms gives "01/02/1970 01:01:01",
    // the second of January.
    const std::chrono::year_month_day date = DateOf(ms);
    const std::int64_t inDay = ms - DayStart(ms);
    char text[32];
    std::snprintf(text, sizeof text, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                  static_cast<int>(inDay / kMsPerHour), static_cast<int>(inDay / 60'000 % 60),
                  static_cast<int>(inDay / 1000 % 60));
    return text;
}

// A text that is not entirely one number gives 0. As the time of the next offer, that means the
// wait is already over.
std::int64_t NotifyParseMs(const std::string& text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}

} // namespace

// The readable date is derived once, here. Code that changes dateTimeNotify later has to renew the
// text too, as ShowWinIsTime does.
NotifyPVPChallengeManager::DataPropertiesNotify::DataPropertiesNotify(std::int32_t id_, std::int32_t indexNoti_,
                                                                      std::int64_t dateTimeNotify_, std::string name_)
    : id(id_), indexNoti(indexNoti_), dateTimeNotify(dateTimeNotify_), name(std::move(name_)),
      DateTimeNotifyString(DateText(dateTimeNotify_)) {}

// Looked up on first use and again whenever the reference is empty. The result can still be null,
// so callers test it.
ModePVPChallengeManager* NotifyPVPChallengeManager::Mode() {
    if (!modePVPChallengeManager) modePVPChallengeManager = engine::FindObjectOfType<ModePVPChallengeManager>();
    return modePVPChallengeManager.get();
}

// ---------------------------------------------------------------------------
// The record

std::string NotifyPVPChallengeManager::ToJson(const DataNotifyPVP& record) {
    // The ordered JSON type keeps the fields in the order they are written here.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const DataPropertiesNotify& notice : record.dataNotify) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["id"] = notice.id;
        entry["indexNoti"] = notice.indexNoti;
        entry["dateTimeNotify"] = notice.dateTimeNotify;
        entry["name"] = notice.name;
        entry["DateTimeNotifyString"] = notice.DateTimeNotifyString;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["dataNotify"] = std::move(list);
    return json.dump();
}

// One unreadable entry rejects the whole record, since the catch lies outside the loop. A missing
// or null list is no error and gives an empty record, which differs from nullopt: there is a plan,
// but it holds no notices.
std::optional<NotifyPVPChallengeManager::DataNotifyPVP> NotifyPVPChallengeManager::FromJson(const std::string& text) {
    std::string reason;
    const nlohmann::json json = engine::ParseJson(text, &reason);
    try {
        if (json.is_discarded()) throw std::invalid_argument(reason);
        JsonFields::ExpectObject(json, "DataNotifyPVP");
        DataNotifyPVP record;
        if (auto it = json.find("dataNotify"); it != json.end() && !it->is_null()) {
            if (!it->is_array()) throw std::invalid_argument("dataNotify is no list");
            for (const auto& entry : *it) {
                JsonFields::ExpectObject(entry, "DataPropertiesNotify");
                DataPropertiesNotify notice;
                JsonFields::Read(entry, "id", notice.id);
                JsonFields::Read(entry, "indexNoti", notice.indexNoti);
                JsonFields::Read(entry, "dateTimeNotify", notice.dateTimeNotify);
                JsonFields::Read(entry, "name", notice.name);
                JsonFields::Read(entry, "DateTimeNotifyString", notice.DateTimeNotifyString);
                record.dataNotify.push_back(std::move(notice));
            }
        }
        return record;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("NotifyPVPChallengeManager: the stored notices do not read (") + e.what() +
                             "); there are none");
        return std::nullopt;
    }
}

// Reads the store only and leaves dataNotifyPVP alone; callers that want the cached copy assign it
// themselves.
std::optional<NotifyPVPChallengeManager::DataNotifyPVP> NotifyPVPChallengeManager::loadData() {
    const std::string text = PlayerPrefs::GetString(key_save_load_data, "");
    engine::Log::Info("NotifyPVPChallengeManager: stored notices " + text);
    if (text.empty()) return std::nullopt;
    return FromJson(text);
}

// An absent record is written as an empty text, which loadData turns back into nullopt. Store and
// cache change together here, so they stay in step.
void NotifyPVPChallengeManager::saveData(const std::optional<DataNotifyPVP>& record) {
    const std::string text = record ? ToJson(*record) : std::string();
    PlayerPrefs::SetString(key_save_load_data, text);
    dataNotifyPVP = record;
    engine::Log::Info("NotifyPVPChallengeManager: saves the notices " + text);
}

// Without a record only the store and the cache are cleared and today's list stays as it was.
// Otherwise that list is rebuilt from copies, so a later change to the record reaches it only
// through another call.
void NotifyPVPChallengeManager::saveDataAndSetTimeDay(const std::optional<DataNotifyPVP>& record) {
    saveData(record);
    if (!record) return;
    dataNotifyInDay.clear();
    const std::chrono::year_month_day today = DateOf(ModePVPChallengeManager::TimeCurrent());
    for (const DataPropertiesNotify& notice : record->dataNotify) {
        const std::chrono::year_month_day date = DateOf(notice.dateTimeNotify);
        if (date.day() == today.day() && date.month() == today.month()) dataNotifyInDay.push_back(notice);
    }
}

std::int64_t NotifyPVPChallengeManager::TimeWaitingForNotify() {
    return NotifyParseMs(PlayerPrefs::GetString(kKeyTimeWaitingForNotify, "0"));
}

void NotifyPVPChallengeManager::TimeWaitingForNotify(std::int64_t unixMs) {
    PlayerPrefs::SetString(kKeyTimeWaitingForNotify, std::to_string(unixMs));
}

// ---------------------------------------------------------------------------
// Planning

std::int64_t NotifyPVPChallengeManager::getTimeNext(int dayOffset, int startHour, int endHour) {
    // The last hour is left out, so a window of 8 to 12 draws hours 8 to 11 and ends at 11:59:59.
    // The end must lie above the start or the range is empty. A day offset of 1 with 9:30:15 drawn
    // gives tomorrow's start plus 34,215,000 ms.
    const int hour = NotifyDraw(startHour, endHour - 1);
    const int minute = NotifyDraw(0, 59);
    const int second = NotifyDraw(0, 59);
    return DayStart(ModePVPChallengeManager::TimeCurrent()) + dayOffset * kMsPerDay + hour * kMsPerHour +
           minute * 60'000LL + second * 1000LL;
}

std::vector<std::int64_t> NotifyPVPChallengeManager::PlanTimes(std::int64_t now) {
    ConfigManager* config = ConfigManager::Instance();
    std::vector<DataTimeFramePvPChallenge> windows;
    // Broken windows are dropped before the count is checked, because the loop below uses the
    // notice number as an index into the windows that remain.
    for (const DataTimeFramePvPChallenge& window : config->GetDataTimeFrameInDay()) {
        if (window.start < 0 || window.end > 24 || window.end <= window.start) {
            engine::Log::Warning("NotifyPVPChallengeManager: the hour window " + std::to_string(window.start) + "-" +
                                 std::to_string(window.end) + " is broken and gets no notice");
            continue;
        }
        windows.push_back(window);
    }
    // The cap keeps that index inside the list: 5 notices a day with 3 usable windows become 3. A
    // negative count simply plans none.
    int dayNoti1 = config->GetCountNotifyIn3Day();
    if (dayNoti1 > static_cast<int>(windows.size())) {
        engine::Log::Warning("NotifyPVPChallengeManager: " + std::to_string(dayNoti1) + " notices a day for " +
                             std::to_string(windows.size()) + " hour windows; one per window is planned");
        dayNoti1 = static_cast<int>(windows.size());
    }
    const int dayNoti2 = std::max(0, config->GetCountNotifyIn7DayNext());
    const int dayNoti3 = std::max(0, config->GetCountNotifyIn30Day());
    // A player who has used up today's bot challenges gets no notice today; the later days are
    // planned as usual.
    const bool dayZeroFull = DataManager::CountTurnBotPVPChallengeInDay() >= config->GetMaxNumberOfPlaysPerDay();
    const int currentHour = HourOf(now);

    std::vector<std::int64_t> times;
    // Today and the next two days each get one notice per window, taken in the configured order.
    // With 2 a day that makes up to 6.
    for (int d = 0; d < 3; ++d)
        for (int i = 0; i < dayNoti1; ++i) {
            if (d == 0 && dayZeroFull) continue;
            const DataTimeFramePvPChallenge& window = windows[static_cast<std::size_t>(i)];
            const std::int64_t t = getTimeNext(d, window.start, window.end);
            if (t > now) {
                times.push_back(t);
            } else {
                // Only a time drawn for today can already be past. It is kept, shifted by
                // kLateWindowMs, if the current hour still belongs to the window. For a window of
                // 8 to 12 and a drawn 9:15, it is shifted at 10:30 but dropped at 14:00.
                const int hour = HourOf(t);
                if (hour >= window.start && hour <= window.end && currentHour >= window.start &&
                    currentHour <= window.end)
                    times.push_back(t + kLateWindowMs);
            }
        }
    for (int d = kFirstWeekDay; d <= kLastWeekDay; ++d)
        for (int i = 0; i < dayNoti2; ++i) times.push_back(getTimeNext(d, kWeekStartHour, kWeekEndHour));
    // The later days are thinned out: only steps divisible by kMonthDayStep get notices, each
    // kMonthDayOffset days after its step number.
    for (int k = 1; k <= kMonthSteps; ++k) {
        if (k % kMonthDayStep != 0) continue;
        for (int i = 0; i < dayNoti3; ++i) times.push_back(getTimeNext(k + kMonthDayOffset, kWeekStartHour, kMonthEndHour));
    }
    // The nearest days were added first, so cutting the tail gives up the most distant notices.
    if (static_cast<int>(times.size()) > kMaxNotices) {
        engine::Log::Warning("NotifyPVPChallengeManager: " + std::to_string(times.size()) +
                             " notices planned; the first " + std::to_string(kMaxNotices) + " are kept");
        times.resize(kMaxNotices);
    }
    return times;
}

// The stored record is replaced without cancelling what it listed, which is why Init runs
// ClearAllNotify before this.
void NotifyPVPChallengeManager::SetNotifyAllDay() {
    // Emptied before any text is picked, because GetContentNotify passes over the texts of the
    // notices in this list and old entries would block them.
    dataNotifyInDay.clear();
    listDateTimeShowNotify = PlanTimes(ModePVPChallengeManager::TimeCurrent());
    UserManager* users = engine::FindObjectOfType<UserManager>();
    // As many users are requested as there can be notices, so each notice can have its own name.
    // Where a user is missing, the name falls back to "Player".
    userRandom = users ? users->GetListDataUserRandom(kMaxNotices) : std::vector<std::shared_ptr<DataUser>>{};
    ModePVPChallengeManager* mode = Mode();
    DataNotifyPVP plan;
    for (std::size_t j = 0; j < listDateTimeShowNotify.size(); ++j) {
        const std::int64_t time = listDateTimeShowNotify[j];
        const std::string name = j < userRandom.size() && userRandom[j] ? userRandom[j]->name : std::string("Player");
        std::string title;
        std::string content;
        const int index = mode ? mode->GetContentNotify(name, title, content) : 0;
        const int id = ModePVPChallengeManager::PushNotifycation(time, title, content);
        // A refused notice has no id to cancel it by, so it is left out of the record and the
        // remaining ones are still tried.
        if (id < 0) {
            engine::Log::Warning("NotifyPVPChallengeManager: the device refused the notice at " + std::to_string(time));
            continue;
        }
        plan.dataNotify.emplace_back(id, index, time, name);
    }
    saveDataAndSetTimeDay(plan);
}

void NotifyPVPChallengeManager::ClearAllNotify() {
    std::optional<DataNotifyPVP> stored = loadData();
    if (!stored) return;
    const std::int64_t now = ModePVPChallengeManager::TimeCurrent();
    std::vector<int> ids;
    for (const DataPropertiesNotify& notice : stored->dataNotify) {
        // A stored notice whose time has passed may have brought the player back, so the next
        // CheckShowNotify offers a challenge at once. This has to be noted before the record is
        // cleared below.
        if (notice.dateTimeNotify < now) isShowNotifyBotChallenge = true;
        ids.push_back(notice.id);
    }
    ModePVPChallengeManager::CancelNotifycation(ids);
    saveDataAndSetTimeDay(std::nullopt);
}

// Removes the first notice of the record, and only when today's list has entries. The cached
// record may be absent, so it is loaded on demand.
void NotifyPVPChallengeManager::RemoveTimeInDay() {
    if (dataNotifyInDay.empty()) return;
    if (!dataNotifyPVP) dataNotifyPVP = loadData();
    if (!dataNotifyPVP || dataNotifyPVP->dataNotify.empty()) return;
    DataNotifyPVP record = *dataNotifyPVP;
    // Cancelled before the erase, since the id is read from the entry that is about to go.
    ModePVPChallengeManager::CancelNotifycation({record.dataNotify.front().id});
    record.dataNotify.erase(record.dataNotify.begin());
    saveDataAndSetTimeDay(record);
}

// Moves the notices that would come before a pending result. Those at or after the result time
// keep their id and text.
void NotifyPVPChallengeManager::ShowWinIsTime(std::int64_t resultTime) {
    if (!dataNotifyPVP) dataNotifyPVP = loadData();
    if (!dataNotifyPVP) return;
    DataNotifyPVP record = *dataNotifyPVP;
    ModePVPChallengeManager* mode = Mode();
    for (DataPropertiesNotify& notice : record.dataNotify) {
        if (notice.dateTimeNotify >= resultTime) continue;
        // A scheduled notice is moved by cancelling it and pushing it again, which gives it a new
        // id. The shift counts from its old time, not from the result: a draw of 10 minutes adds
        // 600,000 ms.
        ModePVPChallengeManager::CancelNotifycation({notice.id});
        notice.dateTimeNotify += NotifyDraw(kMoveMinutesMin, kMoveMinutesMax) * 60'000LL;
        std::string title;
        std::string content;
        notice.indexNoti = mode ? mode->GetContentNotify(notice.name, title, content) : notice.indexNoti;
        notice.id = ModePVPChallengeManager::PushNotifycation(notice.dateTimeNotify, title, content);
        notice.DateTimeNotifyString = DateText(notice.dateTimeNotify);
    }
    // A notice the device refused to schedule again is not kept.
    std::erase_if(record.dataNotify, [](const DataPropertiesNotify& notice) { return notice.id < 0; });
    // Saved after the refused notices are gone, so the store, the cache and today's list all carry
    // the new ids and times.
    saveDataAndSetTimeDay(record);
}

// ---------------------------------------------------------------------------
// Bot offers

bool NotifyPVPChallengeManager::CheckShowNotify() {
    const std::int64_t now = ModePVPChallengeManager::TimeCurrent();
    const std::int64_t next = TimeWaitingForNotify();
    const int accepted = DataManager::CountTurnBotPVPChallengeInDay();
    bool show = false;
    // The flag set by a passed notice overrides the daily limit, the wait between offers and a
    // pending result.
    if (isShowNotifyBotChallenge) {
        show = true;
    } else {
        const std::int64_t due = ModePVPChallengeManager::TimePlayerWaitingChallenge();
        // Follows the limit in IsShowPopupWin. A result due in 40 s holds the offer back, but one
        // an hour ahead can only come from a changed clock and does not.
        const bool waiting = now < due && due - now <= ModePVPChallengeManager::kLongestResultDelayMs;
        show = !waiting && accepted < ConfigManager::Instance()->GetMaxNumberOfPlaysPerDay() && now > next;
    }
    engine::Log::Info("NotifyPVPChallengeManager: bot challenges today " + std::to_string(accepted) + ", now " +
                      std::to_string(now) + ", next offer " + std::to_string(next) + (show ? ": offer" : ": none"));
    return show;
}

// Must follow each offer shown: without it the flag would stay set and CheckShowNotify would go on
// answering true.
void NotifyPVPChallengeManager::OnOfferShown() {
    isShowNotifyBotChallenge = false;
    // The maximum keeps the upper end from falling below the lower one when the configured time is
    // very short.
    const int hi = std::max(kOfferWaitMin, ConfigManager::Instance()->GetTimeShowNotifyBotPVPChallenge() - 1);
    // The wait is in seconds and grows by kOfferWaitPerAccepted for each bot challenge accepted
    // today, so offers become rarer as the day goes on.
    const std::int64_t wait =
        NotifyDraw(kOfferWaitMin, hi) + static_cast<std::int64_t>(kOfferWaitPerAccepted) * DataManager::CountTurnBotPVPChallengeInDay();
    const std::int64_t next = ModePVPChallengeManager::TimeCurrent() + wait * 1000;
    TimeWaitingForNotify(next);
    engine::Log::Info("NotifyPVPChallengeManager: the next bot offer from " + std::to_string(next));
    DataManager::CountShowPopupNotifyPVPChallengeInDay(DataManager::CountShowPopupNotifyPVPChallengeInDay() + 1);
}
