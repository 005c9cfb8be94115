#pragma once
// The word lists generated players are drawn from: given names, the country
// codes whose flags the game shows, and chapter titles.

#include <array>
#include <cstddef>
#include <string_view>

class Name {
public:
    Name() = delete;

    static constexpr std::size_t kNamesUserCount = 200;
    static constexpr std::size_t kCountriesCount = 251;
    static constexpr std::size_t kNamesChapterCount = 124;

    static const std::array<std::string_view, kNamesUserCount> namesUser;
    // Lower-case ISO country codes in alphabetical order (a few left out),
    // with the flags of Catalonia, the four home nations, the United Nations
    // and the French flag entry.
    static const std::array<std::string_view, kCountriesCount> countries;
    static const std::array<std::string_view, kNamesChapterCount> namesChapter;
};
