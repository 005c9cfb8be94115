#pragma once
// The pass screen's noel skin.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "meta/VisualUIBattlePass.h"

class VisualUIBattlePassNoel : public VisualUIBattlePass {
    COMPONENT(, VisualUIBattlePassNoel)
public:
    // Played as the screen closes.
    std::shared_ptr<const engine::AudioClip> clipClose;

    void Hide() override;
};
