#pragma once
// How a sprite looks: a sprite with a drawing (SpriteDrawings) takes the
// colour most of its drawing shows. Without one, a plain colour and a shape
// chosen from its name. A colour word in the name gives that colour ("btn_green" is
// green); any other name gives a colour of a fixed palette, always the same
// for the same name, so neighbouring pictures stay apart. Round things are
// drawn as discs: the app registers the words its round pictures' names
// hold at start-up. Main thread only.

#include <string_view>

#include <glm/vec4.hpp>

namespace engine {

enum class SpriteShape { RoundedRect = 0, Disc = 1 };

struct SpriteLook {
    glm::vec4 color{1.0f};
    SpriteShape shape = SpriteShape::RoundedRect;
    // Whether the colour came from a colour word of the name (or from its
    // drawing).
    bool namedColor = false;
    // Whether the sprite has a drawing: its colour is then the colour most
    // of the drawing shows.
    bool drawn = false;
};

SpriteLook LookOfSprite(std::string_view name);

// A word (any case) that makes a sprite whose name holds it round.
void AddRoundSpriteWord(std::string_view word);

} // namespace engine
