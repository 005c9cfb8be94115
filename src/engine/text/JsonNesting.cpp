/*
 * Counts open brackets in one pass, without checking that closers match their openers, and gives
 * up at the first bracket past the limit.
 */
#include "engine/text/JsonNesting.h"

namespace engine {

bool JsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;  // the escaped character, whatever it is
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '[':
        case '{':
            if (++depth > maxDepth) return false;
            break;
        case ']':
        case '}':
            // A stray closer must not take depth below zero, or later openers would be
            // undercounted.
            if (depth > 0) --depth;
            break;
        default: break;
        }
    }
    return true;
}

} // namespace engine
