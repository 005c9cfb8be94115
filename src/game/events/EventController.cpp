/*
 * Collects the event managers beneath its object, takes two remote documents from the preferences,
 * and works through the join popups in passes. HasPopupSuggestedEvent fills listEventShow and
 * resets the counter; ShowPopupSuggestedEvent then stores the completion callback and drains that
 * queue through ShowNextPopupJoin, which is called again from each popup's close callback. The two
 * calls belong together in this order, since the second shows just what the first queued.
 * CheckActiveEvent ties in by clearing a kind's show record when its event starts, which makes its
 * popup due in the next queue.
 */
#include "events/EventController.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/JsonParse.h"
#include "level_data/AddressableManager.h"
#include "sdk/LogEvent.h"

using engine::PlayerPrefs;

namespace {

// The key is built from the text of the enumerator, so if EnumToString returns something else for
// a kind, its count starts at 0 again and its first activation is logged once more.
std::string ActiveCountKey(EEventConfig kind) { return "get_event_" + engine::EnumToString(kind) + "_active_count"; }

// A cast from a null pointer gives null, so a component that is gone and one without the contract
// look the same here. Callers check the result before use.
EventGame::IEventManager* AsEventManager(const engine::Ref<engine::Component>& component) {
    return dynamic_cast<EventGame::IEventManager*>(component.get());
}

// The event's assets count as in (an event with an asset label only once the
// asset manager has them).
bool EventAssetsReady(EventGame::IEventManager* manager) {
    // Without an asset manager in the scene the event counts as ready, so its absence holds
    // nothing back.
    AddressableManager* assets = engine::FindObjectOfType<AddressableManager>();
    return !assets || assets->HasDownloadAssetsEvent(manager);
}

const char* Flag(bool value) { return value ? "True" : "False"; }

// A show record with its count, read once for the ordering.
struct QueuedShow {
    std::int32_t showCount;
    std::int32_t priority;
};

} // namespace

// Clearing first keeps a repeated Awake from listing managers twice. Each contract pointer is cast
// back to its component because the list holds engine references; one that is no component is left
// out.
void EventController::Awake() {
    master::Singleton<EventController>::Awake();
    _eventManagers.clear();
    for (EventGame::IEventManager* manager : gameObject()->GetComponentsInChildren<EventGame::IEventManager>(false))
        if (auto* component = dynamic_cast<engine::Component*>(manager)) _eventManagers.emplace_back(component);
}

void EventController::Start() { LoadConfig(); }

// Builds a new list on every call and skips references that no longer lead to a manager. The raw
// pointers are meant for use at once, not for keeping.
std::vector<EventGame::IEventManager*> EventController::EventManagers() const {
    std::vector<EventGame::IEventManager*> managers;
    for (const engine::Ref<engine::Component>& component : _eventManagers)
        if (EventGame::IEventManager* manager = AsEventManager(component)) managers.push_back(manager);
    return managers;
}

// Missing or null texts leave the documents set with the scene. A show text that fails to read
// also ends the load before the notification text is looked at.
void EventController::LoadConfig() {
    const std::string showText = PlayerPrefs::GetString(kKeyDataShowEvent, "");
    if (!showText.empty()) {
        try {
            const nlohmann::json j = engine::ParseJsonOrThrow(showText);
            if (!j.is_null()) {
                // Reads into a local document first, so an exception halfway through leaves
                // dataShowEvent as it was.
                DataShowEvent document;
                j.get_to(document);
                dataShowEvent = std::move(document);
            }
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("EventController: \"") + kKeyDataShowEvent +
                                 "\" does not read, the built-in show document stays: " + e.what());
            return;
        }
    }
    const std::string notificationText = PlayerPrefs::GetString(kKeyDataNotification, "");
    if (notificationText.empty()) return;
    try {
        const nlohmann::json j = engine::ParseJsonOrThrow(notificationText);
        if (j.is_null()) return;
        std::vector<DataEventNotification::Data> records;
        j.get_to(records);
        // An empty list does not replace the notifications already held.
        if (!records.empty()) dataEventNotification.data = DataEventNotification::Distinct(std::move(records));
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("EventController: \"") + kKeyDataNotification +
                             "\" does not read, the built-in notifications stay: " + e.what());
    }
}

// The first record of a kind wins. Adding a missing kind can move the vector's storage, so a
// reference from an earlier call must not be used after a call that may add one.
DataShowEvent::Data& EventController::GetShowEventData(EEventConfig kind) {
    for (DataShowEvent::Data& record : dataShowEvent.data)
        if (record.eventConfig == kind) return record;
    DataShowEvent::Data& record = dataShowEvent.data.emplace_back();
    record.eventConfig = kind;
    return record;
}

// The temporary record merely carries the kind; its zero priority and rate play no part in the
// stored count.
std::int32_t EventController::ShowCount(EEventConfig kind) { return DataShowEvent::Data{kind, 0, 0}.showCount(); }

void EventController::ShowCount(EEventConfig kind, std::int32_t value) { DataShowEvent::Data{kind, 0, 0}.showCount(value); }

std::int32_t EventController::LastLevelShow(EEventConfig kind) {
    return DataShowEvent::Data{kind, 0, 0}.lastLevelShow();
}

std::int32_t EventController::ActiveCount(EEventConfig kind) { return PlayerPrefs::GetInt(ActiveCountKey(kind), 0); }

void EventController::CheckActiveEvent() {
    for (EventGame::IEventManager* manager : EventManagers()) {
        if (!manager->CanActiveEvent()) continue;
        // An event without an asset label skips the asset check altogether.
        if (manager->GetAssetLabelReference() && !EventAssetsReady(manager)) continue;
        manager->ActiveEvent();
        const EEventConfig kind = manager->GetEventName();
        GetShowEventData(kind).ClearCache();
        const std::int32_t activations = ActiveCount(kind);
        // The count is read before it is raised: at 0 the event is logged and 1 is stored, at 1
        // nothing is logged and 2 is stored.
        if (activations == 0) LogEvent::EventFirstShow(engine::EnumToString(kind), LogEvent::EventPlacement::home);
        PlayerPrefs::SetInt(ActiveCountKey(kind), activations + 1);
    }
}

bool EventController::HasPopupSuggestedEvent() {
    listEventShow.clear();
    countShowPopupJoin = 0;
    const std::int64_t level = DataManager::Level();
    for (const engine::Ref<engine::Component>& component : _eventManagers) {
        EventGame::IEventManager* manager = AsEventManager(component);
        if (!manager) continue;
        const bool active = manager->IsEventActive();
        const EEventConfig kind = manager->GetEventName();
        const bool ready = EventAssetsReady(manager);
        // The manager is asked about joining and its popup only while its event is active;
        // otherwise both flags are false without a call.
        const bool joined = active && manager->HasPlayerJoinedEvent();
        const bool hasPopup = active && manager->HasPopupJoinEvent();
        engine::Log::Debug("<color=#40B7FF>mycheck: suggested event " + engine::EnumToString(kind) + "_" +
                           Flag(active) + "_" + Flag(joined) + "_" + Flag(hasPopup) + "</color>");
        if (!active || joined || !hasPopup || !ready) continue;
        const DataShowEvent::Data& record = GetShowEventData(kind);
        // A popup not shown yet is due at any level. After that the distance to the last showing
        // must be a multiple of the rate: with rate 5 and last level 12 it is due at 12, 17 and
        // 22, but not at 15. Rate 0 means no repeat until the record is cleared.
        bool due = record.showCount() == 0;
        // Wider than 32 bits: a stored level far off cannot overflow the distance.
        if (!due && record.levelShowRate != 0)
            due = (level - record.lastLevelShow()) % static_cast<std::int64_t>(record.levelShowRate) == 0;
        // The queue takes a copy of the record, so later growth of the document's vector does not
        // affect it.
        if (due) listEventShow.emplace_back(record, component);
    }
    return !listEventShow.empty();
}

// With an empty queue onComplete runs before this call returns.
void EventController::ShowPopupSuggestedEvent(std::function<void()> onComplete) {
    onShowComplete = std::move(onComplete);
    ShowNextPopupJoin();
}

// The callback leaves the member before it runs, so it may start a new pass and store its own
// callback without that being wiped afterwards.
void EventController::CompletePass() {
    std::function<void()> done = std::move(onShowComplete);
    onShowComplete = nullptr;
    if (done) done();
}

void EventController::ShowNextPopupJoin() {
    if (listEventShow.empty()) {
        CompletePass();
        return;
    }
    // The limit is tested before an entry is picked. With a maximum of 2, the third call drops the
    // rest of the queue and completes the pass; with 0 no popup opens and the callback still runs.
    if (countShowPopupJoin >= dataShowEvent.maxShowPopupJoin) {
        listEventShow.clear();
        countShowPopupJoin = 0;
        CompletePass();
        return;
    }
    // Most shown first; among equal counts the lower priority.
    std::vector<QueuedShow> keys;
    keys.reserve(listEventShow.size());
    // Each count is read once here, so the comparison works on fixed numbers.
    for (const auto& entry : listEventShow) keys.push_back({entry.first.showCount(), entry.first.priority});
    std::vector<std::size_t> order(listEventShow.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Counts 3, 0, 3 with priorities 2, 1, 1 give the order third, first, second. The stable sort
    // keeps scene order on full ties.
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        if (keys[a].showCount != keys[b].showCount) return keys[a].showCount > keys[b].showCount;
        return keys[a].priority < keys[b].priority;
    });
    const auto first = static_cast<std::ptrdiff_t>(order.front());
    // The entry leaves the queue before its popup opens, so a close reported at once already finds
    // the queue without it.
    auto [record, component] = std::move(listEventShow[static_cast<std::size_t>(first)]);
    listEventShow.erase(listEventShow.begin() + first);

    record.showCount(record.showCount() + 1);
    ++countShowPopupJoin;
    EventGame::IEventManager* manager = AsEventManager(component);
    engine::Log::Debug("event: " + engine::EnumToString(record.eventConfig));
    if (!manager) {
        // The event went away with the scene: the pass goes on without it.
        ShowNextPopupJoin();
        return;
    }
    // Each join popup moves the pass on once, however often it reports closing.
    engine::Ref<EventController> self(this);
    // The flag is shared because copies of the callback must all see the same value.
    auto closed = std::make_shared<bool>(false);
    manager->ShowPopupJoin([self, closed] {
        if (*closed) return;
        *closed = true;
        if (self) self->ShowNextPopupJoin();
    });
}

bool EventController::IsEventActive(EEventConfig kind) {
    for (EventGame::IEventManager* manager : EventManagers())
        if (manager->GetEventName() == kind) return manager->IsEventActive();
    return false;
}

void EventController::ClearEventShowCache(EEventConfig kind) { GetShowEventData(kind).ClearCache(); }

void EventController::ClearEventNotificationCache(EEventConfig) {}

void EventController::NotificationOpened(const std::string& identifier) {
    if (dataEventNotification.GetNotificationData(identifier)) LogEvent::LogNotificationOpen("event", identifier);
}

void EventController::RemoveDeliveredNotification(const std::string& identifier) {
    if (const DataEventNotification::Data* record = dataEventNotification.GetNotificationData(identifier))
        record->ClearCache();
}

// The flags are cleared on the records held now, before LoadConfig may put other records in their
// place.
void EventController::OnSyncData(const std::shared_ptr<UserData>&) {
    for (const DataEventNotification::Data& record : dataEventNotification.data) record.ClearCache();
    LoadConfig();
}

void EventController::SendSyncData(const std::shared_ptr<UserData>&) {}
