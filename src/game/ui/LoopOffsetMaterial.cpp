/*
 * Start zeroes the material's texture offset, and each Update adds speed to the offset the
 * material holds.
 */
#include "ui/LoopOffsetMaterial.h"

namespace Vornic {

void LoopOffsetMaterial::Start() {
    if (material) material->SetTextureOffset(kMainTexture, glm::vec2(0.0f));
}

void LoopOffsetMaterial::Update() {
    if (!material) return;
    material->SetTextureOffset(kMainTexture, material->GetTextureOffset(kMainTexture) + speed);
}

} // namespace Vornic
