#pragma once
// A parameter map of an analytics event: text keys to values, kept in the
// order the keys were first set (the order the services send them in).
// Setting a key again replaces its value in place.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/AnalyticsValue.h"

namespace platform::services {

class AnalyticsParams {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsParams() = default;
    AnalyticsParams(std::initializer_list<Entry> entries);

    void Set(std::string_view key, AnalyticsValue value);
    // The value under key; null when the key is not set.
    const AnalyticsValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const AnalyticsParams&, const AnalyticsParams&) = default;

private:
    std::vector<Entry> entries_;
};

} // namespace platform::services
