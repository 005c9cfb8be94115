#pragma once
// The id a tween is tagged with, to find it again for a kill or a complete:
// an object (components tag their tweens with themselves), a number or a
// text. Pointers to engine objects are taken by their Object address, so a
// component tagged through one of its types is found through any other.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

namespace detail {
// The address an object is known by in the tween library.
template <typename T>
const void* TweenAddress(const T* p) {
    if constexpr (std::is_base_of_v<Object, T>) return p ? static_cast<const Object*>(p) : nullptr;
    else return static_cast<const void*>(p);
}
} // namespace detail

class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}
    template <typename T>
    TweenId(const T* object) {
        if (object) {
            kind_ = Kind::Address;
            address_ = detail::TweenAddress(object);
        }
    }
    template <typename T>
    TweenId(T* object) : TweenId(static_cast<const T*>(object)) {}
    template <typename I, typename = std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>>
    TweenId(I number) : kind_(Kind::Number), number_(static_cast<std::int64_t>(number)) {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(std::string_view text) : kind_(Kind::Text), text_(text) {}
    TweenId(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}

    bool empty() const { return kind_ == Kind::None; }
    explicit operator bool() const { return !empty(); }
    // The object address, or nullptr when the id is not an object.
    const void* address() const { return kind_ == Kind::Address ? address_ : nullptr; }

    friend bool operator==(const TweenId& a, const TweenId& b) {
        if (a.kind_ != b.kind_) return false;
        switch (a.kind_) {
            case Kind::None: return true;
            case Kind::Address: return a.address_ == b.address_;
            case Kind::Number: return a.number_ == b.number_;
            case Kind::Text: return a.text_ == b.text_;
        }
        return false;
    }

private:
    enum class Kind { None, Address, Number, Text };
    Kind kind_ = Kind::None;
    const void* address_ = nullptr;
    std::int64_t number_ = 0;
    std::string text_;
};

} // namespace engine
