#pragma once
// What the main menu's feature buttons share: the notifier channels a button
// listens to (attached together, detached together), its tap, and the
// countdown that turns into the "finished" text when its time is up.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/Observer.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}

class MenuButtonChannels {
public:
    // Listens to the channel (made with defaultValue when new); the listener
    // hears the channel's current value at once.
    void Attach(master::ObserverName name, master::ObserverValue defaultValue, std::function<void()> onValue) {
        const engine::EventToken token = master::Observer::GetObservable(name, std::move(defaultValue))
                                             .Subscribe([onValue = std::move(onValue)](const master::ObserverValue&) {
                                                 if (onValue) onValue();
                                             });
        tokens_.emplace_back(name, token);
    }
    void DetachAll() {
        for (const auto& [name, token] : tokens_) master::Observer::GetObservable(name).Unsubscribe(token);
        tokens_.clear();
    }

private:
    std::vector<std::pair<master::ObserverName, engine::EventToken>> tokens_;
};

// Runs onTap of the component on every tap of the button, while the
// component lives.
template <typename T>
void HookMenuButton(engine::Button* button, T* owner, void (T::*onTap)()) {
    if (!button) return;
    engine::Ref<T> self(owner);
    button->onClick.AddListener([self, onTap] {
        if (T* alive = self.get()) (alive->*onTap)();
    });
}

// The time left from startTime for spanMs (Unix ms); once none is left the
// text reads the localized "_finish".
void CountDownToFinish(engine::Text* text, std::int64_t startTime, std::int64_t spanMs);
