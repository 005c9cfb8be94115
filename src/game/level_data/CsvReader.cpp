/*
 * Splits CSV text into fields in one pass and converts single fields to the types a record holds.
 * SplitRows walks the characters with a quoted flag and one character of look-ahead; the ReadValue
 * overloads then read a field whole or fail without touching the target.
 */
#include "level_data/CsvReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/text/Rounding.h"

namespace {

// A whole number; with "." a decimal number rounded halves to even.
template <typename Int>
bool ReadInteger(std::string_view text, Int& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.find('.') == std::string_view::npos) {
        Int read{};
        auto [end, error] = std::from_chars(first, last, read);
        // The number must fill the whole text, so "12a", " 12" and "+12" fail.
        if (error != std::errc() || end != last) return false;
        value = read;
        return true;
    }
    double decimal = 0.0;
    auto [end, error] = std::from_chars(first, last, decimal);
    if (error != std::errc() || end != last || !std::isfinite(decimal)) return false;
    // 2.5 gives 2 and 3.5 gives 4. The range is tested after rounding: for 16 bits 32767.4 passes,
    // while 32767.5 becomes 32768 and is refused.
    const double rounded = engine::RoundHalfEven(decimal);
    // The 64-bit maximum has no exact double and becomes 2^63, where adding 1.0 changes nothing;
    // >= still refuses 2^63, which would overflow the cast.
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded >= static_cast<double>(std::numeric_limits<Int>::max()) + 1.0)
        return false;
    value = static_cast<Int>(rounded);
    return true;
}

} // namespace

std::vector<std::vector<std::string>> CsvReader::SplitRows(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;

    auto endRow = [&] {
        // An empty field at the end of a line is dropped.
        if (!field.empty()) row.push_back(std::move(field));
        field.clear();
        // For "\r\n" the second call finds nothing collected and adds no row.
        if (!row.empty()) rows.push_back(std::move(row));
        row.clear();
    };

    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (quoted) {
            if (c == '"' && next == '"') {
                field += '"';
                ++i;
            } else if (c == '\\' && next == '"') {
                field += '"';
                ++i;
            } else if (c == '\\' && next == 'n') {
                field += '\n';
                ++i;
            } else if (c == '"') {
                // A lone quote ends the field at once, even an empty one.
                quoted = false;
                // Pushing here keeps a quoted empty field at the end of a line: a,"" gives two
                // fields, a, only one. The separator after the quote is skipped, or it would push
                // another, empty field.
                row.push_back(std::move(field));
                field.clear();
                if (next == kSeparator) ++i;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == kSeparator) {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\r' || c == '\n') {
            endRow();
        } else {
            field += c;
        }
    }
    // Delivers the last line when the text does not end in a line break.
    endRow();
    return rows;
}

bool CsvReader::ReadValue(std::string_view text, std::uint8_t& value) {
    // ReadInteger would accept "2.0" as 2, so the point is refused first.
    if (text.find('.') != std::string_view::npos) return false;
    return ReadInteger(text, value);
}

bool CsvReader::ReadValue(std::string_view text, std::int16_t& value) { return ReadInteger(text, value); }
bool CsvReader::ReadValue(std::string_view text, std::int32_t& value) { return ReadInteger(text, value); }
bool CsvReader::ReadValue(std::string_view text, std::int64_t& value) { return ReadInteger(text, value); }

bool CsvReader::ReadValue(std::string_view text, float& value) {
    float read = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), read);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    value = read;
    return true;
}

bool CsvReader::ReadValue(std::string_view text, std::string& value) {
    value.assign(text);
    return true;
}

bool CsvReader::ReadValue(std::string_view text, std::vector<std::int32_t>& value) {
    // Filled apart from value, which stays as it was on failure. "10|20" gives two elements;
    // "10||20" and "10|" fail on an empty one.
    std::vector<std::int32_t> elements;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find(kArraySeparator, start);
        const std::string_view element = text.substr(start, bar == std::string_view::npos ? bar : bar - start);
        std::int32_t read = 0;
        if (element.empty() || !ReadInteger(element, read)) return false;
        elements.push_back(read);
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    value = std::move(elements);
    return true;
}
