/*
 * Raises the pause and resume events and fills the registry that GetManagerComponent searches.
 */
#include "flow/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void GameManager::Pause() { OnPause.Raise(); }

void GameManager::Resume() { OnResume.Raise(); }

void GameManager::getAllManagerComposition() {
    // Not cleared again here, so a component added after the walk is not filed.
    isGetAllCompositionManager = true;
    for (engine::Component* component : gameObject()->GetComponentsInChildren<engine::Component>(true)) {
        if (component == this || dynamic_cast<engine::Transform*>(component)) continue;
        dicManager.try_emplace(std::string(component->TypeName()), component);
    }
}
