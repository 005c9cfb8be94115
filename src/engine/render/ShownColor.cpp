/*
 * Looks the colour up from the most specific source to the most general, and the block wins as a
 * whole: its "_Color" beats even a material's "_BaseColor".
 */
#include "engine/render/ShownColor.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace engine {

glm::vec4 ShownColor(const MeshRenderer& renderer) {
    // The ids are looked up once, on the first call.
    static const int baseColor = Shader::PropertyToID(kBaseColorProperty);
    static const int color = Shader::PropertyToID(kColorProperty);
    const MaterialPropertyBlock& block = renderer.propertyBlock();
    if (block.HasColor(baseColor)) return block.GetColor(baseColor);
    if (block.HasColor(color)) return block.GetColor(color);
    if (const Material* material = renderer.material()) {
        if (material->HasColor(baseColor)) return material->GetColor(baseColor);
        if (material->HasColor(color)) return material->GetColor(color);
    }
    return glm::vec4(1.0f);
}

} // namespace engine
