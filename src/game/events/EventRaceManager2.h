#pragma once
// The round race: the seasonal race, a chain of three rounds of the player
// against four generated racers needing 5, 7 and 9 levels, each with its own
// numbers and prize groups. It runs only while the Halloween or the Noel
// switch is on and inside its window; outside them a joined round stands
// still. A round is over as soon as the player finishes, or when three
// others have finished first. The round index is kept in
// "current_round_race_2" and moved on by the round race's screens.
//
// A feature manager under the game manager ("EventRaceManager2"). Main thread only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/SaveFiles.h"
#include "events/EventRaceBase.h"
#include "events/RaceRoundProperty.h"

class EventRaceManager2 : public EventRaceBase {
    COMPONENT(, EventRaceManager2)
public:
    static constexpr std::string_view FILE_DATA = master::SaveFiles::kEventRace2;
    static constexpr const char* kKeyCurrentRound = "current_round_race_2";
    static constexpr int kLastRound = 2;
    static constexpr float kFirstWinRoll = 0.3f;

    std::vector<RaceRoundProperty> raceRoundProperties{RaceRoundProperty(), RaceRoundProperty(), RaceRoundProperty()};
    std::vector<DB_GroupDataResource> giftRank1;
    std::vector<DB_GroupDataResource> giftRank2;
    std::vector<DB_GroupDataResource> giftRank3;

    // The round index as stored; the setter keeps it within 0..2.
    static int CURRENT_ROUND();
    static void CURRENT_ROUND(int value);

    std::string GetName() override { return "EventRaceManager2"; }
    // Levels to finish the current round: 5, 7 or 9 (9 for any round past the last).
    int GetNumOfLevelRace() const override;
    std::int64_t GetTimeRace() const override { return Round().timeRace; }
    std::vector<DB_GroupDataResource> GetGiftRanking() const override { return GetGiftRanking(CURRENT_ROUND()); }
    std::vector<DB_GroupDataResource> GetGiftRanking(int round) const;
    // -1 while the player has not finished; else the player's standing among
    // all racers by race counter (highest first), then by last advance
    // (earliest first), the player before an equal racer.
    int GetRanking() const override;
    // The racer's place among the finished racers by race counter (highest
    // first), then by finish time; -1 when it has not finished.
    int GetRankingComplete(const std::string& playerId) const;

    int GetTimePlayOffline() const override { return Round().timePlayOffline; }
    int GetTimePlayOnline() const override { return Round().timePlayOnline; }
    std::vector<float> GetListWinRate() const override { return Round().listWinRate; }
    std::vector<float> GetListSpeedRateOffline() const override { return Round().listSpeedRateOffline; }
    std::vector<float> GetListSpeedRateOnline() const override { return Round().listSpeedRateOnline; }

protected:
    std::string_view FileName() const override { return FILE_DATA; }
    float FirstWinRoll() const override { return kFirstWinRoll; }
    // Only in an open season window whose switch is on.
    bool CanUpdate() const override;
    void Decide(int finished) override;

private:
    // The current round's numbers (the round index clamped to the rounds).
    const RaceRoundProperty& Round() const;
};
