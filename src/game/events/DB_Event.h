#pragma once
// A scheduled event: its kind and place, the collection its progress counts
// for, its start and the offsets of its phases, an optional daily cap, its
// gift tiers and its texts per language. The tier and language maps and the
// status are rebuilt after every load (Init, Update), never read from a file.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/JsonFields.h"
#include "events/DB_EventLang.h"
#include "events/EEventGiftName.h"
#include "events/EEventName.h"
#include "events/EEventPosition.h"
#include "events/EEventStatus.h"
#include "events/GroupEventGift.h"

class DB_Event {
public:
    std::string id;
    std::string eventName;
    EEventName name = EEventName::Bulleyes;
    EEventPosition position = EEventPosition::Daily;
    std::int16_t idCollection = 0;
    // Unix ms (UTC) of the start.
    std::int64_t startTime = 0;
    // Offsets from the start (ms): end of the preview, end of the active
    // phase, end of the end preview (the close).
    std::int64_t startActiveTime = 0;
    std::int64_t endActiveTime = 0;
    std::int64_t endPreviewTime = 0;
    // Above 0: positive progress is capped per day.
    std::int32_t limitDaily = 0;
    std::int64_t timeAction = 0;
    std::string otherData;
    std::vector<GroupEventGift> gifts;
    std::vector<DB_EventLang> languages;

    std::map<EEventGiftName, GroupEventGift*> dicGift;
    std::map<std::string, DB_EventLang*> dicLangs;
    EEventStatus status = EEventStatus::Close;

    DB_Event() = default;
    // Copies rebuild their maps, which point into their own lists.
    DB_Event(const DB_Event& other);
    DB_Event& operator=(const DB_Event& other);
    DB_Event(DB_Event&& other) noexcept;
    DB_Event& operator=(DB_Event&& other) noexcept;

    void Init();
    // Maps each tier type to its first tier and numbers that tier's gifts.
    void initGift();
    // Maps each language code to its first text and reads its keys.
    void initLangs();
    // The phase at now (UTC ms); a start in the future reads Close.
    void Update(std::int64_t nowMs);
    void Update();
    // Zeroes the phase offsets, so the next Update closes the event.
    void EndEvent();

private:
    void RebuildMaps();
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const DB_Event& e) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "id", e.id);
    JsonFields::Write(j, "eventName", e.eventName);
    JsonFields::Write(j, "name", e.name);
    JsonFields::Write(j, "position", e.position);
    JsonFields::Write(j, "idCollection", e.idCollection);
    JsonFields::Write(j, "startTime", e.startTime);
    JsonFields::Write(j, "startActiveTime", e.startActiveTime);
    JsonFields::Write(j, "endActiveTime", e.endActiveTime);
    JsonFields::Write(j, "endPreviewTime", e.endPreviewTime);
    JsonFields::Write(j, "limitDaily", e.limitDaily);
    JsonFields::Write(j, "timeAction", e.timeAction);
    JsonFields::Write(j, "otherData", e.otherData);
    JsonFields::Write(j, "gifts", e.gifts);
    JsonFields::Write(j, "languages", e.languages);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, DB_Event& e) {
    JsonFields::ExpectObject(j, "DB_Event");
    JsonFields::Read(j, "id", e.id);
    JsonFields::Read(j, "eventName", e.eventName);
    JsonFields::Read(j, "name", e.name);
    JsonFields::Read(j, "position", e.position);
    JsonFields::Read(j, "idCollection", e.idCollection);
    JsonFields::Read(j, "startTime", e.startTime);
    JsonFields::Read(j, "startActiveTime", e.startActiveTime);
    JsonFields::Read(j, "endActiveTime", e.endActiveTime);
    JsonFields::Read(j, "endPreviewTime", e.endPreviewTime);
    JsonFields::Read(j, "limitDaily", e.limitDaily);
    JsonFields::Read(j, "timeAction", e.timeAction);
    JsonFields::Read(j, "otherData", e.otherData);
    JsonFields::Read(j, "gifts", e.gifts);
    JsonFields::Read(j, "languages", e.languages);
}
