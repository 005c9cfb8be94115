/*
 * Supplies the current round's numbers to the shared race code and settles each round. The round
 * index is kept in the player preferences and read anew on each use, so changing it switches the
 * level count, times, rates and prize groups at once. Decide orders the finishers and sets the
 * state, while the two ranking methods compute places from the entries and do not depend on that
 * order.
 */
#include "events/EventRaceManager2.h"

#include <algorithm>

#include "core/SortCtrl.h"
#include "engine/core/Find.h"
#include "engine/prefs/PlayerPrefs.h"
#include "events/SpecialEventManager.h"

int EventRaceManager2::CURRENT_ROUND() { return engine::PlayerPrefs::GetInt(kKeyCurrentRound, 0); }

void EventRaceManager2::CURRENT_ROUND(int value) {
    engine::PlayerPrefs::SetInt(kKeyCurrentRound, std::clamp(value, 0, kLastRound));
}

// The stored index is clamped again here because the list may hold fewer rounds than the setter
// allows: with two entries, round 2 uses entry 1. An empty list falls back to a default-built
// round.
const RaceRoundProperty& EventRaceManager2::Round() const {
    static const RaceRoundProperty kBuiltIn;
    if (raceRoundProperties.empty()) return kBuiltIn;
    const int last = static_cast<int>(raceRoundProperties.size()) - 1;
    return raceRoundProperties[static_cast<std::size_t>(std::clamp(CURRENT_ROUND(), 0, last))];
}

int EventRaceManager2::GetNumOfLevelRace() const {
    switch (CURRENT_ROUND()) {
    case 0: return 5;
    case 1: return 7;
    default: return 9;
    }
}

std::vector<DB_GroupDataResource> EventRaceManager2::GetGiftRanking(int round) const {
    switch (round) {
    case 0: return giftRank1;
    case 1: return giftRank2;
    default: return giftRank3;
    }
}

bool EventRaceManager2::CanUpdate() const {
    const Vornic::SpecialEventManager* season = engine::FindObjectOfType<Vornic::SpecialEventManager>();
    // Switch and window must belong to the same season: the Halloween switch during the Noel
    // window does not count. Without a season manager the race stands still.
    return season && ((season->IsHalloweenActive() && season->IsHalloweenTime()) ||
                      (season->IsNoelActive() && season->IsNoelTime()));
}

int EventRaceManager2::GetRanking() const {
    const int player = PlayerIndex();
    if (player < 0 || !DataEvent->listIdxUserComplete || !DataEvent->userEvents) return -1;
    const std::vector<std::int32_t>& finishers = *DataEvent->listIdxUserComplete;
    if (std::find(finishers.begin(), finishers.end(), player) == finishers.end()) return -1;
    const std::vector<DataUserEventRace>& entries = *DataEvent->userEvents;
    const DataUserEventRace& own = entries[static_cast<std::size_t>(player)];
    int ahead = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (static_cast<int>(i) == player) continue;
        const DataUserEventRace& other = entries[i];
        // A full tie does not count as ahead, so the player keeps the better place. With the
        // player at 15, one racer at 16 and another at 15 that advanced earlier, the result is 2.
        if (other.Level() > own.Level() || (other.Level() == own.Level() && other.timeUpdateLevel < own.timeUpdateLevel))
            ++ahead;
    }
    return ahead;
}

int EventRaceManager2::GetRankingComplete(const std::string& playerId) const {
    if (!DataEvent->userEvents) return -1;
    const std::vector<DataUserEventRace>& entries = *DataEvent->userEvents;
    const auto racer = std::find_if(entries.begin(), entries.end(), [&playerId](const DataUserEventRace& e) {
        return e.dataUser && e.dataUser->player_uuid == playerId;
    });
    // Covers both an unknown id and a racer still under way.
    if (racer == entries.end() || racer->timeComplete <= 0) return -1;
    int ahead = 0;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it == racer || it->timeComplete <= 0) continue;
        // Racers with the same counter and the same finish time do not count each other, so both
        // get the same place.
        if (it->Level() > racer->Level() || (it->Level() == racer->Level() && it->timeComplete < racer->timeComplete))
            ++ahead;
    }
    return ahead;
}

void EventRaceManager2::Decide(int finished) {
    const std::vector<DataUserEventRace>& entries = *DataEvent->userEvents;
    const std::int32_t player = PlayerIndex();
    master::SortCtrl::Sort<std::int32_t>(*DataEvent->listIdxUserComplete, [&entries, player](const std::int32_t& a,
                                                                                              const std::int32_t& b) {
        const DataUserEventRace& first = entries[static_cast<std::size_t>(a)];
        const DataUserEventRace& second = entries[static_cast<std::size_t>(b)];
        if (first.IsComplete() != second.IsComplete()) return first.IsComplete();
        if (!first.IsComplete()) return false;
        // Ties are common, since everyone who finishes in one update gets the same time. The
        // player then goes first, and testing b as well keeps an index from ranking before itself.
        if (first.timeComplete == second.timeComplete) return a == player && b != player;
        return first.timeComplete < second.timeComplete;
    });
    const std::vector<std::int32_t>& finishers = *DataEvent->listIdxUserComplete;
    const auto found = std::find(finishers.begin(), finishers.end(), DecidingIndex());
    const int place = found == finishers.end() ? -1 : static_cast<int>(found - finishers.begin());
    // The round stays open while the player is under way and at most two others are done. A third
    // finisher ends it without a prize; the player's own finish ends it at once, for instance with
    // a prize at place 1 behind one racer.
    if (finished <= 2 && place < 0) return;
    SetState(place >= 0 && place <= 2 ? kFinishPrize : kFinishNoPrize);
}
