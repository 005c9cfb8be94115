/*
 * Tints a rope's renderer through a property block shared by the ropes, and stores the key a rope
 * carries.
 */
#include "board/ropes/AbsRope.h"

#include <memory>

#include "board/building/LevelGenerate.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "mechanics/board_mechanics/KeyObject.h"

namespace Vornic {

void AbsRope::SetColor(engine::MeshRenderer* renderer, const glm::vec4& color) {
    // Every rope tints its renderer through the builder's one shared block.
    if (!LevelGenerate::MaterialBlock) LevelGenerate::MaterialBlock = std::make_unique<engine::MaterialPropertyBlock>();
    engine::MaterialPropertyBlock& block = *LevelGenerate::MaterialBlock;
    // Drops what the previous use left in the shared block, which would otherwise reach this
    // renderer too.
    block.Clear();
    block.SetColor(LevelGenerate::colorID, color);
    if (renderer) renderer->SetPropertyBlock(block);
    // The colour is recorded even when there is no renderer.
    shownColor_ = color;
    RopeColor(color);
}

void AbsRope::SetKeyItem(KeyObject* key) { keyItem_ = key; }

} // namespace Vornic
