/*
 * Keeps all registered atlases in one shared list that Register fills, HasTexture searches and
 * Clear empties.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include <algorithm>
#include <utility>

namespace engine {

std::vector<std::shared_ptr<const SpriteAtlas>>& SpriteAtlasManager::Atlases() {
    static std::vector<std::shared_ptr<const SpriteAtlas>> atlases;
    return atlases;
}

void SpriteAtlasManager::Register(std::shared_ptr<const SpriteAtlas> atlas) {
    if (!atlas) return;
    auto& atlases = Atlases();
    // The held atlas of this name goes before the new one is added, so names stay unique. The
    // event comes last, so a listener that calls HasTexture already finds the new atlas.
    std::erase_if(atlases, [&atlas](const auto& held) { return held->name() == atlas->name(); });
    atlases.push_back(atlas);
    atlasRegistered.Raise(*atlas);
}

bool SpriteAtlasManager::HasTexture(const Sprite& sprite) {
    if (sprite.IsEmpty()) return false;
    if (sprite.atlas.empty() || sprite.texture) return true;
    const auto& atlases = Atlases();
    return std::any_of(atlases.begin(), atlases.end(),
                       [&sprite](const auto& atlas) { return atlas->CanBindTo(sprite); });
}

void SpriteAtlasManager::Clear() { Atlases().clear(); }

} // namespace engine
