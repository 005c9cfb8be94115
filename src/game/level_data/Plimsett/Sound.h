#pragma once
// A named sound clip of the early sound table.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Plimsett {

class Sound {
public:
    std::string nameSound;
    std::shared_ptr<const engine::AudioClip> sound;
};

} // namespace Plimsett
