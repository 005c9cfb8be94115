/*
 * Enables the assigned panel component on awake, and does nothing without one.
 */
#include "ui/EnableArenaInPlatform.h"

namespace EventGame::MagicCauldron {

void EnableArenaInPlatform::Awake() {
    if (engine::Component* panel = safeAranaPanel.get()) panel->set_enabled(true);
}

} // namespace EventGame::MagicCauldron
