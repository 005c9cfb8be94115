#pragma once
// The numbers of one round of the round race: its length in seconds, the
// minutes per level of the offline and online steps before the speed rate
// (the online one is also the online timer's period) and the lists the
// racers' chances and rates are drawn from.

#include <cstdint>
#include <utility>
#include <vector>

struct RaceRoundProperty {
    std::int32_t timeRace = 14400;
    std::int32_t timePlayOffline = 15;
    std::int32_t timePlayOnline = 8;
    std::vector<float> listWinRate{0.3f, 0.45f, 0.6f, 0.7f, 0.65f, 0.55f, 0.5f, 0.4f};
    std::vector<float> listSpeedRateOffline{0.3f, 0.45f, 0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1.0f};
    std::vector<float> listSpeedRateOnline{0.3f, 0.45f, 0.6f, 0.65f, 0.7f, 0.8f, 0.9f, 1.0f};

    RaceRoundProperty() = default;
    RaceRoundProperty(std::int32_t race, std::int32_t offline, std::int32_t online, std::vector<float> winRates,
                      std::vector<float> offlineRates, std::vector<float> onlineRates)
        : timeRace(race),
          timePlayOffline(offline),
          timePlayOnline(online),
          listWinRate(std::move(winRates)),
          listSpeedRateOffline(std::move(offlineRates)),
          listSpeedRateOnline(std::move(onlineRates)) {}
};
