#pragma once
// An adapter's placements of one format by name, kept in the order they
// were added (the search for a loaded ad walks them in that order).
// Placements are shared so that a network answer queued for a placement
// can tell whether it still exists.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zentrik::sdk {

template <typename T>
class PlacementDic {
public:
    using Entry = std::pair<std::string, std::shared_ptr<T>>;

    T* find(std::string_view name) const {
        for (const Entry& entry : entries_)
            if (entry.first == name) return entry.second.get();
        return nullptr;
    }
    std::shared_ptr<T> share(const T* placement) const {
        for (const Entry& entry : entries_)
            if (entry.second.get() == placement) return entry.second;
        return nullptr;
    }
    T& add(std::string name) {
        entries_.emplace_back(std::move(name), std::make_shared<T>());
        return *entries_.back().second;
    }
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace zentrik::sdk
