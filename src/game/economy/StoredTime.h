#pragma once
// Times the economy keeps in the preference store are Unix milliseconds
// written as decimal text.

#include <cstdint>
#include <string>

// The stored text as milliseconds; text that is not a whole decimal number
// counts as 0, with a log line naming the key.
std::int64_t ParseStoredTime(const std::string& key, const std::string& text);
