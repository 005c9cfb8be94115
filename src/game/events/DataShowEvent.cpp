/*
 * Keeps each event kind's join popup record in the player preferences as two integers, under keys
 * made of a stem and the kind's name; a value not yet stored reads as 0.
 */
#include "events/DataShowEvent.h"

#include <string>

#include "core/DataManager.h"
#include "engine/core/EnumNames.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

std::string ShowEventKey(const char* stem, EEventConfig kind) {
    return std::string(stem) + "_" + engine::EnumToString(kind);
}

} // namespace

std::int32_t DataShowEvent::Data::showCount() const {
    return engine::PlayerPrefs::GetInt(ShowEventKey(COUNT_SHOW_EVENT_KEY, eventConfig), 0);
}

void DataShowEvent::Data::showCount(std::int32_t value) const {
    lastLevelShow(DataManager::Level());
    engine::PlayerPrefs::SetInt(ShowEventKey(COUNT_SHOW_EVENT_KEY, eventConfig), value);
}

std::int32_t DataShowEvent::Data::lastLevelShow() const {
    return engine::PlayerPrefs::GetInt(ShowEventKey(LAST_LEVEL_SHOW_EVENT_KEY, eventConfig), 0);
}

void DataShowEvent::Data::lastLevelShow(std::int32_t value) const {
    engine::PlayerPrefs::SetInt(ShowEventKey(LAST_LEVEL_SHOW_EVENT_KEY, eventConfig), value);
}

void DataShowEvent::Data::ClearCache() const {
    // The order matters: the count setter stamps the current level, so in reverse order level 12
    // would stay stored.
    showCount(0);
    lastLevelShow(0);
}
