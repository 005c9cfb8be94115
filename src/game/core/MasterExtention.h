#pragma once
// List and copy helpers of the framework: range shuffles, swaps and deep
// copies of data records; listeners on a widget's event trigger.

#include "core/MasterHelper.h"
#include "engine/core/Random.h"
#include "engine/event/Event.h"
#include "engine/text/JsonParse.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <string>
#include <utility>

namespace master {

class MasterExtention {
public:
    MasterExtention() = delete;

    // Shuffles items startIndex..endIndex (both included) in place. An
    // endIndex below 0 or past the list means the last item; a startIndex
    // below 0 means the first. Lists of at most one item stay as they are.
    template <typename List>
    static void Shuffle(List& list, int startIndex = 0, int endIndex = -1) {
        const int count = static_cast<int>(std::ranges::size(list));
        if (count <= 1) return;
        if (endIndex < 0 || endIndex >= count) endIndex = count - 1;
        if (startIndex < 0) startIndex = 0;
        if (startIndex >= endIndex) return;
        for (int i = startIndex; i <= endIndex; ++i)
            Swap(list, i, engine::Random::Range(i, endIndex + 1));
    }

    // Exchanges two items; the indices must be valid.
    template <typename List>
    static void Swap(List& list, int firstIndex, int secondIndex) {
        if (firstIndex == secondIndex) return;
        std::ranges::range_value_t<List> held = std::move(list[static_cast<std::size_t>(firstIndex)]);
        list[static_cast<std::size_t>(firstIndex)] = std::move(list[static_cast<std::size_t>(secondIndex)]);
        list[static_cast<std::size_t>(secondIndex)] = std::move(held);
    }

    // A fresh copy made through JSON text: every member object and list of
    // the copy is newly built from the text (T needs to_json and from_json).
    template <typename T>
    static T CloneDeep(const T& source) {
        return engine::ParseJsonOrThrow<JsonFor<T>>(ToJsonText(source)).template get<T>();
    }

    // Puts `rect` in the same box as `from`: min anchor, max anchor,
    // anchored position, size delta and pivot, in that order.
    static void CopyRectTransform(engine::RectTransform* rect, const engine::RectTransform* from) {
        if (!rect || !from) return;
        rect->set_anchorMin(from->anchorMin());
        rect->set_anchorMax(from->anchorMax());
        rect->set_anchoredPosition(from->anchoredPosition());
        rect->set_sizeDelta(from->sizeDelta());
        rect->set_pivot(from->pivot());
    }

    using TriggerListener = std::function<void(engine::PointerEventData&)>;

    // Adds the listener to the trigger's first entry of that event kind, or
    // to a new entry of that kind appended when there is none. The token
    // names the listener for RemoveEventTriggerListener.
    static engine::EventToken AddEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                                      TriggerListener callback) {
        if (!trigger) return engine::kNoEventToken;
        auto entry = std::find_if(trigger->triggers.begin(), trigger->triggers.end(),
                                  [eventType](const engine::EventTrigger::Entry& e) { return e.eventID == eventType; });
        if (entry == trigger->triggers.end()) {
            trigger->triggers.push_back(engine::EventTrigger::Entry{eventType, {}});
            entry = std::prev(trigger->triggers.end());
        }
        return entry->callback.Subscribe(std::move(callback));
    }

    // The same on the object's trigger, which is added when it has none.
    static engine::EventToken AddEventTriggerListener(engine::Transform* transform, engine::EventTriggerType eventType,
                                                      TriggerListener callback) {
        if (!transform) return engine::kNoEventToken;
        engine::GameObject* object = transform->gameObject();
        engine::EventTrigger* trigger = object->GetComponent<engine::EventTrigger>();
        if (!trigger) trigger = object->AddComponent<engine::EventTrigger>();
        return AddEventTriggerListener(trigger, eventType, std::move(callback));
    }

    // Removes the listener from the trigger's first entry of that kind;
    // nothing when the trigger has no such entry.
    static void RemoveEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType,
                                           engine::EventToken callback) {
        if (!trigger) return;
        auto entry = std::find_if(trigger->triggers.begin(), trigger->triggers.end(),
                                  [eventType](const engine::EventTrigger::Entry& e) { return e.eventID == eventType; });
        if (entry != trigger->triggers.end()) entry->callback.Unsubscribe(callback);
    }

    // Removes every entry of that kind, with all its listeners.
    static void RemoveAllEventTriggerListener(engine::EventTrigger* trigger, engine::EventTriggerType eventType) {
        if (!trigger) return;
        std::erase_if(trigger->triggers,
                      [eventType](const engine::EventTrigger::Entry& e) { return e.eventID == eventType; });
    }

    // A null record copies to null.
    template <typename T>
    static std::shared_ptr<T> CloneDeep(const std::shared_ptr<T>& source) {
        if (!source) return nullptr;
        return std::make_shared<T>(CloneDeep(*source));
    }
};

} // namespace master
