#pragma once
// The drawings of the game's sprites: by sprite name, the SVG file that draws
// it, its size in canvas units, the border that keeps its size when the
// sprite stretches (nine-slicing; zero for a picture drawn whole) and the
// colour of its main area. The game fills the table from its data at
// start-up; the software renderer rasterises a drawing once at the screen's
// scale and packs it into its atlas. A sprite without a drawing is drawn as a
// plain shape (SpritePalette). Main thread only.

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct SpriteDrawing {
    // Path of the SVG file.
    std::string file;
    // Canvas units at which the drawing is made.
    glm::vec2 size{0.0f};
    // Left, bottom, right, top, in canvas units; all zero for a picture
    // drawn whole (kept in its proportions inside the box it is given).
    glm::vec4 border{0.0f};
    // The colour most of it shows, in 0..1 RGBA.
    glm::vec4 color{1.0f};

    bool sliced() const { return border.x > 0.0f || border.y > 0.0f || border.z > 0.0f || border.w > 0.0f; }
};

// Adds or replaces the drawing of a sprite name.
void AddSpriteDrawing(std::string name, SpriteDrawing drawing);
// The drawing of a sprite name; null when it has none.
const SpriteDrawing* FindSpriteDrawing(std::string_view name);
// Forgets every drawing.
void ClearSpriteDrawings();
// Changes every time the table changes, so what was made from it can tell.
int SpriteDrawingsVersion();

// Reads the rows of the key "drawing" of the JSON document at path: each
// {"sprite": name, "svg": file, "size": [w, h], "border": [l, b, r, t],
// "color": "#rrggbb"}, the file relative to `folder`. A bad row is skipped
// with one log line; a missing or unreadable document reads nothing (one
// log line). Returns the rows added.
int LoadSpriteDrawings(const std::string& path, const std::string& folder);

} // namespace engine
