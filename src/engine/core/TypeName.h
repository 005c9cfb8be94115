#pragma once
// Components declare their type name once with COMPONENT(Namespace, Class);
// singletons, the UI manager's keys and logs read it. The namespace is
// written with "::" and reported with "." (e.g. "zentrik.sdk.AdsProcessCB").

#include <string>
#include <string_view>

namespace engine::detail {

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
                                                                                                \
private:
