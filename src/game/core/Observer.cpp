/*
 * Keeps one reactive value per channel name in a single shared map, which Notify writes and
 * GetObservable exposes for reading. Whichever call comes first creates the channel.
 */
#include "core/Observer.h"

#include <utility>

namespace master {

std::map<ObserverName, std::unique_ptr<Observer::ReactiveProperty>>& Observer::dicObservable() {
    static std::map<ObserverName, std::unique_ptr<ReactiveProperty>> channels;
    return channels;
}

void Observer::ClearChannels() { dicObservable().clear(); }

void Observer::Notify(ObserverName notiName, ObserverValue value, bool isForce) {
    auto& channels = dicObservable();
    auto found = channels.find(notiName);
    if (found == channels.end()) {
        // A channel made here has no subscribers yet, so isForce makes no difference; later
        // subscribers find the stored value.
        channels.emplace(notiName, std::make_unique<ReactiveProperty>(std::move(value)));
        return;
    }
    if (isForce)
        found->second->SetAndForceNotify(std::move(value));
    else
        found->second->Set(std::move(value));
}

Observer::Observable Observer::GetObservable(ObserverName notiName, ObserverValue defaultValue) {
    // The view points at the channel's own heap object, so adding other channels leaves it valid,
    // but ClearChannels ends it.
    return Observable(&getReactiveProperty(notiName, std::move(defaultValue)));
}

Observer::ReactiveProperty& Observer::getReactiveProperty(ObserverName notiName, ObserverValue defaultValue) {
    auto& channels = dicObservable();
    auto found = channels.find(notiName);
    if (found == channels.end())
        found = channels.emplace(notiName, std::make_unique<ReactiveProperty>(std::move(defaultValue))).first;
    return *found->second;
}

} // namespace master
