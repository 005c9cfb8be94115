#pragma once
// The simulated phone speaks the language of the desktop it runs on: the
// process locale (LC_ALL, then LC_MESSAGES, then LANG; the first one set and
// not empty wins, as the C library reads them) gives the device's language
// code, "fr_FR.UTF-8" giving "fr". The plain locales "C" and "POSIX", a
// locale with no language in it, and no locale at all give English.

#include <string>
#include <string_view>

namespace platform::android {

// The language the device falls back to.
inline constexpr const char* kFallbackLanguage = "en";

// The lower-case language code of a locale name ("fr_FR.UTF-8", "fr", "pt_BR",
// "sr@latin"), or kFallbackLanguage.
std::string LanguageOfLocale(std::string_view locale);

// The language of this process's locale variables, read now.
std::string ProcessLanguage();

} // namespace platform::android
