#pragma once
// Sorting of the game's ranking lists.

#include <type_traits>
#include <vector>

#include "core/DelegateBool.h"
#include "core/QuickSort.h"

namespace master {

class SortCtrl {
public:
    enum class ESortType { QuickSort = 0 };

    SortCtrl() = delete;

    // Sorts the list in place; an unknown sort kind leaves it as it is.
    template <typename T>
    static void Sort(std::vector<T>& _sortData, const std::type_identity_t<DelegateBool<T>>& _condition,
                     ESortType _typeSort = ESortType::QuickSort) {
        if (_typeSort != ESortType::QuickSort) return;
        QuickSort<T> sorter;
        sorter.Sort(_sortData, _condition);
    }
};

} // namespace master
