#include "events/EventController.h"

#include <utility>

#include "core/DataManager.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "level_data/AddressableManager.h"
#include "sdk/LogEvent.h"

using engine::PlayerPrefs;

namespace {

std::string KindKey(const char* stem, EEventConfig kind) {
    return std::string(stem) + "_" + engine::EnumToString(kind);
}

std::string ActiveCountKey(EEventConfig kind) { return "get_event_" + engine::EnumToString(kind) + "_active_count"; }

// The event's assets count as in (an event with an asset label only once the
// asset manager has them).
bool AssetsReady(EventGame::IEventManager* manager) {
    if (!manager->GetAssetLabelReference()) return true;
    AddressableManager* assets = engine::FindObjectOfType<AddressableManager>();
    return !assets || assets->HasDownloadAssetsEvent(manager);
}

} // namespace

void EventController::Awake() {
    master::Singleton<EventController>::Awake();
    _eventManagers = gameObject()->GetComponentsInChildren<EventGame::IEventManager>(false);
}

std::int32_t EventController::ShowCount(EEventConfig kind) {
    return PlayerPrefs::GetInt(KindKey(COUNT_SHOW_EVENT_KEY, kind), 0);
}

void EventController::ShowCount(EEventConfig kind, std::int32_t value) {
    PlayerPrefs::SetInt(KindKey(LAST_LEVEL_SHOW_EVENT_KEY, kind), DataManager::Level());
    PlayerPrefs::SetInt(KindKey(COUNT_SHOW_EVENT_KEY, kind), value);
}

std::int32_t EventController::LastLevelShow(EEventConfig kind) {
    return PlayerPrefs::GetInt(KindKey(LAST_LEVEL_SHOW_EVENT_KEY, kind), 0);
}

std::int32_t EventController::ActiveCount(EEventConfig kind) { return PlayerPrefs::GetInt(ActiveCountKey(kind), 0); }

void EventController::CheckActiveEvent() {
    for (EventGame::IEventManager* manager : _eventManagers) {
        if (!manager->CanActiveEvent() || !AssetsReady(manager)) continue;
        manager->ActiveEvent();
        const EEventConfig kind = manager->GetEventName();
        PlayerPrefs::SetInt(KindKey(COUNT_SHOW_EVENT_KEY, kind), 0);
        PlayerPrefs::SetInt(KindKey(LAST_LEVEL_SHOW_EVENT_KEY, kind), 0);
        const std::int32_t activations = ActiveCount(kind);
        if (activations == 0) LogEvent::EventFirstShow(engine::EnumToString(kind), LogEvent::EventPlacement::home);
        PlayerPrefs::SetInt(ActiveCountKey(kind), activations + 1);
    }
}

bool EventController::HasPopupSuggestedEvent() {
    listEventShow.clear();
    countShowPopupJoin = 0;
    for (EventGame::IEventManager* manager : _eventManagers) {
        const bool active = manager->IsEventActive();
        const EEventConfig kind = manager->GetEventName();
        const bool joined = active && manager->HasPlayerJoinedEvent();
        const bool hasPopup = active && manager->HasPopupJoinEvent();
        auto flag = [](bool value) { return value ? "True" : "False"; };
        engine::Log::Debug("mycheck: suggested event " + engine::EnumToString(kind) + "_" + flag(active) + "_" +
                           flag(joined) + "_" + flag(hasPopup));
        if (active && !joined && hasPopup && AssetsReady(manager) && ShowCount(kind) == 0)
            listEventShow.push_back(manager);
    }
    return !listEventShow.empty();
}

void EventController::ShowPopupSuggestedEvent(std::function<void()> onComplete) {
    onShowComplete = std::move(onComplete);
    ShowNextPopupJoin();
}

void EventController::ShowNextPopupJoin() {
    auto complete = [this] {
        std::function<void()> done = std::move(onShowComplete);
        onShowComplete = nullptr;
        if (done) done();
    };
    if (listEventShow.empty()) {
        complete();
        return;
    }
    if (countShowPopupJoin >= maxShowPopupJoin) {
        listEventShow.clear();
        countShowPopupJoin = 0;
        complete();
        return;
    }
    EventGame::IEventManager* manager = listEventShow.front();
    listEventShow.erase(listEventShow.begin());
    const EEventConfig kind = manager->GetEventName();
    ShowCount(kind, ShowCount(kind) + 1);
    ++countShowPopupJoin;
    engine::Log::Debug("event: " + engine::EnumToString(kind));
    engine::Ref<EventController> self(this);
    manager->ShowPopupJoin([self] {
        if (self) self->ShowNextPopupJoin();
    });
}
