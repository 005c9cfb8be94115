#pragma once
// List and copy helpers of the framework: range shuffles, swaps and deep
// copies of data records.

#include "core/MasterHelper.h"
#include "engine/core/Random.h"
#include "engine/ui/RectTransform.h"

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
        return JsonFor<T>::parse(ToJsonText(source)).template get<T>();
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

    // A null record copies to null.
    template <typename T>
    static std::shared_ptr<T> CloneDeep(const std::shared_ptr<T>& source) {
        if (!source) return nullptr;
        return std::make_shared<T>(CloneDeep(*source));
    }
};

} // namespace master
