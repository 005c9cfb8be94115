#include "engine/fx/ParticleSystem.h"

namespace engine {

void ParticleSystem::Play() {
    playing_ = true;
    ++playCount_;
    onPlay.Raise();
}

void ParticleSystem::Stop() { playing_ = false; }

} // namespace engine
