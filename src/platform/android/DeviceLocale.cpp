/*
 * Derives a two- or three-letter language code from the process's locale variables, with English
 * as the fallback.
 */
#include "platform/android/DeviceLocale.h"

#include <cstdlib>

namespace platform::android {

namespace {

// A language code is two or three letters (ISO 639-1 or -2).
constexpr std::size_t kShortestCode = 2;
constexpr std::size_t kLongestCode = 3;

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    // This turns away "C" (one letter), "POSIX" (five) and an empty name.
    if (language.size() < kShortestCode || language.size() > kLongestCode) return kFallbackLanguage;
    std::string code;
    for (char c : language) {
        if (!IsAsciiLetter(c)) return kFallbackLanguage;
        // Setting bit 0x20 lower-cases an ASCII letter: 'F' (0x46) becomes 'f' (0x66).
        code.push_back(static_cast<char>(c | 0x20));
    }
    return code;
}

std::string ProcessLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
    return kFallbackLanguage;
}

} // namespace platform::android
