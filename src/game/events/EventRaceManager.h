#pragma once
// The race event: the player against four generated racers to 15 levels
// above the player's race counter at joining, within 4 hours. The race is
// decided once three racers have finished: a player among the first three
// has won that place's prize group, a later one nothing; a race undecided
// when the time is up has timed out. Opened from its menu button; the race
// popup hands out the prize.
//
// A feature manager under the game manager ("EventRaceManager"). Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveFiles.h"
#include "events/EventRaceBase.h"

class EventRaceManager : public EventRaceBase {
    COMPONENT(, EventRaceManager)
public:
    static constexpr std::string_view FILE_DATA = master::SaveFiles::kEventRace;
    static constexpr int kNumOfLevelRace = 15;
    static constexpr float kFirstWinRoll = 0.2f;

    // One prize group per place, first place first.
    std::vector<DB_GroupDataResource> giftRank;
    std::int32_t timeRace = 14400;
    // Minutes per level of the offline and online steps before the speed
    // rate; the online one is also the online timer's period.
    std::int32_t timePlayOffline = 30;
    std::int32_t timePlayOnline = 15;

    std::string GetName() override { return "EventRaceManager"; }
    int GetNumOfLevelRace() const override { return kNumOfLevelRace; }
    std::int64_t GetTimeRace() const override { return timeRace; }
    std::vector<DB_GroupDataResource> GetGiftRanking() const override { return giftRank; }
    // The player's place among the finishers as stored (0 first); -1 while
    // the player has not finished.
    int GetRanking() const override;

protected:
    std::string_view FileName() const override { return FILE_DATA; }
    int GetTimePlayOffline() const override { return timePlayOffline; }
    int GetTimePlayOnline() const override { return timePlayOnline; }
    std::vector<float> GetListWinRate() const override { return {0.2f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}; }
    std::vector<float> GetListSpeedRateOffline() const override {
        return {0.2f, 0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1.0f};
    }
    std::vector<float> GetListSpeedRateOnline() const override {
        return {0.2f, 0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1.0f};
    }
    float FirstWinRoll() const override { return kFirstWinRoll; }
    void Decide(int finished) override;
};
