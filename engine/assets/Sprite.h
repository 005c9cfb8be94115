#pragma once
// A picture as the game refers to it: the sprite's name in the art table and,
// when known, its size in pixels. The game carries no art of its own, so the
// renderer turns the name into a colour or a simple icon. A sprite with an
// empty name is "no sprite".

#include <optional>
#include <string>
#include <utility>

namespace engine {

struct SpriteSize {
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const SpriteSize&, const SpriteSize&) = default;
};

struct Sprite {
    std::string name;
    std::optional<SpriteSize> size;

    Sprite() = default;
    explicit Sprite(std::string spriteName, std::optional<SpriteSize> pixelSize = std::nullopt)
        : name(std::move(spriteName)), size(pixelSize) {}

    bool IsEmpty() const { return name.empty(); }
    explicit operator bool() const { return !name.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;
};

} // namespace engine
