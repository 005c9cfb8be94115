#pragma once
// The simulated phone's opener: it leaves the game for nothing and keeps
// every address it was asked to open, in order (the latest kMaxRecorded).

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "platform/services/UrlOpener.h"

namespace platform::services {

class SimulatedUrlOpener final : public UrlOpener {
public:
    static constexpr std::size_t kMaxRecorded = 1000;

    void OpenURL(std::string_view url) override;

    const std::deque<std::string>& opened() const { return opened_; }
    void Clear() { opened_.clear(); }

private:
    std::deque<std::string> opened_;
};

} // namespace platform::services
