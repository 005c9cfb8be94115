#pragma once
// A burst effect on an object (sparkles when a reward lands). The engine
// draws no particles; the component keeps whether the effect is playing and
// how often it was started, so the game can fire it and tests can see that.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
    COMPONENT(engine, ParticleSystem)
public:
    // Colour (RGBA, 0..1) the effect's particles are born with.
    glm::vec4 startColor{1.0f};

    // Starts the effect.
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    // Times Play was called.
    int playCount() const { return playCount_; }

private:
    bool playing_ = false;
    int playCount_ = 0;
};

} // namespace engine
