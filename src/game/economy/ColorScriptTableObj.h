#pragma once
// The rope colour palette (editor data): the colour of a rope, a buddy strand
// or a coloured hole by its colour id from the level file. An id at or beyond
// the table's length wraps around.
//
// Colours are RGBA, four floats from 0 to 1.

#include <vector>

#include <glm/vec4.hpp>

class ColorScriptTableObj {
public:
    // Drawn when the palette is empty, so a missing table shows plainly.
    static constexpr glm::vec4 kFallbackColor{1.f, 1.f, 1.f, 1.f};

    std::vector<glm::vec4> listColors;

    // listColors[index modulo length]. A negative id wraps from the end; an
    // empty palette logs one error line and gives kFallbackColor.
    glm::vec4 GetColor(int index) const;
};
