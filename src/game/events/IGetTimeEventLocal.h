#pragma once
// The times of the local events of one position: when they start and the
// offsets of their phases, and how many days one group of templates runs.

#include <cstdint>

#include "events/EEventPosition.h"

class IGetTimeEventLocal {
public:
    virtual ~IGetTimeEventLocal() = default;
    virtual EEventPosition GetEventPosition() const = 0;
    virtual int GetCycles() const = 0;
    // start: Unix ms; end, start preview and end preview: ms after start.
    virtual void GetEventTime(std::int64_t now, std::int64_t& start, std::int64_t& end, std::int64_t& startPreview,
                              std::int64_t& endPreview) const = 0;
};
