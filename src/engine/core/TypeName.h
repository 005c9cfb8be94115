#pragma once
// Components declare their type name once with COMPONENT(Namespace, Class);
// singletons, the UI manager's keys and logs read it. The namespace is
// written with "::" and reported with "." (a component Player in "app::ui"
// reports "app.ui.Player").
// The macro also records which frame hooks the class overrides.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace engine {
class Component;
}

namespace engine::detail {

// The frame hooks a component class overrides, as bits: the engine puts a
// component on a hook's list only when its class has that hook.
inline constexpr std::uint8_t kFixedUpdateHook = 1;
inline constexpr std::uint8_t kUpdateHook = 2;
inline constexpr std::uint8_t kLateUpdateHook = 4;
inline constexpr std::uint8_t kAllFrameHooks = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;

// A hook the class does not override is still Component's own (the member
// pointer's class tells). An object of a class below `Declared` that has no
// COMPONENT of its own may override any hook, so it gets them all.
template <typename Declared, typename F, typename U, typename L>
std::uint8_t FrameHooksOf(const Declared* self, void (F::*)(), void (U::*)(), void (L::*)()) {
    if (typeid(*self) != typeid(Declared)) return kAllFrameHooks;
    std::uint8_t hooks = 0;
    if (!std::is_same_v<F, Component>) hooks |= kFixedUpdateHook;
    if (!std::is_same_v<U, Component>) hooks |= kUpdateHook;
    if (!std::is_same_v<L, Component>) hooks |= kLateUpdateHook;
    return hooks;
}

inline std::string JoinTypeName(std::string_view ns, std::string_view name) {
    std::string full;
    for (std::size_t i = 0; i < ns.size(); ++i) {
        if (ns[i] == ' ') continue;
        if (ns[i] == ':' && i + 1 < ns.size() && ns[i + 1] == ':') {
            full += '.';
            ++i;
        } else {
            full += ns[i];
        }
    }
    if (!full.empty()) full += '.';
    full += name;
    return full;
}

} // namespace engine::detail

#define COMPONENT(NS, NAME)                                                                     \
public:                                                                                         \
    static std::string_view StaticTypeName() { return #NAME; }                                  \
    static std::string_view StaticFullTypeName() {                                              \
        static const std::string full = ::engine::detail::JoinTypeName(#NS, #NAME);             \
        return full;                                                                            \
    }                                                                                           \
    std::string_view TypeName() const override { return StaticTypeName(); }                    \
    std::string_view FullTypeName() const override { return StaticFullTypeName(); }            \
    std::uint8_t DeclaredFrameHooks() const override {                                          \
        return ::engine::detail::FrameHooksOf(this, &NAME::FixedUpdate, &NAME::Update, &NAME::LateUpdate); \
    }                                                                                           \
                                                                                                \
private:
