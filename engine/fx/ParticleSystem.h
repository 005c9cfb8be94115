#pragma once
// A burst effect on an object (sparkles when a reward lands). The engine
// draws no particles; the component keeps whether the effect is playing and
// how often it was started, so the game can fire it and tests can see that.

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
    COMPONENT(engine, ParticleSystem)
public:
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
