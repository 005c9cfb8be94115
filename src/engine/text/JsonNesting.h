#pragma once
// How deep the arrays and objects of a JSON text nest, found by a scan of
// the text without building its values. The JSON library parses any depth,
// but copies, compares and writes values by recursion, so a text from
// outside (a server's document, a save file, a download) nested tens of
// thousands deep would overflow the stack once the game handles it. Such a
// text is refused before it is parsed (JsonParse.h).

#include <string_view>

namespace engine {

// Deepest nesting of arrays and objects accepted in JSON from outside. The
// game's records nest a handful of levels deep; this leaves ample room and
// keeps any recursion over a value a few kilobytes of stack.
inline constexpr int kMaxJsonNesting = 64;

// True when no array or object of the text lies more than maxDepth levels
// deep (brackets inside strings do not count). A text that is not JSON is
// scanned as far as it reads like JSON, which is as far as a parser goes.
bool JsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonNesting);

} // namespace engine
