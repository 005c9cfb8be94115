/*
 * Orders the finishers by finish time and settles the race from the player's place among them.
 * Decide sorts the stored index list on each call, even while the race stays open, and GetRanking
 * reads the place straight from that order.
 */
#include "events/EventRaceManager.h"

#include <algorithm>

#include "core/SortCtrl.h"

int EventRaceManager::GetRanking() const {
    const int player = PlayerIndex();
    if (player < 0 || !DataEvent->listIdxUserComplete) return -1;
    const std::vector<std::int32_t>& finishers = *DataEvent->listIdxUserComplete;
    const auto found = std::find(finishers.begin(), finishers.end(), player);
    return found == finishers.end() ? -1 : static_cast<int>(found - finishers.begin());
}

void EventRaceManager::Decide(int finished) {
    const std::vector<DataUserEventRace>& entries = *DataEvent->userEvents;
    master::SortCtrl::Sort<std::int32_t>(*DataEvent->listIdxUserComplete, [&entries](const std::int32_t& a,
                                                                                      const std::int32_t& b) {
        const DataUserEventRace& first = entries[static_cast<std::size_t>(a)];
        const DataUserEventRace& second = entries[static_cast<std::size_t>(b)];
        // Equal finish times compare as neither first, which leaves their order to Sort.
        return (first.IsComplete() && second.IsComplete() && first.timeComplete < second.timeComplete) ||
               (first.IsComplete() && !second.IsComplete());
    });
    if (finished < 3) return;
    const std::vector<std::int32_t>& finishers = *DataEvent->listIdxUserComplete;
    const auto found = std::find(finishers.begin(), finishers.end(), DecidingIndex());
    const int place = found == finishers.end() ? -1 : static_cast<int>(found - finishers.begin());
    if (place >= 3) {
        SetState(kFinishNoPrize);
        return;
    }
    // A player who has not finished leaves the race open even after three others have: finishing
    // fourth later gives place 3 and no prize. A place without a prize group also sets no state.
    if (place < 0 || static_cast<std::size_t>(place) >= giftRank.size()) return;
    SetState(kFinishPrize);
}
