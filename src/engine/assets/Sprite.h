#pragma once
// A picture as the game refers to it: the sprite's name in the art table and,
// when known, its size in pixels. The game carries no art of its own, so the
// renderer turns the name into a colour or a simple icon. A sprite with an
// empty name is "no sprite". A sprite cut from a picture loaded at run time
// (a downloaded avatar or icon) also holds that texture, the part of it it
// shows and its pivot. A sprite packed in a sprite atlas names it: it has its
// picture once that atlas is registered (SpriteAtlasManager).

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <glm/vec4.hpp>

namespace engine {

struct SpriteSize {
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const SpriteSize&, const SpriteSize&) = default;
};

class Texture2D;

// A part of a texture in pixels, from its lower-left corner.
struct SpriteRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const SpriteRect&, const SpriteRect&) = default;
};

// A point of a sprite as a fraction of its size; (0, 0) is the lower-left corner.
struct SpritePivot {
    float x = 0.5f;
    float y = 0.5f;
    friend bool operator==(const SpritePivot&, const SpritePivot&) = default;
};

struct Sprite {
    std::string name;
    std::optional<SpriteSize> size;
    // Only for a sprite of a run-time texture.
    std::shared_ptr<const Texture2D> texture;
    SpriteRect rect;
    SpritePivot pivot;
    // Nine-slice data of a cut sprite. Each box or inset is (left, bottom,
    // right, top): border in pixels of the sprite rect that keep their size
    // when the sprite stretches; padding the transparent margins the packer
    // trimmed away, in pixels; the UV boxes of the whole sprite and of its
    // middle cell in its texture.
    glm::vec4 border{0.0f};
    glm::vec4 padding{0.0f};
    glm::vec4 outerUV{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 innerUV{0.0f, 0.0f, 1.0f, 1.0f};
    // Sprite pixels per canvas unit at a reference scale of 100.
    float pixelsPerUnit = 100.0f;
    // The sprite atlas it is packed in; empty for a sprite of the art table.
    std::string atlas;

    Sprite() = default;
    explicit Sprite(std::string spriteName, std::optional<SpriteSize> pixelSize = std::nullopt)
        : name(std::move(spriteName)), size(pixelSize) {}

    bool IsEmpty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

} // namespace engine
