#pragma once
// The game-wide moments: start of the game, a new day, level start and
// finish, resources received, remote data applied, ... Managers subscribe
// when created (keeping the token) and unsubscribe with it when destroyed;
// a raiser calls the subscribers at once, in the order they subscribed.
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/DataResource.h"
#include "engine/event/Event.h"
#include "events/EEventConfig.h"
#include "events/EEventName.h"
#include "events/EEventPosition.h"
#include "events/MissionType.h"
#include "flow/EGameMode.h"
#include "sdk/LogEvent.h"

class DataUser;

class GameEvent {
public:
    GameEvent() = delete;

    static inline engine::Event<> OnStartGame;
    static inline engine::Event<> OnNewDay;
    static inline engine::Event<> OnNewWeek;
    static inline engine::Event<> OnStartGameplay;
    static inline engine::Event<const std::shared_ptr<DataUser>&> OnReceivedDataToServer;
    static inline engine::Event<const std::shared_ptr<DataUser>&> OnSendDataToServer;
    static inline engine::Event<> OnRequestGetAccessDone;
    // The SKU of the subscription bought.
    static inline engine::Event<const std::string&> OnReceiveSubcription;
    // Event id, collection id, event kind, event position.
    static inline engine::Event<const std::string&, int, EEventName, EEventPosition> OnCloseEvent;
    // Why, where from, and the resource lines (a negative amount spends).
    static inline engine::Event<LogEvent::ReasonItem, const std::string&, const std::vector<DataResource>&>
        OnReceiveResource;
    static inline engine::Event<> OnGetPackConfig;
    // Level, won, difficulty (always 0), mode.
    static inline engine::Event<int, bool, int, EGameMode> OnFinishLevel;
    // Level, difficulty (always 0), mode.
    static inline engine::Event<int, int, EGameMode> OnStartLevel;
    static inline engine::Event<> LoadNewLevel;
    static inline engine::Event<EEventConfig> ClearSuggetedShowJoinEvent;
    static inline engine::Event<MissionType, int, bool> OnAddMissionControlProgress;
    static inline engine::Event<> OnReceiveFirebaseDataDone;
    static inline engine::Event<> OnBackToMenu;
};
