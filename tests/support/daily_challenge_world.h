#pragma once
// What the daily challenge's tests share: UTC instants by date, the manager
// as the game scene places it, and a stand-in for the daily level's
// controller template where the game has none yet.

#include <cstdint>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "flow/GameManager.h"
#include "modes/DailyChallengeManager.h"
#include "tests/support/StubLevelController.h"

namespace daily_world {

// Unix ms of a UTC date and hour.
inline std::int64_t Utc(int year, int month, int day, int hour = 10) {
    return (engine::DateTime(year, month, day, hour, 0, 0).Ticks() - engine::DateTime::kUnixEpochTicks) /
           engine::DateTime::kTicksPerMillisecond;
}

// The manager with the game's chests, under parent (or at the root).
inline engine::GameObject* AddManager(engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create("DailyChallengeManager", parent);
    go->AddComponent<DailyChallengeManager>()->mileStones = DailyChallengeManager::GameMileStones();
    return go;
}

// The daily level's template, a do-nothing controller, unless the game has one.
inline void EnsureDailyTemplate() {
    if (engine::Prefabs::Find(GameManager::kPathControllerDailyChallenge)) return;
    engine::Prefabs::Register({GameManager::kPathControllerDailyChallenge, [](engine::Transform* parent) {
                                   engine::GameObject* go = engine::GameObject::Create("Daily", parent);
                                   go->AddComponent<StubLevelController>();
                                   return go;
                               }});
}

} // namespace daily_world
