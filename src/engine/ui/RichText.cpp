/*
 * Splits marked-up text into runs of uniform style and can also return the text without its tags.
 * Parse walks the characters once; at each '<' it asks ReadTag for a tag, updates the current
 * style and starts a new run. Whatever is not a valid tag stays in the text as ordinary
 * characters, so malformed markup is displayed and never reported as an error. Each kind of tag
 * keeps its own nesting state, so different kinds may overlap without being closed in order.
 */
#include "engine/ui/RichText.h"


namespace engine {

namespace {

int HexValue(char32_t c) {
    if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
    if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
    if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
    // Marks a character that is no hex digit, which makes ParseColor reject the whole value.
    return -1;
}

struct NamedColor {
    std::u32string_view name;
    glm::vec4 color;
};

// Compared exactly, so names match in lower case only.
constexpr NamedColor kNamedColors[] = {
    {U"red", {1, 0, 0, 1}},       {U"green", {0, 0.5f, 0, 1}},  {U"blue", {0, 0, 1, 1}},
    {U"white", {1, 1, 1, 1}},     {U"black", {0, 0, 0, 1}},     {U"yellow", {1, 1, 0, 1}},
    {U"cyan", {0, 1, 1, 1}},      {U"magenta", {1, 0, 1, 1}},   {U"grey", {0.5f, 0.5f, 0.5f, 1}},
    {U"gray", {0.5f, 0.5f, 0.5f, 1}}, {U"orange", {1, 0.647f, 0, 1}},
};

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
    TagKind kind;
    bool closing = false;
    glm::vec4 color{1.0f};
    float size = 0.0f;
    std::size_t length = 0;     // characters the tag occupies, brackets included
};

// Takes plain digits only: "24" becomes 2 and then 24, while an empty value, a sign or a decimal
// point is rejected.
std::optional<float> ParseSize(std::u32string_view v) {
    if (v.empty()) return std::nullopt;
    float value = 0.0f;
    for (char32_t c : v) {
        if (c < U'0' || c > U'9') return std::nullopt;
        value = value * 10.0f + static_cast<float>(c - U'0');
    }
    return value;
}

// Expects a '<' at `at` and takes everything up to the next '>' as the tag's body. In "a < b <i>"
// the first try reads " b <i", matches nothing and fails, and the real tag is found when Parse
// reaches its own '<'.
std::optional<Tag> ReadTag(std::u32string_view text, std::size_t at) {
    const std::size_t end = text.find(U'>', at);
    if (end == std::u32string_view::npos) return std::nullopt;
    std::u32string_view body = text.substr(at + 1, end - at - 1);
    Tag tag{TagKind::Bold};
    // Parse skips this many characters; "<b>" counts 3.
    tag.length = end - at + 1;
    if (!body.empty() && body.front() == U'/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == U"color") tag.kind = TagKind::Color;
        else if (body == U"b") tag.kind = TagKind::Bold;
        else if (body == U"i") tag.kind = TagKind::Italic;
        else if (body == U"size") tag.kind = TagKind::Size;
        else return std::nullopt;
        return tag;
    }
    if (body == U"b") return tag;
    if (body == U"i") {
        tag.kind = TagKind::Italic;
        return tag;
    }
    if (body.starts_with(U"color=")) {
        auto c = RichText::ParseColor(body.substr(6));
        if (!c) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *c;
        return tag;
    }
    if (body.starts_with(U"size=")) {
        auto s = ParseSize(body.substr(5));
        if (!s) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.size = *s;
        return tag;
    }
    return std::nullopt;
}

} // namespace

namespace RichText {

std::optional<glm::vec4> ParseColor(std::u32string_view v) {
    // Strips one pair of matching quotes; the size test keeps a lone quote from being taken as
    // both ends.
    if (!v.empty() && (v.front() == U'"' || v.front() == U'\'') && v.size() >= 2 && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v.front() == U'#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8) return std::nullopt;
        // Alpha starts at 1 for the six-digit form. "#FF8000" gives 255/255, 128/255 and 0, or
        // about (1, 0.5, 0, 1).
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < v.size(); i += 2) {
            const int hi = HexValue(v[i]), lo = HexValue(v[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return glm::vec4(channels[0], channels[1], channels[2], channels[3]);
    }
    for (const NamedColor& n : kNamedColors)
        if (n.name == v) return n.color;
    return std::nullopt;
}

std::vector<RichTextRun> Parse(std::u32string_view text, const glm::vec4& baseColor) {
    std::vector<RichTextRun> runs;
    // The base colour stays at the bottom and is never popped, so back() always has an element.
    std::vector<glm::vec4> colors{baseColor};
    std::vector<float> sizes;
    // Counters rather than flags, so in "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0, italic = 0;
    RichTextRun current;
    auto style = [&] {
        RichTextRun r;
        r.color = colors.back();
        r.bold = bold > 0;
        r.italic = italic > 0;
        // Outside any size tag the run keeps its default size.
        if (!sizes.empty()) r.size = sizes.back();
        return r;
    };
    current = style();
    // Called after the tag has changed the state: `current` still carries the old style and is
    // stored with it, then restarts in the new one. Adjacent tags such as "<b><i>" leave no empty
    // run between them.
    auto flush = [&] {
        if (!current.text.empty()) runs.push_back(current);
        current = style();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == U'<') {
            if (auto tag = ReadTag(text, i)) {
                // Turns false for a closing tag with nothing open; it then falls through and shows
                // up as text.
                bool applied = true;
                switch (tag->kind) {
                case TagKind::Color:
                    if (!tag->closing) colors.push_back(tag->color);
                    else if (colors.size() > 1) colors.pop_back();
                    else applied = false;
                    break;
                case TagKind::Bold:
                    if (!tag->closing) ++bold;
                    else if (bold > 0) --bold;
                    else applied = false;
                    break;
                case TagKind::Italic:
                    if (!tag->closing) ++italic;
                    else if (italic > 0) --italic;
                    else applied = false;
                    break;
                case TagKind::Size:
                    if (!tag->closing) sizes.push_back(tag->size);
                    else if (!sizes.empty()) sizes.pop_back();
                    else applied = false;
                    break;
                }
                if (applied) {
                    flush();
                    i += tag->length;
                    continue;
                }
            }
        }
        // Adds just this one character, so the rest of a rejected tag is read again as normal
        // input.
        current.text.push_back(text[i]);
        ++i;
    }
    if (!current.text.empty()) runs.push_back(current);
    return runs;
}

// Goes through Parse so that exactly the tags it would consume disappear; the colour passed has no
// effect on the text.
std::u32string Strip(std::u32string_view text) {
    std::u32string out;
    for (const RichTextRun& r : Parse(text, glm::vec4(1.0f))) out += r.text;
    return out;
}

} // namespace RichText

} // namespace engine
