#include "events/EventGoldenManager.h"

void EventGoldenManager::AddQueue(std::int32_t amount) {
    if (!IsEventActive()) return;
    goldItemQueue += amount * MultiPoint();
}
