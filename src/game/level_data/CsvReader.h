#pragma once
// The reader of the level tables' CSV texts: rows cut at line breaks outside
// quotes, "," between fields, a header row naming the record's fields, one
// record per further row. Array fields hold their elements joined by "|".
//
// A row record lists its columns once (CsvColumns), each a header name and
// the member it fills. A column whose header names no field is ignored; a
// field without a column, a row too short to reach it, or an empty value
// keeps the record's default. An integer value written with "." is rounded
// to the nearest whole number (halves to even); a byte field refuses it.
// Anything that does not read (letters in a number, a value out of the
// field's range, an empty array element, a header name given twice, a text
// without any row) makes the whole text unreadable: Read answers nothing.
//
// Main thread only; the reader keeps no state.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CsvReader {
public:
    CsvReader() = delete;

    // One column of a row record of type T.
    template <typename T>
    struct Column {
        std::string_view name;
        std::function<bool(T&, std::string_view)> read;
    };

    // The column named `name` that fills the member.
    template <typename T, typename F>
    static Column<T> Field(std::string_view name, F T::*member) {
        return {name, [member](T& row, std::string_view value) { return ReadValue(value, row.*member); }};
    }

    // The records of the text in text order (empty for a header without
    // rows); nothing when the text is unreadable.
    template <typename T>
    static std::optional<std::vector<T>> Read(std::string_view text) {
        const std::vector<Column<T>>& columns = T::CsvColumns();
        std::vector<std::vector<std::string>> rows = SplitRows(text);
        if (rows.empty()) return std::nullopt;

        // The column of each header position; null for a name that is no field.
        std::vector<const Column<T>*> byPosition;
        std::unordered_map<std::string_view, bool> seen;
        for (const std::string& name : rows.front()) {
            if (!seen.emplace(name, true).second) return std::nullopt;
            const Column<T>* match = nullptr;
            for (const Column<T>& column : columns)
                if (column.name == name) match = &column;
            byPosition.push_back(match);
        }

        std::vector<T> records;
        records.reserve(rows.size() - 1);
        for (std::size_t r = 1; r < rows.size(); ++r) {
            T record{};
            const std::vector<std::string>& row = rows[r];
            for (std::size_t i = 0; i < row.size() && i < byPosition.size(); ++i) {
                if (!byPosition[i] || row[i].empty()) continue;
                if (!byPosition[i]->read(record, row[i])) return std::nullopt;
            }
            records.push_back(std::move(record));
        }
        return records;
    }

    // The fields of every non-empty line, quotes resolved.
    static std::vector<std::vector<std::string>> SplitRows(std::string_view text);

    // One non-empty value into a field of that type; false when it does not read.
    static bool ReadValue(std::string_view text, std::uint8_t& value);
    static bool ReadValue(std::string_view text, std::int16_t& value);
    static bool ReadValue(std::string_view text, std::int32_t& value);
    static bool ReadValue(std::string_view text, std::int64_t& value);
    static bool ReadValue(std::string_view text, float& value);
    static bool ReadValue(std::string_view text, std::string& value);
    static bool ReadValue(std::string_view text, std::vector<std::int32_t>& value);

    static constexpr char kSeparator = ',';
    static constexpr char kArraySeparator = '|';
};
