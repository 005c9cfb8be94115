#pragma once
// Names of enumeration members as text: the game writes and reads many enum
// names (preference keys, table keys, analytics values). Each enum that needs
// them declares its table once with ENUM_NAMES next to its definition.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <typename E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// Specialised by ENUM_NAMES; `entries` lists the members in declaration order.
template <typename E>
struct EnumTraits;

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumTraits<E>::entries; };

// The member's name; empty when the value has no member.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& e : EnumTraits<E>::entries)
        if (e.value == value) return e.name;
    return {};
}

// As an enum prints itself: its name, or its number when it has no member.
template <NamedEnum E>
std::string EnumToString(E value) {
    std::string_view name = EnumName(value);
    if (!name.empty()) return std::string(name);
    return std::to_string(static_cast<long long>(static_cast<std::underlying_type_t<E>>(value)));
}

// The member with exactly this name (case-sensitive).
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& e : EnumTraits<E>::entries)
        if (e.name == name) return e.value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::size_t EnumCount() {
    return EnumTraits<E>::entries.size();
}

} // namespace engine

// ENUM_NAMES(Type, {Type::A, "A"}, {Type::B, "B"}) at global namespace scope.
#define ENUM_NAMES(Type, ...)                                                              \
    template <>                                                                            \
    struct engine::EnumTraits<Type> {                                                      \
        static constexpr auto entries = std::to_array<engine::EnumEntry<Type>>({__VA_ARGS__}); \
    }
