/*
 * Adds no behaviour of its own: Initialize passes popup on to the base screen unchanged.
 */
#pragma once
// The pass screen's default skin.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "meta/VisualUIBattlePass.h"

class VisualUIBattlePassDefault : public VisualUIBattlePass {
    COMPONENT(, VisualUIBattlePassDefault)
public:
    void Initialize(UIBattlePass* popup) override { VisualUIBattlePass::Initialize(popup); }
};
