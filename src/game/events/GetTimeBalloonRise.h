#pragma once
// Balloon-rise events keep the block race's times: 20 hours from now, the
// last 5 in their end preview, a new group every day.

#include "events/GetTimeBlockRace.h"
#include "events/IGetTimeEventLocal.h"

class GetTimeBalloonRise : public IGetTimeEventLocal {
public:
    EEventPosition GetEventPosition() const override { return EEventPosition::BallonRise; }
    int GetCycles() const override { return 1; }
    void GetEventTime(std::int64_t now, std::int64_t& start, std::int64_t& end, std::int64_t& startPreview,
                      std::int64_t& endPreview) const override {
        start = now;
        startPreview = 0;
        end = GetTimeBlockRace::kEndMs;
        endPreview = GetTimeBlockRace::kEndPreviewMs;
    }
};
