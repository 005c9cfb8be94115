/*
 * Expands format items such as "{0,8:N2}" into text. FormatArgs walks the format text, copies the
 * literal runs and passes each item to FormatValue, which chooses the integer or the real path by
 * the argument's kind and reports false when the specifier does not fit. Numbers that need
 * rounding or a layout become a Digits, a decimal digit string with a scale, so that later
 * rounding and placing work on decimal digits. The helpers append to the caller's string, and no
 * state is kept between calls.
 */
#include "engine/text/Format.h"

#include "engine/core/Log.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

// Significant digits a double (a float) is first rounded to before a custom
// pattern places it: numbers print as they always have in the game's texts,
// e.g. 1.005 as "1.01" under "0.00", although its binary value lies below.
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Longest digit run a double or float prints in plain text before switching
// to exponent notation ("1E+15").
constexpr int kDoublePlainDigits = 15;
constexpr int kFloatPlainDigits = 7;
// Decimals F and N give when the specifier names none ("F" = "F2").
constexpr int kDefaultDecimals = 2;
// Largest precision, index and alignment a format text may ask for; beyond
// them the text is taken as malformed rather than allocating without bound.
constexpr int kMaxPrecision = 99;
constexpr int kMaxIndex = 1000000;
constexpr int kMaxAlignment = 1000000;
constexpr int kGroupSize = 3;
// Longest fixed text of a double: 309 whole digits, the point, the decimals.
constexpr int kMaxFixedLength = 309 + 1 + kMaxPrecision + 1 + 8;

// A number as decimal digits: |value| = 0.d1 d2 d3 ... x 10^scale.
// Digits carry no leading or trailing zeros; zero has none.
struct Digits {
    bool negative = false;
    std::string digits;
    // Places the decimal point relative to the first digit: 123.45 is "12345" with scale 3, 0.05
    // is "5" with scale -1, and 1200 is "12" with scale 4.
    int scale = 0;
};

// Positions outside the held digits read as '0'. This gives back the zeros that Normalize strips,
// on both sides: 0.05 (scale -1) has its decimals at positions -1 and 0, which read '0' and '5'.
char DigitAt(const Digits& d, int pos) {
    return pos >= 0 && pos < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(pos)] : '0';
}

void Normalize(Digits& d) {
    std::size_t lead = 0;
    while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
    d.digits.erase(0, lead);
    // Each leading zero dropped moves the first digit one place down, while trailing zeros leave
    // the scale alone: "0050" with scale 4 becomes "5" with scale 2, still 50.
    d.scale -= static_cast<int>(lead);
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.scale = 0;
}

// The sign travels apart from the magnitude, so the full unsigned 64-bit range fits; its longest
// value has 20 digits, within the buffer. Zero never carries a sign.
Digits FromInteger(bool negative, std::uint64_t magnitude) {
    char buf[24];
    auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
    Digits d{negative && magnitude != 0, std::string(buf, end), static_cast<int>(end - buf)};
    Normalize(d);
    return d;
}

// Parses "123.4500" (as written by to_chars in fixed notation).
Digits FromFixedText(bool negative, std::string_view text) {
    Digits d;
    d.negative = negative;
    std::size_t dot = text.find('.');
    // Without a point, dot is npos and substr takes the whole text. "0.05" is gathered as "005"
    // with scale 1, which Normalize turns into "5" with scale -1.
    std::string_view whole = text.substr(0, dot);
    d.digits.assign(whole);
    d.scale = static_cast<int>(whole.size());
    if (dot != std::string_view::npos) d.digits.append(text.substr(dot + 1));
    Normalize(d);
    return d;
}

// Number of decimals the exact binary value of a finite double has.
int ExactDecimals(double magnitude) {
    if (magnitude == 0.0) return 0;
    int exponent = 0;
    double fraction = std::frexp(magnitude, &exponent);
    // frexp gives a fraction from 0.5 up to 1, and a double has 53 significant bits, so scaling by
    // 2^53 yields an exact integer.
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    exponent -= 53;
    exponent += std::countr_zero(mantissa);
    // With the factors of two taken out, the value is an odd integer times 2^exponent, and 2^-k
    // needs exactly k decimals: 0.125 is 1 x 2^-3 and has three.
    return exponent < 0 ? -exponent : 0;
}

// Keeps the first pos digits, rounding half away from zero on the digits held.
void RoundAt(Digits& d, int pos) {
    int size = static_cast<int>(d.digits.size());
    // Nothing is held at or after the cut, so there is nothing to round.
    if (pos >= size) return;
    int keep = pos < 0 ? 0 : pos;
    // A negative pos means the value is below a tenth of the last kept place, so it can only
    // become zero. At pos 0 it can still round up: 0.5 to no decimals is "5" with scale 0 and
    // becomes "1" with scale 1.
    if (pos >= 0 && d.digits[static_cast<std::size_t>(pos)] >= '5') {
        int i = keep;
        while (i > 0 && d.digits[static_cast<std::size_t>(i - 1)] == '9') --i;
        // Every kept digit was a nine, or none was kept, so the carry makes a new first digit:
        // 9.99 to one decimal goes from "999", scale 1, to "1", scale 2, which is 10.
        if (i == 0) {
            d.digits = "1";
            d.scale += 1;
            return;
        }
        // Nines that carry are cut instead of set to zero, since missing digits read as '0'. The
        // digit now last is not a nine, so adding one keeps it a single non-zero digit and the
        // result stays normalized.
        d.digits.resize(static_cast<std::size_t>(i));
        d.digits.back() = static_cast<char>(d.digits.back() + 1);
        return;
    }
    d.digits.resize(static_cast<std::size_t>(keep));
    bool negative = d.negative;
    Normalize(d);
    d.negative = negative; // a negative double keeps its sign when it rounds to zero
}

// A finite double rounded to a fixed number of decimals from its exact binary
// value, halves away from zero.
Digits FixedDecimals(double value, int decimals) {
    double magnitude = std::fabs(value);
    // A half can only occur when the exact value has one decimal more than
    // asked; then write that decimal out and round it here, since the
    // library rounds halves to even.
    int written = ExactDecimals(magnitude) == decimals + 1 ? decimals + 1 : decimals;
    // decimals must not exceed kMaxPrecision, which AppendReal checks first. The size also leaves
    // room for the one extra decimal that may be written.
    char buf[kMaxFixedLength];
    auto result = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, written);
    Digits d = FromFixedText(std::signbit(value), std::string_view(buf, static_cast<std::size_t>(result.ptr - buf)));
    // Has an effect only when the extra decimal was written: 0.125 to two decimals arrives as
    // "125" and becomes "13", so 0.13 where half to even would give 0.12. Otherwise no digit lies
    // past the cut.
    RoundAt(d, d.scale + decimals);
    return d;
}

// The exponent of to_chars' scientific notation ("+05", "-12").
int ParseExponent(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    // from_chars does not accept a leading '+', so the sign is taken off beforehand.
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return negative ? -value : value;
}

// A finite double rounded to a number of significant digits.
Digits SignificantDigits(double value, int count) {
    char buf[64];
    // The precision of scientific notation counts only the digits after the first one, hence count
    // - 1.
    auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, count - 1);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    std::size_t e = text.find('e');
    Digits d;
    d.negative = std::signbit(value);
    for (char c : text.substr(0, e))
        if (c != '.') d.digits.push_back(c);
    // Scientific notation puts the point after the first digit and Digits puts it before, so the
    // scale is one higher: 1.2345e+02 has scale 3.
    d.scale = ParseExponent(text.substr(e + 1)) + 1;
    Normalize(d);
    return d;
}

void AppendGrouped(std::string& out, const Digits& d, bool grouped) {
    // A value below one has no whole digits but still prints a single '0' before the point.
    int whole = d.scale > 0 ? d.scale : 1;
    for (int i = 0; i < whole; ++i) {
        out.push_back(d.scale > 0 ? DigitAt(d, i) : '0');
        // Commas depend on how many whole digits are still to come: for 1234567 they fall where 6
        // and 3 are left, giving 1,234,567.
        int left = whole - 1 - i;
        if (grouped && left > 0 && left % kGroupSize == 0) out.push_back(',');
    }
}

// Expects d to be rounded to the wanted decimals already, because any digits beyond them are
// simply not printed. The sign follows the flag even when all digits are zero, so -0.001 under
// "F2" gives "-0.00".
void AppendFixed(std::string& out, const Digits& d, int decimals, bool grouped) {
    if (d.negative) out.push_back('-');
    AppendGrouped(out, d, grouped);
    if (decimals > 0) {
        out.push_back('.');
        for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.scale + i));
    }
}

// Plain text of a double or float: the shortest digits that read back to the
// same value, in exponent notation only for very large or small magnitudes.
void AppendShortest(std::string& out, double value, bool isFloat) {
    char buf[64];
    // The cast back to float matters: the shortest digits for the float 0.1 are "0.1", but for the
    // same value as a double they are 0.10000000149011612.
    auto result = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value), std::chars_format::scientific)
                          : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view text(buf, static_cast<std::size_t>(result.ptr - buf));
    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    std::size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.') digits.push_back(c);
    int exponent = ParseExponent(text.substr(e + 1));
    if (digits == "0") exponent = 0;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    if (negative) out.push_back('-');
    int plainDigits = isFloat ? kFloatPlainDigits : kDoublePlainDigits;
    // The exponent is that of the first digit, so 0.0001 (exponent -4) stays plain and 0.00001
    // becomes "1E-05". A float changes over at 10 million, a double at 1E+15.
    if (exponent >= plainDigits || exponent < -4) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back('.');
            out.append(digits, 1);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        int magnitude = std::abs(exponent);
        // The exponent has at least two digits.
        if (magnitude < 10) out.push_back('0');
        out.append(std::to_string(magnitude));
        return;
    }
    int count = static_cast<int>(digits.size());
    if (exponent < 0) {
        out.append("0.");
        // The point is followed by -exponent - 1 zeros: 0.00125 has digits "125" and exponent -3,
        // so two zeros go first.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits);
        return;
    }
    // Trailing zeros were stripped above, so whole places past the last digit are filled again:
    // 1200 is held as "12" with exponent 3.
    for (int i = 0; i <= exponent; ++i) out.push_back(i < count ? digits[static_cast<std::size_t>(i)] : '0');
    if (count > exponent + 1) {
        out.push_back('.');
        out.append(digits, static_cast<std::size_t>(exponent + 1));
    }
}

// A custom pattern ("0.##", "#,##0", "00'%'") applied to a number. Doubles
// arrive unrounded (exact) and are rounded to the pattern's decimals here.
void AppendCustom(std::string& out, Digits d, std::string_view pattern) {
    // First pass: where the digit placeholders and the decimal point are.
    int digitCount = 0;
    // These positions count digit placeholders, not characters. For "#,##0.00" the first pass ends
    // with digitCount 6, decimalPos 4, firstZero 3 and lastZero 6.
    int decimalPos = -1;
    int firstZero = INT32_MAX;
    int lastZero = 0;
    int groupPos = -1;
    int groupCount = 0;
    bool grouped = false;
    int scaleAdjust = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        switch (c) {
            case '#': ++digitCount; break;
            case '0':
                if (firstZero == INT32_MAX) firstZero = digitCount;
                ++digitCount;
                lastZero = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma before the first placeholder or after the point has no effect.
                if (digitCount > 0 && decimalPos < 0) {
                    if (groupPos >= 0) {
                        // Adjacent commas stand at the same placeholder position and are counted
                        // together, so "0,," divides by a million.
                        if (groupPos == digitCount) {
                            ++groupCount;
                            break;
                        }
                        // A comma at a later position shows that the earlier one stood between
                        // digits and means grouping. "#,##0," therefore both groups and divides by
                        // a thousand: 1234567 gives "1,235".
                        grouped = true;
                    }
                    groupPos = digitCount;
                    groupCount = 1;
                }
                break;
            // Multiplies by a hundred through the scale; the sign itself is printed in the second
            // pass, so 0.25 under "0%" gives "25%".
            case '%': scaleAdjust += 2; break;
            // Quoted and escaped characters are stepped over so that a '0', '#' or '.' among them
            // is not counted. The second pass must skip the same characters, or the positions
            // would no longer match.
            case '\'':
            case '"':
                while (i + 1 < pattern.size() && pattern[i + 1] != c) ++i;
                ++i;
                break;
            case '\\':
                ++i;
                break;
            default: break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (groupPos >= 0) {
        // Commas right before the decimal point divide by a thousand each.
        if (groupPos == decimalPos)
            scaleAdjust -= groupCount * kGroupSize;
        else
            grouped = true;
    }
    // Zero has no digits and must keep scale 0; shifted by two places it would print as "00%"
    // under "0%".
    if (!d.digits.empty()) d.scale += scaleAdjust;
    // digitCount - decimalPos is the number of decimals in the pattern. Rounding has to follow the
    // percent and thousands shift, since that decides which digits remain.
    RoundAt(d, d.scale + digitCount - decimalPos);
    // A value that rounds to zero loses its sign here, unlike in AppendFixed: -0.001 under "0.00"
    // gives "0.00".
    if (d.digits.empty()) d.negative = false;

    // Both limits are measured from the decimal point, like digPos: leadingZeros is the highest
    // whole place that must show a zero, and trailingZeros is minus the number of decimals that
    // must be shown.
    int leadingZeros = firstZero < decimalPos ? decimalPos - firstZero : 0;
    int trailingZeros = lastZero > decimalPos ? decimalPos - lastZero : 0;
    // digPos counts down the places: the units digit is at 1, the point is reached at 0 and
    // decimals go from 0 downwards.
    int digPos = d.scale > decimalPos ? d.scale : decimalPos;
    // Positive when the number has more whole digits than the pattern has places, negative when
    // the first placeholders have no digit. 5 under "000" starts at -2, prints two zeros, then the
    // 5.
    int adjust = d.scale - decimalPos;
    std::size_t next = 0;
    auto takeDigit = [&]() -> char { return next < d.digits.size() ? d.digits[next++] : '\0'; };
    auto groupAfter = [&]() {
        // Runs after a digit is written and before digPos drops, so the thousands digit, at digPos
        // 4, is followed by a comma.
        if (grouped && digPos > 1 && (digPos - 1) % kGroupSize == 0) out.push_back(',');
    };
    bool decimalWritten = false;

    if (d.negative) out.push_back('-');
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // 12345 under "0-00" has two digits too many, so the first placeholder prints "123" and
        // the result is "123-45". The point is included for patterns with no whole placeholder:
        // 12.5 under ".00" gives "12.50".
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // More whole digits than placeholders: they all go at the first one.
            while (adjust > 0) {
                char digit = takeDigit();
                out.push_back(digit ? digit : '0');
                groupAfter();
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char digit;
                if (adjust < 0) {
                    ++adjust;
                    // No digit of the number belongs here yet: a zero shows from the first '0'
                    // placeholder on, and a '#' before it prints nothing.
                    digit = digPos <= leadingZeros ? '0' : '\0';
                } else {
                    digit = takeDigit();
                    // The held digits have run out. Whole places and decimals up to the last '0'
                    // placeholder are filled with zeros, later ones stay empty: 1.5 under "0.0##"
                    // gives "1.5", and 1 gives "1.0".
                    if (!digit) digit = digPos > trailingZeros ? '0' : '\0';
                }
                if (digit) {
                    out.push_back(digit);
                    groupAfter();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point appears only if a decimal will follow it: under "0.##" 2.5 gives
                // "2.5", but 2 gives "2" without a point.
                if (trailingZeros < 0 || (decimalPos < digitCount && next < d.digits.size())) {
                    out.push_back('.');
                    decimalWritten = true;
                }
                break;
            // Commas took effect in the first pass and are not printed themselves.
            case ',': break;
            case '\'':
            // Quoted text is copied as it stands; without a closing quote it runs to the end of
            // the pattern.
            case '"':
                while (i + 1 < pattern.size() && pattern[i + 1] != c) out.push_back(pattern[++i]);
                ++i;
                break;
            case '\\':
                if (i + 1 < pattern.size()) out.push_back(pattern[++i]);
                break;
            default: out.push_back(c); break;
        }
    }
}

// "D2", "F", "N0": one letter and an optional precision. Anything else is a
// custom pattern.
bool ParseStandard(std::string_view specifier, char& letter, int& precision) {
    // An empty specifier is not a standard one, so both callers handle it on their own.
    if (specifier.empty()) return false;
    char c = specifier[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    precision = -1;
    if (specifier.size() > 1) {
        int value = 0;
        for (char digit : specifier.substr(1)) {
            if (digit < '0' || digit > '9') return false;
            value = value * 10 + (digit - '0');
            // Stops long before value could overflow. Whatever passes 990 is already above
            // kMaxPrecision, and both callers refuse it.
            if (value > kMaxPrecision * 10) break;
        }
        precision = value;
    }
    // ASCII letters differ between the cases only in bit 0x20, so "n2" and "N2" mean the same.
    letter = static_cast<char>(c & ~0x20); // upper case
    return true;
}

bool AppendInteger(std::string& out, bool negative, std::uint64_t magnitude, std::string_view specifier) {
    if (specifier.empty()) {
        if (negative) out.push_back('-');
        char buf[24];
        out.append(buf, std::to_chars(buf, buf + sizeof buf, magnitude).ptr);
        return true;
    }
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(specifier, letter, precision)) {
        AppendCustom(out, FromInteger(negative, magnitude), specifier);
        return true;
    }
    if (precision > kMaxPrecision) return false;
    Digits d = FromInteger(negative, magnitude);
    switch (letter) {
        case 'D': {
            char buf[24];
            auto end = std::to_chars(buf, buf + sizeof buf, magnitude).ptr;
            if (negative) out.push_back('-');
            int width = static_cast<int>(end - buf);
            // The precision counts digits only, not the sign: -5 under "D2" gives "-05". A longer
            // number is never cut.
            if (precision > width) out.append(static_cast<std::size_t>(precision - width), '0');
            out.append(buf, end);
            return true;
        }
        case 'F': AppendFixed(out, d, precision < 0 ? kDefaultDecimals : precision, false); return true;
        case 'N': AppendFixed(out, d, precision < 0 ? kDefaultDecimals : precision, true); return true;
        // Any other single letter, alone or followed by digits, is refused rather than printed as
        // a pattern.
        default: return false;
    }
}

bool AppendReal(std::string& out, double value, bool isFloat, std::string_view specifier) {
    char letter = 0;
    int precision = -1;
    bool standard = ParseStandard(specifier, letter, precision);
    // Stands before the NaN and infinity cases so that a specifier is refused whatever the value
    // is. "D" applies to integers only.
    if (standard && (precision > kMaxPrecision || (letter != 'F' && letter != 'N'))) return false;
    // NaN and the infinities have no digits to lay out, so they print as words under any accepted
    // specifier.
    if (std::isnan(value)) {
        out.append("NaN");
        return true;
    }
    if (std::isinf(value)) {
        out.append(value < 0 ? "-Infinity" : "Infinity");
        return true;
    }
    if (specifier.empty()) {
        AppendShortest(out, value, isFloat);
        return true;
    }
    if (!standard) {
        // The number is rounded twice: first to 15 or 7 significant digits, then to the pattern's
        // decimals. This is how 1.005 becomes exactly "1005" and then 1.01.
        AppendCustom(out, SignificantDigits(value, isFloat ? kFloatCustomDigits : kDoubleCustomDigits), specifier);
        return true;
    }
    int decimals = precision < 0 ? kDefaultDecimals : precision;
    // F and N round the exact binary value instead, so 1.005, which lies slightly below, gives
    // "1.00" under "F2".
    AppendFixed(out, FixedDecimals(value, decimals), decimals, letter == 'N');
    return true;
}

void SkipSpaces(std::string_view text, std::size_t& i) {
    while (i < text.size() && text[i] == ' ') ++i;
}

// Advances i past the digits and needs at least one. On false, i may already have moved, so the
// caller has to give up on the text.
bool ParseNumber(std::string_view text, std::size_t& i, int limit, int& value) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i++] - '0');
        // The limit itself is refused, and testing after each digit keeps value from overflowing
        // on a long run of digits.
        if (value >= limit) return false;
    }
    return true;
}

} // namespace

bool FormatValue(const FormatArg& arg, std::string_view specifier, std::string& out) {
    // Remembered so that a refused specifier can be undone below without touching what the caller
    // had already written.
    std::size_t before = out.size();
    bool ok = false;
    switch (arg.kind()) {
        case FormatArg::Kind::Signed: {
            std::int64_t v = arg.AsSigned();
            // Negating in unsigned arithmetic also works for the smallest 64-bit integer, whose
            // magnitude 2^63 does not fit the signed type.
            std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
            ok = AppendInteger(out, v < 0, magnitude, specifier);
            break;
        }
        case FormatArg::Kind::Unsigned: ok = AppendInteger(out, false, arg.AsUnsigned(), specifier); break;
        case FormatArg::Kind::Double: ok = AppendReal(out, arg.AsDouble(), false, specifier); break;
        // A float is stored widened to double; the flag selects the float digit limits.
        case FormatArg::Kind::Float: ok = AppendReal(out, arg.AsDouble(), true, specifier); break;
        case FormatArg::Kind::Char:
            out.push_back(static_cast<char>(arg.AsSigned()));
            ok = true;
            break;
        case FormatArg::Kind::Text:
            out.append(arg.AsText());
            ok = true;
            break;
        case FormatArg::Kind::Bool:
            out.append(arg.AsSigned() ? "True" : "False");
            ok = true;
            break;
    }
    if (!ok) out.resize(before);
    return ok;
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    // Once set, this ends the loop, and everything built so far is dropped in favour of the format
    // text.
    const char* problem = nullptr;
    std::size_t i = 0;
    while (i < format.size() && !problem) {
        std::size_t run = format.find_first_of("{}", i);
        if (run == std::string_view::npos) run = format.size();
        out.append(format.substr(i, run - i));
        i = run;
        if (i >= format.size()) break;

        char brace = format[i];
        // A doubled brace is checked before an item is read, so "{{0}}" prints "{0}" and uses no
        // argument.
        if (i + 1 < format.size() && format[i + 1] == brace) {
            out.push_back(brace);
            i += 2;
            continue;
        }
        if (brace == '}') {
            problem = "unmatched '}'";
            break;
        }
        ++i;
        int index = 0;
        int alignment = 0;
        if (i >= format.size()) {
            problem = "unclosed '{'";
            break;
        }
        if (!ParseNumber(format, i, kMaxIndex, index)) {
            problem = "bad argument index";
            break;
        }
        SkipSpaces(format, i);
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            // A minus means left-aligned. It is read apart from the number because ParseNumber
            // takes digits only.
            bool left = i < format.size() && format[i] == '-';
            if (left) ++i;
            if (!ParseNumber(format, i, kMaxAlignment, alignment)) {
                problem = "bad alignment";
                break;
            }
            if (left) alignment = -alignment;
            SkipSpaces(format, i);
        }
        std::string_view specifier;
        if (i < format.size() && format[i] == ':') {
            // The specifier ends at the next brace, even inside quotes, so a pattern cannot
            // contain a literal brace.
            std::size_t close = format.find_first_of("{}", ++i);
            if (close == std::string_view::npos || format[close] == '{') {
                problem = "unclosed '{'";
                break;
            }
            specifier = format.substr(i, close - i);
            i = close;
        }
        // Catches both a text that ends inside an item and stray characters before the brace, as
        // in "{0 x}".
        if (i >= format.size() || format[i] != '}') {
            problem = "unclosed '{'";
            break;
        }
        ++i;
        // Only the indexes in use are checked: an argument may appear several times or not at all.
        if (static_cast<std::size_t>(index) >= args.size()) {
            problem = "argument index out of range";
            break;
        }
        std::size_t start = out.size();
        if (!FormatValue(args[static_cast<std::size_t>(index)], specifier, out)) {
            problem = "format specifier does not fit the argument";
            break;
        }
        // The alignment is a minimum width in bytes, and longer text is not cut. 42 under "{0,5}"
        // gets three spaces in front, under "{0,-5}" three behind.
        auto width = static_cast<std::size_t>(std::abs(alignment));
        std::size_t written = out.size() - start;
        if (written < width) {
            if (alignment > 0)
                out.insert(start, width - written, ' ');
            else
                out.append(width - written, ' ');
        }
    }
    if (problem) {
        Log::Error("Format: " + std::string(problem) + " in \"" + std::string(format) + "\"");
        return std::string(format);
    }
    return out;
}

// Edits text in place, so from and to must not view into it: a replacement can shift or reallocate
// its characters.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty from would be found at every position.
    if (from.empty()) return;
    // The search resumes behind the inserted text; otherwise replacing "a" with "aa" would never
    // end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The pieces are views into the caller's characters and are valid only as long as those stay in
// place.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // start may equal the text's size here, which substr allows and answers with an empty
            // piece: "a," gives "a" and "".
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

} // namespace engine
