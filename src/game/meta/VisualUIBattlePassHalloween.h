#pragma once
// The pass screen's halloween skin.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "meta/VisualUIBattlePass.h"

class VisualUIBattlePassHalloween : public VisualUIBattlePass {
    COMPONENT(, VisualUIBattlePassHalloween)
public:
    // Played as the screen closes.
    std::shared_ptr<const engine::AudioClip> clipClose;

    void Hide() override;
};
