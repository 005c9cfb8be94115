#pragma once
// The player's record of the golden event joined: the variant, the window
// it runs in, the stage reached and the items counted into it, the items
// won and not yet counted, and the two win-streak steps. Saved enciphered in
// "event_golden_data.xiet" and under "goldenGiftData" in the player record.

#include <cstdint>

#include "core/JsonFields.h"
#include "events/EventGoldenConfig.h"

class EventGoldenData {
public:
    std::int32_t goldenItemId = 0;
    TypeItemCollect typeItemCollect = TypeItemCollect::Varnet;
    // Items counted into the current stage.
    std::int32_t currentItem = 0;
    // Index of the current stage; never beyond the last stage.
    std::int32_t currentProgress = 0;
    // The window (Unix ms) and when the record was made.
    std::int64_t activeTime = 0;
    std::int64_t endTime = 0;
    std::int64_t joinTime = 0;
    // Items won and not yet counted into the stages.
    std::int32_t goldItemQueue = 0;
    std::int32_t goldItemCount = 0;
    // The step applied to the next queued items, and the live step
    // (consecutive wins, capped at the last step).
    std::int32_t multiPointStateTemp = 0;
    std::int32_t multiPointState = 0;
    // 1 once the tutorial popup was shown for this event.
    std::int32_t stateFirstShow = 0;

    EventGoldenData() = default;
    EventGoldenData(std::int32_t goldenType, TypeItemCollect type, std::int64_t active, std::int64_t end,
                    std::int64_t join)
        : goldenItemId(goldenType), typeItemCollect(type), activeTime(active), endTime(end), joinTime(join) {}

    void AddItem(std::int32_t amount) { currentItem += amount; }
    // Counts one golden-gift mission step, then moves to the next stage.
    void AddProgress();
};

template <typename BasicJsonType>
void to_json(BasicJsonType& j, const EventGoldenData& d) {
    j = BasicJsonType::object();
    JsonFields::Write(j, "goldenItemId", d.goldenItemId);
    JsonFields::Write(j, "typeItemCollect", d.typeItemCollect);
    JsonFields::Write(j, "currentItem", d.currentItem);
    JsonFields::Write(j, "currentProgress", d.currentProgress);
    JsonFields::Write(j, "activeTime", d.activeTime);
    JsonFields::Write(j, "endTime", d.endTime);
    JsonFields::Write(j, "joinTime", d.joinTime);
    JsonFields::Write(j, "goldItemQueue", d.goldItemQueue);
    JsonFields::Write(j, "goldItemCount", d.goldItemCount);
    JsonFields::Write(j, "multiPointStateTemp", d.multiPointStateTemp);
    JsonFields::Write(j, "multiPointState", d.multiPointState);
    JsonFields::Write(j, "stateFirstShow", d.stateFirstShow);
}

template <typename BasicJsonType>
void from_json(const BasicJsonType& j, EventGoldenData& d) {
    JsonFields::ExpectObject(j, "EventGoldenData");
    JsonFields::Read(j, "goldenItemId", d.goldenItemId);
    JsonFields::Read(j, "typeItemCollect", d.typeItemCollect);
    JsonFields::Read(j, "currentItem", d.currentItem);
    JsonFields::Read(j, "currentProgress", d.currentProgress);
    JsonFields::Read(j, "activeTime", d.activeTime);
    JsonFields::Read(j, "endTime", d.endTime);
    JsonFields::Read(j, "joinTime", d.joinTime);
    JsonFields::Read(j, "goldItemQueue", d.goldItemQueue);
    JsonFields::Read(j, "goldItemCount", d.goldItemCount);
    JsonFields::Read(j, "multiPointStateTemp", d.multiPointStateTemp);
    JsonFields::Read(j, "multiPointState", d.multiPointState);
    JsonFields::Read(j, "stateFirstShow", d.stateFirstShow);
}
