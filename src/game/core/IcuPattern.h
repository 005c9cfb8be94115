#pragma once
// Unicode-aware regular expressions, compiled once and kept for the run.

#include <memory>
#include <string_view>

#include <unicode/regex.h>

class IcuPattern {
public:
    // Compiles `pattern`; on failure logs one line naming `owner` and
    // returns null, so callers treat the text as not matching.
    static std::unique_ptr<icu::RegexPattern> Compile(std::string_view patternUtf8, std::string_view owner);
};
