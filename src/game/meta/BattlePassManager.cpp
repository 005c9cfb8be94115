#include "meta/BattlePassManager.h"

#include "engine/prefs/PlayerPrefs.h"

SpecialEventType BattlePassManager::currentEvent() const {
    return static_cast<SpecialEventType>(
        engine::PlayerPrefs::GetInt(kKeyCurrentEvent, static_cast<int>(SpecialEventType::None)));
}

void BattlePassManager::currentEvent(SpecialEventType value) {
    engine::PlayerPrefs::SetInt(kKeyCurrentEvent, static_cast<int>(value));
}
