/*
 * Gathers fixed names as compile-time string views, usable without an object or an allocation.
 */
#pragma once
// Tag, layer and sound names of the early board objects.

#include <string_view>

namespace Plimsett {

class Constants {
public:
    // Nothing here has per-object state, so creating an instance is ruled out.
    Constants() = delete;

    static constexpr std::string_view Tag_Knot = "Knot";
    static constexpr std::string_view Tag_Key = "Key";
    // The value is capitalised although the identifier is not; a case-sensitive comparison needs
    // "Lock".
    static constexpr std::string_view Tag_lock = "Lock";
    static constexpr std::string_view Tag_background = "Background";
    static constexpr std::string_view Tag_Other = "Other";
    static constexpr std::string_view Layer_Other = "Other";
    static constexpr std::string_view AudioClip_Knot = "Knot";
    static constexpr std::string_view AudioClip_RopePull = "RopePull";
    // The text differs from the identifier: a lookup by name needs "CuttingRope", not "CutRope".
    static constexpr std::string_view AudioClip_CutRope = "CuttingRope";
    static constexpr std::string_view AudioClip_ItemIce = "IceScene";
};

} // namespace Plimsett
