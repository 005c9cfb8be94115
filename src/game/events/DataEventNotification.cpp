#include "events/DataEventNotification.h"

#include "engine/prefs/PlayerPrefs.h"

bool DataEventNotification::Data::isSendNotification() const {
    return engine::PlayerPrefs::GetInt(kSendNotificationKey + identifier, 1) == 1;
}

void DataEventNotification::Data::isSendNotification(bool value) const {
    engine::PlayerPrefs::SetInt(kSendNotificationKey + identifier, value ? 1 : 0);
}

void DataEventNotification::Data::ClearCache() const { isSendNotification(true); }
