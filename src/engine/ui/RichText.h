#pragma once
// The markup a UI text may carry: <color=#RRGGBB> or <color=#RRGGBBAA> or
// <color=name>, <b>, <i>, <size=N>, each closed by its </tag>. Parsing gives
// the runs to draw and the visible characters; a tag that is not well formed
// (or a closing tag with no open one) is shown as written.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

struct RichTextRun {
    std::u32string text;
    glm::vec4 color{1.0f};
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
};

namespace RichText {

std::vector<RichTextRun> Parse(std::u32string_view text, const glm::vec4& baseColor);
// The text without its markup.
std::u32string Strip(std::u32string_view text);
// A colour written as "#RRGGBB", "#RRGGBBAA" or a name (red, green, blue,
// white, black, yellow, cyan, magenta, grey/gray, orange).
std::optional<glm::vec4> ParseColor(std::u32string_view value);

} // namespace RichText

} // namespace engine
