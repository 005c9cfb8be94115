#pragma once
// The built-in cipher settings of the enciphered save files: the password and
// the salt. Every install uses the same pair, and a file can only be read back
// with the pair it was written with, so changing either makes every enciphered
// save file of earlier builds unreadable. They are never written to the log.

#include <cstddef>
#include <string_view>

namespace master {

class SaveSettings {
public:
    SaveSettings() = delete;

    // 14 lower-case letters followed by 5 digits; taken as UTF-8 bytes.
    static constexpr std::string_view PASSWORD = "tanglesaverope20417";
    // 7 lower-case letters followed by 6 digits; taken as UTF-16LE bytes.
    static constexpr std::string_view SALT = "knotbox583920";

    // True when the text is `letters` lower-case ASCII letters then `digits` digits.
    static constexpr bool HasForm(std::string_view text, std::size_t letters, std::size_t digits) {
        if (text.size() != letters + digits) return false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool ok = i < letters ? (c >= 'a' && c <= 'z') : (c >= '0' && c <= '9');
            if (!ok) return false;
        }
        return true;
    }
};

static_assert(SaveSettings::HasForm(SaveSettings::PASSWORD, 14, 5),
              "the save password is 14 lower-case letters then 5 digits");
static_assert(SaveSettings::HasForm(SaveSettings::SALT, 7, 6), "the save salt is 7 lower-case letters then 6 digits");

} // namespace master
