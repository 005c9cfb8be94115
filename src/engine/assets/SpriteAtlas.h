#pragma once
// A sprite atlas: one texture that holds many sprites, known by its name and
// the names of the sprites packed in it. A sprite packed in an atlas (its
// `atlas` names one) has no picture until that atlas is registered with
// SpriteAtlasManager, which may happen late: when its bundle arrives.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    SpriteAtlas(std::string atlasName, std::vector<std::string> spriteNames)
        : name_(std::move(atlasName)), packables_(std::move(spriteNames)) {}

    const std::string& name() const { return name_; }
    const std::vector<std::string>& packables() const { return packables_; }
    int spriteCount() const { return static_cast<int>(packables_.size()); }

    // Whether the sprite is one of this atlas's: packed in an atlas of this
    // name under a name the atlas holds.
    bool CanBindTo(const Sprite& sprite) const {
        return !sprite.IsEmpty() && sprite.atlas == name_ &&
               std::find(packables_.begin(), packables_.end(), sprite.name) != packables_.end();
    }

private:
    std::string name_;
    std::vector<std::string> packables_;
};

} // namespace engine
