#include "engine/render/SpritePalette.h"

#include "engine/render/SpriteDrawings.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

struct NamedColor {
    std::string_view word;
    glm::vec4 color;
};

// Checked in order, so "lightblue" is not taken for plain "blue" and
// "orange" is found before "red" in "orange_red".
constexpr std::array<NamedColor, 14> kNamedColors{{
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.08f, 0.08f, 0.1f, 1.0f}},
    {"grey", {0.55f, 0.55f, 0.58f, 1.0f}},
    {"gray", {0.55f, 0.55f, 0.58f, 1.0f}},
    {"orange", {0.98f, 0.6f, 0.16f, 1.0f}},
    {"yellow", {0.98f, 0.85f, 0.2f, 1.0f}},
    {"gold", {0.95f, 0.76f, 0.2f, 1.0f}},
    {"pink", {0.96f, 0.5f, 0.72f, 1.0f}},
    {"purple", {0.6f, 0.36f, 0.85f, 1.0f}},
    {"violet", {0.6f, 0.36f, 0.85f, 1.0f}},
    {"red", {0.9f, 0.22f, 0.2f, 1.0f}},
    {"green", {0.3f, 0.78f, 0.36f, 1.0f}},
    {"cyan", {0.3f, 0.82f, 0.9f, 1.0f}},
    {"blue", {0.25f, 0.5f, 0.92f, 1.0f}},
}};

// Colours for names without a colour word: deep enough for the game's
// white texts to read on them, different enough to tell panels, buttons and
// icons apart.
constexpr std::array<glm::vec4, 8> kPalette{{
    {0.62f, 0.46f, 0.3f, 1.0f},
    {0.27f, 0.46f, 0.7f, 1.0f},
    {0.26f, 0.56f, 0.4f, 1.0f},
    {0.74f, 0.42f, 0.26f, 1.0f},
    {0.5f, 0.36f, 0.66f, 1.0f},
    {0.7f, 0.32f, 0.44f, 1.0f},
    {0.2f, 0.52f, 0.58f, 1.0f},
    {0.52f, 0.5f, 0.24f, 1.0f},
}};

// Lower case.
std::vector<std::string>& RoundWords() {
    static std::vector<std::string> words;
    return words;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Looks names up by view, without making a string.
struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

// Looks already worked out, by name: the passes ask for the same names
// every frame. Starts over when it holds kMaxRememberedLooks.
constexpr std::size_t kMaxRememberedLooks = 4096;
std::unordered_map<std::string, SpriteLook, NameHash, std::equal_to<>>& Looks() {
    static std::unordered_map<std::string, SpriteLook, NameHash, std::equal_to<>> looks;
    return looks;
}

// FNV-1a: a fixed hash, so a name keeps its colour from run to run.
std::uint32_t HashName(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

} // namespace

SpriteLook LookOfSprite(std::string_view name) {
    auto& looks = Looks();
    static int drawingsVersion = SpriteDrawingsVersion();
    if (drawingsVersion != SpriteDrawingsVersion()) {
        looks.clear();
        drawingsVersion = SpriteDrawingsVersion();
    }
    if (auto found = looks.find(name); found != looks.end()) return found->second;
    const std::string lower = Lower(name);
    SpriteLook look;
    look.color = kPalette[HashName(lower) % kPalette.size()];
    for (const NamedColor& named : kNamedColors) {
        if (lower.find(named.word) != std::string::npos) {
            look.color = named.color;
            look.namedColor = true;
            break;
        }
    }
    for (const std::string& word : RoundWords())
        if (lower.find(word) != std::string::npos) look.shape = SpriteShape::Disc;
    if (const SpriteDrawing* drawing = FindSpriteDrawing(name)) {
        look.color = drawing->color;
        look.namedColor = true;
        look.drawn = true;
    }
    if (looks.size() >= kMaxRememberedLooks) looks.clear();
    looks.emplace(std::string(name), look);
    return look;
}

void AddRoundSpriteWord(std::string_view word) {
    if (word.empty()) return;
    std::string lower = Lower(word);
    auto& words = RoundWords();
    for (const std::string& known : words)
        if (known == lower) return;
    words.push_back(std::move(lower));
    Looks().clear();
}

} // namespace engine
