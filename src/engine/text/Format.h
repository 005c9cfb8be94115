#pragma once
// Composite formatting in the style the game's texts are written in:
// "{index[,alignment][:format]}" items, "{{" and "}}" for literal braces.
//
// Numbers take the standard formats D (zero-padded integer), F (fixed
// decimals) and N (fixed decimals with ',' grouping), or a custom pattern of
// '0' and '#' digit placeholders, '.' decimal point, ',' grouping and literal
// text ("00", "0.##", "#,##0", "'x'0"). Strings and bools ignore the format.
// A malformed format text comes back unchanged, with one error in the log.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include <type_traits>

namespace engine {

// One argument of Format: an integer, a floating-point number, text or a bool.
// Text arguments are viewed, not copied: a FormatArg lives only for one call.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Double, Float, Char, Text, Bool };

    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    FormatArg(T value) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(float value) : kind_(Kind::Float), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), signed_(value ? 1 : 0) {}
    FormatArg(char value) : kind_(Kind::Char), signed_(static_cast<unsigned char>(value)) {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}

    Kind kind() const { return kind_; }
    std::int64_t AsSigned() const { return signed_; }
    std::uint64_t AsUnsigned() const { return unsigned_; }
    double AsDouble() const { return double_; }
    std::string_view AsText() const { return text_; }

private:
    Kind kind_ = Kind::Signed;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0.0;
    std::string_view text_;
};

// Formats one argument alone by a format specifier ("D2", "0.##", "" ...).
// Returns false (and leaves out untouched) when the specifier does not apply.
bool FormatValue(const FormatArg& arg, std::string_view specifier, std::string& out);

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

// Replaces every occurrence of `from` in `text`, left to right; the
// replacement is not searched again. An empty `from` changes nothing.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to);

// The pieces of `text` between the separators, empty ones included: one
// piece for a text without a separator, and one empty piece for "".
std::vector<std::string_view> Split(std::string_view text, char separator);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(format, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list);
    }
}

} // namespace engine
