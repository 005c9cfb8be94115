#pragma once

#include <glm/gtc/quaternion.hpp>

#include "board/controllers/ILevelControllerComponent.h"
#include "board/controllers/ILevelScreens.h"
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

inline ILevelControllerComponent* AsPart(const engine::Ref<engine::Component>& ref) {
    return dynamic_cast<ILevelControllerComponent*>(ref.get());
}

} // namespace Vornic::controllers
