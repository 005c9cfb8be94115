#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "board/controllers/ILevelControllerComponent.h"
#include "board/controllers/ILevelScreens.h"
#include "board/ropes/AbsRope.h"
#include "core/Observer.h"
#include "flow/GameManager.h"

// The lookups both level controllers make: the feature managers under the
// game manager, the level screens and the controller's own parts.
namespace Vornic::controllers {

inline constexpr glm::quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// The feature manager of that type on the game manager's object or its
// children, or null.
template <typename T>
T* Manager() {
    GameManager* game = GameManager::Instance();
    return game ? game->gameObject()->GetComponentInChildren<T>(true) : nullptr;
}

inline ILevelScreens& Screens() { return ILevelScreens::Current(); }

// What a level controller follows from its first level load until it is
// deactivated: each completed pull (its win check), the end of a booster (a
// value other than -1; the channel's value at subscription is not an end),
// and the game's pause and resume.
struct LoadEvents {
    bool registered = false;
    engine::EventToken pullComplete = engine::kNoEventToken;
    engine::EventToken finishBooster = engine::kNoEventToken;
    engine::EventToken pause = engine::kNoEventToken;
    engine::EventToken resume = engine::kNoEventToken;

    void Register(std::function<void(AbsRope*)> onPulled, std::function<void()> onBoosterEnd,
                  std::function<void()> onPause, std::function<void()> onResume) {
        if (registered) return;
        registered = true;
        pullComplete = AbsRope::OnRopePullComplete.Subscribe(std::move(onPulled));
        auto subscribing = std::make_shared<bool>(true);
        finishBooster = master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1)
                            .Subscribe([subscribing, end = std::move(onBoosterEnd)](const master::ObserverValue& value) {
                                if (!*subscribing && value.AsInt(-1) != -1) end();
                            });
        *subscribing = false;
        pause = GameManager::OnPause.Subscribe(std::move(onPause));
        resume = GameManager::OnResume.Subscribe(std::move(onResume));
    }
    void Remove() {
        if (!registered) return;
        registered = false;
        AbsRope::OnRopePullComplete.Unsubscribe(pullComplete);
        master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1).Unsubscribe(finishBooster);
        GameManager::OnPause.Unsubscribe(pause);
        GameManager::OnResume.Unsubscribe(resume);
        pullComplete = finishBooster = pause = resume = engine::kNoEventToken;
    }
};

inline ILevelControllerComponent* AsPart(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<ILevelControllerComponent*>(ref.get());
}

} // namespace Vornic::controllers
