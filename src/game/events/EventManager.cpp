/*
 * Keeps the event list and the player records in step, in memory and in encrypted files. Awake
 * loads both and subscribes to the game's events; at game start the kept events are updated first
 * and then local ones are generated for positions that have none. Expired events leave through
 * UpdateEvent, which hands each to CloseEventAt to drop the event, its record and its file. The
 * list has one file and each record its own, so changes to a record save just that record. Queries
 * never create a record, while setters make one on first use through DefaultDataEvent.
 */
#include "events/EventManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/GameEvent.h"
#include "core/SaveFiles.h"
#include "core/SaveLoadUtil.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/text/JsonParse.h"
#include "sdk/PlayerPrefsBase.h"
#include "sdk/SdkUtil.h"

using master::SaveLoadUtil;
using master::TypeSave;

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;

bool IsLocalEvent(const DB_Event& event) { return event.id.starts_with(EventManager::kLocalPrefix); }

std::string RecordFile(const std::string& eventId) { return master::SaveFiles::DataEventUserFile(eventId); }

} // namespace

std::vector<WrapGroupDB_Event> EventManager::LoadGroups(std::string_view resource) {
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("EventManager: no local event groups at \"" + std::string(resource) + "\"");
        return {};
    }
    // Parsing and conversion share one try, so a single malformed entry discards all the groups
    // and not just its own.
    try {
        return engine::ParseJsonOrThrow(*text).get<std::vector<WrapGroupDB_Event>>();
    } catch (const std::exception& e) {
        engine::Log::Error("EventManager: the local event groups do not read: " + std::string(e.what()));
        return {};
    }
}

int EventManager::StateRequestLocalEvent() {
    return zentrik::sdk::PlayerPrefsBase::Instance().getInt(kKeyStateRequestLocalEvent, 1);
}

void EventManager::StateRequestLocalEvent(int value) {
    zentrik::sdk::PlayerPrefsBase::Instance().setInt(kKeyStateRequestLocalEvent, value);
}

int EventManager::TimeRequestEvent() {
    return zentrik::sdk::PlayerPrefsBase::Instance().getInt(kKeyTimeRequestEvent, 7200);
}

// The value is stored as text and read as a double, so a fraction or exponent is accepted: "12.5"
// gives 12 and "1.5e3" gives 1500. The whole text has to be a number; an empty one or "12ms" gives
// 0.
std::int64_t EventManager::LastTimeRequestEventOnline() {
    const std::string text =
        zentrik::sdk::PlayerPrefsBase::Instance().getString(kKeyLastTimeRequestEventOnline, "0");
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return static_cast<std::int64_t>(value);
}

void EventManager::Awake() {
    std::shared_ptr<std::vector<DB_Event>> stored =
        SaveLoadUtil::LoadExistingData<std::vector<DB_Event>>(FILE_DATA_EVENT, true, TypeSave::Encryption);
    listEvent = stored ? std::move(*stored) : std::vector<DB_Event>{};
    // Gifts and languages are set up again after each load, as AddEventData does for new events,
    // before anything looks them up.
    for (DB_Event& event : listEvent) {
        event.initGift();
        event.initLangs();
    }
    // Only files of listed events are looked for, so the list has to be loaded first. A record is
    // mapped under the id it carries itself, and the first one with a given id wins.
    for (const DB_Event& event : listEvent) {
        const std::string file = RecordFile(event.id);
        if (!SaveLoadUtil::Exists(file)) continue;
        std::shared_ptr<DataEventUser> record = SaveLoadUtil::LoadData<DataEventUser>(file, true, TypeSave::Encryption);
        if (!record || dicDataEventUser.contains(record->id)) continue;
        record->Init();
        dicDataEventUser.emplace(record->id, std::move(*record));
    }
    // The flag keeps a second Awake from subscribing twice. The handlers capture this, so
    // OnDestroy has to unsubscribe them with the same tokens before the object goes away.
    if (!hasRegisterEvent) {
        hasRegisterEvent = true;
        startGameToken_ = GameEvent::OnStartGame.Subscribe([this] { OnStartGame(); });
        newDayToken_ = GameEvent::OnNewDay.Subscribe([this] { OnNewDay(); });
        // Nothing of the player's synced record concerns the local events.
        receivedDataToken_ = GameEvent::OnReceivedDataToServer.Subscribe([](const std::shared_ptr<DataUser>&) {});
    }
}

void EventManager::OnDestroy() {
    if (!hasRegisterEvent) return;
    GameEvent::OnStartGame.Unsubscribe(startGameToken_);
    GameEvent::OnNewDay.Unsubscribe(newDayToken_);
    GameEvent::OnReceivedDataToServer.Unsubscribe(receivedDataToken_);
    hasRegisterEvent = false;
}

// The update comes first because an expired local event still in the list would block a new
// generation for its position.
void EventManager::OnStartGame() {
    RequestEventOnline(nullptr, nullptr);
    RequestEventLocal();
}

void EventManager::RequestEventOnline(RequestCallback callback, const std::shared_ptr<DataUser>&) {
    // The game asks no server for events: the kept ones are brought up to date.
    UpdateEvent();
    // The callback runs before this method returns, with the same value on every call.
    if (callback) callback(2);
}

void EventManager::UpdateEvent() {
    const std::int64_t now = zentrik::sdk::SdkUtil::CurrentTimeMilis();
    bool closed = false;
    std::size_t i = 0;
    // After a close the next event has moved into slot i, so i advances only when nothing was
    // removed. The size is read afresh on each pass, and the list is saved once after the sweep,
    // not per event.
    while (i < listEvent.size()) {
        listEvent[i].Update(now);
        if (listEvent[i].status == EEventStatus::Close) {
            CloseEventAt(i);
            closed = true;
        } else {
            ++i;
        }
    }
    if (closed) SaveDataEvent();
}

// Moves the event out before erasing its slot, because its id and other fields are still needed
// for the record, the file and the notification. The notification comes last, so listeners find
// neither the event nor its record here. The list file is not written by this method.
void EventManager::CloseEventAt(std::size_t index) {
    DB_Event event = std::move(listEvent[index]);
    listEvent.erase(listEvent.begin() + static_cast<std::ptrdiff_t>(index));
    dicDataEventUser.erase(event.id);
    // A record that did not read is not mapped; its file goes with the event all the same.
    if (const std::string file = RecordFile(event.id); SaveLoadUtil::Exists(file)) SaveLoadUtil::DeleteFile(file);
    GameEvent::OnCloseEvent.Raise(event.id, event.idCollection, event.name, event.position);
}

void EventManager::CloseEvent(const std::string& eventId) {
    auto found = std::find_if(listEvent.begin(), listEvent.end(), [&](const DB_Event& e) { return e.id == eventId; });
    if (found != listEvent.end()) CloseEventAt(static_cast<std::size_t>(found - listEvent.begin()));
}

// Removes every match, not just the first, and stays on the same index after a removal, as
// UpdateEvent does.
void EventManager::CloseEvent(EEventName name, EEventPosition position) {
    std::size_t i = 0;
    while (i < listEvent.size()) {
        if (listEvent[i].name == name && listEvent[i].position == position) CloseEventAt(i);
        else ++i;
    }
}

void EventManager::RequestEventLocal() {
    const int state = StateRequestLocalEvent();
    if (state == 0) return;
    // New events are added before UpdateEvent so that it sets their phase straight away. The
    // explicit save is needed because UpdateEvent writes the list only when it has closed
    // something.
    if (state == 1) {
        std::vector<DB_Event> generated = GenerateLocalEvents(zentrik::sdk::SdkUtil::CurrentTimeMilis());
        if (generated.empty()) return;
        AddEventData(std::move(generated));
        UpdateEvent();
        SaveDataEvent();
        return;
    }
    // Ending the events does not remove them from the list; the UpdateEvent call after the loop
    // takes out those whose status is then Close.
    for (DB_Event& event : listEvent)
        if (IsLocalEvent(event)) event.EndEvent();
    UpdateEvent();
}

std::vector<DB_Event> EventManager::GenerateLocalEvents(std::int64_t now) const {
    std::vector<DB_Event> generated;
    const std::int64_t days = now / kMsPerDay;
    for (const WrapGroupDB_Event& entry : allDbEventLocal) {
        // A position counts as taken while any local event with it is listed, whatever its phase.
        // The comparison uses the event's own position, copied from its template, so a template
        // has to carry the position of the group it belongs to.
        const bool hasOpen = std::any_of(listEvent.begin(), listEvent.end(), [&](const DB_Event& e) {
            return IsLocalEvent(e) && e.position == entry.type;
        });
        const IGetTimeEventLocal* provider = fac_GetTimeEventLocal.GetObj(entry.type);
        if (!provider) continue;
        std::int64_t start = 0, end = 0, startPreview = 0, endPreview = 0;
        provider->GetEventTime(now, start, end, startPreview, endPreview);
        const int cycles = provider->GetCycles();
        // An empty group list or a cycle of zero would make the index below divide by zero.
        if (hasOpen || entry.data.empty() || cycles <= 0) continue;
        // Each group holds for a whole cycle of days and then the next takes over, wrapping round
        // at the end. With 7-day cycles and 3 groups, day 20000 gives 20000 / 7 = 2857 and 2857 %
        // 3 = 1; the group changes on day 20006.
        const GroupDB_Event& group =
            entry.data[static_cast<std::size_t>((days / cycles) % static_cast<std::int64_t>(entry.data.size()))];
        for (const DB_Event& templ : group.groupData) {
            // The same start and template always give the same id, for example start 1000 and
            // template "a" give "Local_1000_a". A template repeated within the batch is therefore
            // skipped, and the first one stands. The prefix is what IsLocalEvent recognises later.
            const std::string id = std::string(kLocalPrefix) + std::to_string(start) + "_" + templ.id;
            if (std::any_of(generated.begin(), generated.end(), [&](const DB_Event& e) { return e.id == id; }))
                continue;
            DB_Event event = templ;
            event.id = id;
            event.startTime = start;
            event.startActiveTime = startPreview;
            // The provider's endPreview is a length counted back from end, while its startPreview
            // is used as an instant. With end 9000 and endPreview 1500, the active time ends at
            // 7500 and the closing preview at 9000.
            event.endActiveTime = end - endPreview;
            event.endPreviewTime = end;
            generated.push_back(std::move(event));
        }
    }
    return generated;
}

void EventManager::AddEventData(std::vector<DB_Event> events) {
    for (DB_Event& event : events) {
        event.initGift();
        event.initLangs();
        auto found =
            std::find_if(listEvent.begin(), listEvent.end(), [&](const DB_Event& e) { return e.id == event.id; });
        // An event with a known id replaces the old one in its slot, so ids stay unique in the
        // list; the player's record is not touched.
        if (found != listEvent.end()) *found = std::move(event);
        else listEvent.push_back(std::move(event));
    }
}

void EventManager::SaveDataEvent() { SaveLoadUtil::SaveData(listEvent, FILE_DATA_EVENT, true, TypeSave::Encryption); }

void EventManager::SaveDataEventUser(const std::string& eventId) {
    auto found = dicDataEventUser.find(eventId);
    if (found == dicDataEventUser.end()) return;
    SaveLoadUtil::SaveData(found->second, RecordFile(eventId), true, TypeSave::Encryption);
}

// Each record is written back to its own file at once, so the restarted counters survive a restart
// of the game.
void EventManager::OnNewDay() {
    for (auto& [id, record] : dicDataEventUser) {
        record.collectDaily = 0;
        if (record.guildBoss) record.guildBoss->countAttackBossDaily.reset();
        SaveDataEventUser(id);
    }
}

// The pointer leads into listEvent, so it holds only until the list grows or loses an event.
// Passing update as true may itself close events, which invalidates pointers obtained earlier.
DB_Event* EventManager::GetDBEvent(const std::string& id, bool update) {
    if (update) UpdateEvent();
    auto found = std::find_if(listEvent.begin(), listEvent.end(), [&](const DB_Event& e) { return e.id == id; });
    return found == listEvent.end() ? nullptr : &*found;
}

DB_Event* EventManager::GetDBEvent(EEventName name, EEventPosition position, bool update) {
    if (update) UpdateEvent();
    auto found = std::find_if(listEvent.begin(), listEvent.end(),
                              [&](const DB_Event& e) { return e.name == name && e.position == position; });
    return found == listEvent.end() ? nullptr : &*found;
}

DataEventUser* EventManager::Record(const std::string& eventId) {
    auto found = dicDataEventUser.find(eventId);
    return found == dicDataEventUser.end() ? nullptr : &found->second;
}

DataEventUser& EventManager::DefaultDataEvent(const DB_Event& event) {
    return DefaultDataEvent(event.id, event.idCollection);
}

// Returns the existing record or maps a fresh one. The reference stays good while other records
// are added, since map entries do not move, but ends when the event is closed. A fresh record
// reaches its file only when the caller saves it.
DataEventUser& EventManager::DefaultDataEvent(const std::string& eventId, std::int16_t idCollection) {
    if (DataEventUser* existing = Record(eventId)) return *existing;
    DataEventUser record;
    record.id = eventId;
    record.idCollection = idCollection;
    record.Init();
    return dicDataEventUser.emplace(eventId, std::move(record)).first->second;
}

bool EventManager::IsClaim(const DB_EventGift& gift) {
    const DataEventUser* record = Record(gift.idEvent);
    return record && record->IsClaim(gift.type, gift.idGift);
}

int EventManager::GetAmountUsed(const DB_EventGift& gift) {
    const DataEventUser* record = Record(gift.idEvent);
    return record ? record->GetAmountUsed(gift.type, gift.idGift) : 0;
}

// Without a record the progress counts as 0, so a gift that requires 0 is done from the start.
bool EventManager::IsDone(const DB_EventGift& gift) { return GetProgress(gift.idEvent) >= gift.require; }

bool EventManager::IsUnlockVip(const DB_EventGift& gift) { return IsUnlockVip(gift.idEvent); }

bool EventManager::IsUnlockVip(const std::string& eventId) {
    const DataEventUser* record = Record(eventId);
    return record && record->unlockVip;
}

// Like the other setters, ignores an id that is not in the list, so no record is created for an
// event that has closed. The lookup passes false to avoid closing events as a side effect of a
// write.
void EventManager::SetUnlockVip(const std::string& eventId, bool value) {
    const DB_Event* event = GetDBEvent(eventId, false);
    if (!event) return;
    DefaultDataEvent(*event).unlockVip = value;
    SaveDataEventUser(eventId);
}

void EventManager::SetGiftState(const DB_EventGift& gift, std::uint8_t state, bool setAmount, int amount, bool add) {
    const DB_Event* event = GetDBEvent(gift.idEvent, false);
    if (!event) return;
    DataEventUser& record = DefaultDataEvent(*event);
    record.SetGiftState(gift.type, gift.idGift, state);
    if (setAmount) record.SetAmountUsed(gift.type, gift.idGift, amount, add);
    SaveDataEventUser(gift.idEvent);
}

// Each listed event of the collection gets the full value, and its own record decides how much the
// daily limit lets through.
void EventManager::AddProgress(std::int16_t idCollection, int value, bool add) {
    for (const DB_Event& event : listEvent)
        if (event.idCollection == idCollection) AddProgress(event, value, add);
}

void EventManager::AddProgress(const std::string& eventId, int value, bool add) {
    if (const DB_Event* event = GetDBEvent(eventId, false)) AddProgress(*event, value, add);
}

void EventManager::AddProgress(const DB_Event& event, int value, bool add) {
    DataEventUser& record = DefaultDataEvent(event);
    if (add) {
        // Only gains on limited events are capped and counted for the day. With 190 collected and
        // 30 added, room is 10, so the progress rises by 10 and the counter stops at 200. A
        // further gain that day returns without a change. A negative value skips the cap and
        // lowers the progress alone.
        if (value > 0 && IsLimitCollectDaily(event)) {
            const int room = LIMIT_ITEM_DAILY - record.collectDaily;
            if (room < value) value = room;
            if (value <= 0) return;
            record.collectDaily = static_cast<std::int16_t>(record.collectDaily + value);
        }
        record.progress += value;
    } else {
        record.collectDaily = static_cast<std::int16_t>(record.collectDaily + value);
        record.progress = value;
    }
    SaveDataEventUser(event.id);
}

int EventManager::GetProgress(const std::string& eventId) {
    const DataEventUser* record = Record(eventId);
    return record ? record->progress : 0;
}

int EventManager::GetCollectInDay(const std::string& eventId) {
    const DataEventUser* record = Record(eventId);
    return record ? record->collectDaily : 0;
}

std::int64_t EventManager::GetLastTimeWatchAds(const std::string& eventId) {
    const DataEventUser* record = Record(eventId);
    return record ? record->lastTimeWatchAds : 0;
}

void EventManager::SetTimeWatchAds(const std::string& eventId, std::int64_t instant) {
    const DB_Event* event = GetDBEvent(eventId, false);
    if (!event) return;
    DefaultDataEvent(*event).lastTimeWatchAds = instant;
    SaveDataEventUser(eventId);
}

std::string EventManager::GetLangValue(const std::string& eventId, const std::string& languageCode,
                                       const std::string& key) {
    if (eventId.empty() || languageCode.empty() || key.empty()) return {};
    const DB_Event* event = GetDBEvent(eventId, false);
    if (!event) return {};
    auto lang = event->dicLangs.find(languageCode);
    // "default" stands in for a language that is missing altogether. A language that is present
    // but lacks the key gives an empty text, with no second look in "default".
    if (lang == event->dicLangs.end()) lang = event->dicLangs.find("default");
    if (lang == event->dicLangs.end()) return {};
    auto text = lang->second->dicLanguage.find(key);
    return text == lang->second->dicLanguage.end() ? std::string{} : text->second;
}

bool EventManager::HasNoti(const std::string& eventId) {
    if (eventId.empty()) return false;
    // Updates the events first, so one that has just expired is closed here and reports no
    // notification.
    const DB_Event* event = GetDBEvent(eventId, true);
    return event && HasNotiEvent(*event);
}

bool EventManager::HasNotiEvent(const DB_Event& event) {
    const IHasNotiEvent* provider = fac_HasNoti.GetObj(event.name);
    // An event name without a provider never notifies. The provider gets a null record when the
    // player has none for this event yet, so it has to accept one.
    return provider && provider->HasNoti(event, Record(event.id));
}
