#pragma once
// Block-race events start now, run for 20 hours and spend the last 5 of them
// in their end preview; a new group of templates every day.

#include "events/IGetTimeEventLocal.h"

class GetTimeBlockRace : public IGetTimeEventLocal {
public:
    static constexpr std::int64_t kEndMs = 72'000'000;
    static constexpr std::int64_t kEndPreviewMs = 18'000'000;

    EEventPosition GetEventPosition() const override { return EEventPosition::BlockRace; }
    int GetCycles() const override { return 1; }
    void GetEventTime(std::int64_t now, std::int64_t& start, std::int64_t& end, std::int64_t& startPreview,
                      std::int64_t& endPreview) const override {
        start = now;
        startPreview = 0;
        end = kEndMs;
        endPreview = kEndPreviewMs;
    }
};
