#pragma once
// In-place quicksort with a caller-given ordering test (Lomuto partition,
// the last item as pivot). Not stable: items the test holds equal may change
// places around the pivot.

#include <vector>

#include "core/DelegateBool.h"
#include "core/MasterExtention.h"
#include "engine/core/Log.h"

namespace master {

template <typename T>
class QuickSort {
public:
    void Sort(std::vector<T>& _sortData, const DelegateBool<T>& _condition) {
        if (!_condition) {
            engine::Log::Warning("QuickSort: no ordering test given; the list is left as it is");
            return;
        }
        quickSort(_sortData, 0, static_cast<int>(_sortData.size()) - 1, _condition);
    }

private:
    void quickSort(std::vector<T>& data, int low, int high, const DelegateBool<T>& condition) {
        // The upper part is handled by the loop, so deep sorts do not grow the
        // stack on both sides.
        while (low < high) {
            const int p = partition(data, low, high, condition);
            quickSort(data, low, p - 1, condition);
            low = p + 1;
        }
    }

    int partition(std::vector<T>& data, int low, int high, const DelegateBool<T>& condition) {
        int i = low - 1;
        for (int j = low; j < high; ++j) {
            if (condition(data[static_cast<std::size_t>(j)], data[static_cast<std::size_t>(high)])) {
                ++i;
                MasterExtention::Swap(data, i, j);
            }
        }
        MasterExtention::Swap(data, i + 1, high);
        return i + 1;
    }
};

} // namespace master
