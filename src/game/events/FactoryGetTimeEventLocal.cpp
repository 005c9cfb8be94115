/*
 * Fills the factory's map with one instance of each provider, filed under the position that the
 * provider itself reports.
 */
#include "events/FactoryGetTimeEventLocal.h"

#include <memory>

#include "events/GetTimeBalloonRise.h"
#include "events/GetTimeBlockRace.h"

namespace {

template <typename T>
void File(std::map<EEventPosition, std::unique_ptr<IGetTimeEventLocal>>& dic) {
    auto provider = std::make_unique<T>();
    // Read before the move, which leaves provider null. A second provider for the same position
    // would not replace the first.
    const EEventPosition key = provider->GetEventPosition();
    dic.emplace(key, std::move(provider));
}

} // namespace

FactoryGetTimeEventLocal::FactoryGetTimeEventLocal() {
    File<GetTimeBlockRace>(dic);
    File<GetTimeBalloonRise>(dic);
}
