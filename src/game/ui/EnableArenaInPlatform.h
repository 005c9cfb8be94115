#pragma once
// Turns on the arena's safe-area fitting when the arena is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace EventGame::MagicCauldron {

class EnableArenaInPlatform : public engine::Component {
    COMPONENT(EventGame::MagicCauldron, EnableArenaInPlatform)
public:
    // The arena panel's safe-area fitter.
    engine::Ref<engine::Component> safeAranaPanel;

protected:
    void Awake() override;
};

} // namespace EventGame::MagicCauldron
