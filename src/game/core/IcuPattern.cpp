/*
 * Turns UTF-8 pattern text into an ICU regular expression, reporting failure through a status code
 * and a null result.
 */
#include "core/IcuPattern.h"

#include <string>

#include <unicode/unistr.h>

#include "engine/core/Log.h"

std::unique_ptr<icu::RegexPattern> IcuPattern::Compile(std::string_view patternUtf8, std::string_view owner) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(patternUtf8.data(), static_cast<int32_t>(patternUtf8.size())));
    // Flags of 0 set no options, so matching is case-sensitive unless the pattern itself says
    // otherwise.
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(text, 0, status));
    if (U_FAILURE(status)) {
        engine::Log::Error(std::string(owner) + ": pattern failed to compile: " + u_errorName(status));
        compiled.reset();
    }
    return compiled;
}
