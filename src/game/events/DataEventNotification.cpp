/*
 * Keeps notification records in a plain list searched from the front, while each record's send
 * flag lives in the preferences under its identifier. Distinct filters a list through the same two
 * look-ups that later serve callers.
 */
#include "events/DataEventNotification.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"

bool DataEventNotification::Data::isSendNotification() const {
    // A flag never stored reads as 1, so a new notification may be sent; a stored value other than
    // 1 reads as false.
    return engine::PlayerPrefs::GetInt(kSendNotificationKey + identifier, 1) == 1;
}

void DataEventNotification::Data::isSendNotification(bool value) const {
    engine::PlayerPrefs::SetInt(kSendNotificationKey + identifier, value ? 1 : 0);
}

void DataEventNotification::Data::ClearCache() const { isSendNotification(true); }

const DataEventNotification::Data* DataEventNotification::GetNotificationData(EEventConfig kind,
                                                                              EventNotificationType type) const {
    for (const Data& record : data)
        if (record.eventConfig == kind && record.notificationType == type) return &record;
    return nullptr;
}

const DataEventNotification::Data* DataEventNotification::GetNotificationData(const std::string& identifier) const {
    for (const Data& record : data)
        if (record.identifier == identifier) return &record;
    return nullptr;
}

// Records are compared with those already kept, so a dropped one blocks nothing: if the second is
// dropped for its identifier, a third sharing just its kind and type stays.
std::vector<DataEventNotification::Data> DataEventNotification::Distinct(std::vector<Data> records) {
    DataEventNotification kept;
    for (Data& record : records) {
        if (kept.GetNotificationData(record.identifier)) {
            engine::Log::Warning("DataEventNotification: a second record with the identifier \"" + record.identifier +
                                 "\" is dropped");
            continue;
        }
        if (kept.GetNotificationData(record.eventConfig, record.notificationType)) {
            engine::Log::Warning("DataEventNotification: the record \"" + record.identifier +
                                 "\" repeats an earlier record's event and type and is dropped");
            continue;
        }
        kept.data.push_back(std::move(record));
    }
    // The explicit move is needed because returning a member of a local would otherwise copy the
    // list.
    return std::move(kept.data);
}
