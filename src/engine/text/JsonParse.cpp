/*
 * Tests size before nesting, so an oversized text is turned away without being scanned; an empty
 * result means neither bound was broken.
 */
#include "engine/text/JsonParse.h"

namespace engine {

std::string JsonTextProblem(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes)
        return "the JSON text is " + std::to_string(text.size()) + " bytes, over the bound of " +
               std::to_string(maxBytes);
    if (!JsonNestingWithin(text))
        return "the JSON nests deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    return {};
}

} // namespace engine
