#pragma once
// The 32-bit collision filter that rope particles and colliders carry: the
// mask in the high 16 bits, the category as one set bit in the low 16 bits.
// Two bodies collide only when each one's mask holds the other's category.
// A filter of 0 (no category, empty mask) collides with nothing.

#include <cstdint>

namespace engine {

struct CollisionFilter {
    static constexpr int kCategoryCount = 16;
    static constexpr std::uint32_t kAllCategories = 0xFFFFu;

    // The filter of one category number (0 to 15) and a mask of categories.
    static constexpr std::uint32_t Make(std::uint32_t mask, int category) {
        return ((mask & kAllCategories) << 16) | (CategoryBit(category) & kAllCategories);
    }
    // The filter of raw category bits and a mask, both 16 bits.
    static constexpr std::uint32_t FromBits(std::uint32_t mask, std::uint32_t categoryBits) {
        return ((mask & kAllCategories) << 16) | (categoryBits & kAllCategories);
    }
    static constexpr std::uint32_t CategoryBit(int category) {
        return (category >= 0 && category < kCategoryCount) ? (1u << category) : 0u;
    }
    static constexpr std::uint32_t Mask(std::uint32_t filter) { return filter >> 16; }
    static constexpr std::uint32_t Category(std::uint32_t filter) { return filter & kAllCategories; }

    static constexpr bool CanCollide(std::uint32_t a, std::uint32_t b) {
        return (Mask(a) & Category(b)) != 0 && (Mask(b) & Category(a)) != 0;
    }
};

} // namespace engine
