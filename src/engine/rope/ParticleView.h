#pragma once
// Read access by particle index to what the rope world keeps by slot: the
// world stores each rope's particles in chain order (so a particle's slot
// changes when the length cursor adds or takes one), while a particle index
// stays the same for as long as its rope is loaded. A view is valid until
// the world changes its ropes.

#include <cstddef>

#include <glm/vec3.hpp>

namespace engine {

template <typename T>
class ParticleAttributeView {
public:
    ParticleAttributeView(const T* bySlot, const int* slotOf, std::size_t count)
        : bySlot_(bySlot), slotOf_(slotOf), count_(count) {}

    T operator[](std::size_t particle) const { return bySlot_[static_cast<std::size_t>(slotOf_[particle])]; }
    std::size_t size() const { return count_; }

private:
    const T* bySlot_;
    const int* slotOf_;
    std::size_t count_;
};

class ParticleVectorView {
public:
    ParticleVectorView(const float* x, const float* y, const float* z, const int* slotOf, std::size_t count)
        : x_(x), y_(y), z_(z), slotOf_(slotOf), count_(count) {}

    glm::vec3 operator[](std::size_t particle) const {
        const std::size_t s = static_cast<std::size_t>(slotOf_[particle]);
        return {x_[s], y_[s], z_[s]};
    }
    std::size_t size() const { return count_; }

private:
    const float* x_;
    const float* y_;
    const float* z_;
    const int* slotOf_;
    std::size_t count_;
};

} // namespace engine
