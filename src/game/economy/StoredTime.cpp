/*
 * Reads a stored time strictly: the whole text has to be one number fitting 64 bits.
 */
#include "economy/StoredTime.h"

#include <charconv>

#include "engine/core/Log.h"

std::int64_t ParseStoredTime(const std::string& key, const std::string& text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // For "12ab" from_chars stops at 'a', so end differs from last; a leading space or an overflow
    // sets error.
    if (text.empty() || error != std::errc() || end != last) {
        engine::Log::Warning("The stored time \"" + key + "\" is not a decimal number (\"" + text + "\"); it counts as 0");
        return 0;
    }
    return value;
}
