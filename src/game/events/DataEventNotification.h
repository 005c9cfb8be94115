#pragma once
// The texts of the events' local notifications (start, end, custom), one
// record per notification, each with a flag in the preferences
// ("send_notification_<identifier>", 1 by default) that says whether it may
// still be sent. Identifiers are unique, and so is each kind-and-type pair.

#include <cstdint>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "events/EEventConfig.h"
#include "events/EventNotificationType.h"

class DataEventNotification {
public:
    static constexpr const char* kSendNotificationKey = "send_notification_";

    class Data {
    public:
        EEventConfig eventConfig = EEventConfig::Event_Sky_Race;
        EventNotificationType notificationType = EventNotificationType::StartEvent;
        // Unique per record.
        std::string identifier;
        std::string title;
        std::string subtitle;
        std::string body;

        bool isSendNotification() const;
        void isSendNotification(bool value) const;
        // The notification may be sent again.
        void ClearCache() const;
    };

    std::vector<Data> data;

    // The record of that kind and type, or null.
    const Data* GetNotificationData(EEventConfig kind, EventNotificationType type) const;
    // The record with that identifier, or null.
    const Data* GetNotificationData(const std::string& identifier) const;
    // Drops every record whose identifier, or whose kind and type, an
    // earlier record already has (one log line each), so a look-up finds a
    // single record.
    static std::vector<Data> Distinct(std::vector<Data> records);
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DataEventNotification::Data& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "eventConfig", static_cast<std::int32_t>(d.eventConfig));
    JsonFields::Write(j, "notificationType", static_cast<std::int32_t>(d.notificationType));
    JsonFields::Write(j, "identifier", d.identifier);
    JsonFields::Write(j, "title", d.title);
    JsonFields::Write(j, "subtitle", d.subtitle);
    JsonFields::Write(j, "body", d.body);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DataEventNotification::Data& d) {
    JsonFields::ExpectObject(j, "DataEventNotification.Data");
    JsonFields::Read(j, "eventConfig", d.eventConfig);
    JsonFields::Read(j, "notificationType", d.notificationType);
    JsonFields::Read(j, "identifier", d.identifier);
    JsonFields::Read(j, "title", d.title);
    JsonFields::Read(j, "subtitle", d.subtitle);
    JsonFields::Read(j, "body", d.body);
}
