#pragma once
// The sprite atlases loaded so far. Registering an atlas gives the sprites
// packed in it their picture and tells every listener of atlasRegistered,
// so that what shows such a sprite can draw itself again.
//
// Main thread only.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/event/Event.h"

namespace engine {

class SpriteAtlasManager {
public:
    SpriteAtlasManager() = delete;

    // Raised once per registered atlas, after it is registered.
    static inline Event<const SpriteAtlas&> atlasRegistered;

    // Registers an atlas (a second one of the same name replaces the first)
    // and raises atlasRegistered.
    static void Register(std::shared_ptr<const SpriteAtlas> atlas);
    // Whether the sprite has its picture: a sprite of the art table or of a
    // run-time texture always has one; a packed sprite once an atlas that
    // can bind to it is registered. An empty sprite has none.
    static bool HasTexture(const Sprite& sprite);
    // Forgets every registered atlas (the listeners stay): a fresh start.
    static void Clear();

private:
    static std::vector<std::shared_ptr<const SpriteAtlas>>& Atlases();
};

} // namespace engine
