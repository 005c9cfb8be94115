#pragma once
// An ordering test for sorting: true when the first item belongs before the second.

#include <functional>

namespace master {

template <typename T>
using DelegateBool = std::function<bool(const T&, const T&)>;

} // namespace master
