#pragma once
// A named set of a rope's particles (indices in the rope's own particle
// list). A blueprint makes one group per control point, holding the particle
// at that point; attachments pin groups to transforms.

#include <string>
#include <vector>

namespace engine {

struct ParticleGroup {
    std::string name;
    std::vector<int> particleIndices;
};

} // namespace engine
