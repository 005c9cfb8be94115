#pragma once
// A burst effect on an object (sparkles when a reward lands). The engine
// draws no particles; the component keeps whether the effect is playing and
// how often it was started, so the game can fire it and tests can see that,
// and tells `onPlay` each time it starts, so a drawn look (a ring that
// spreads, a flash) can run with it.

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace engine {

class ParticleSystem : public Component {
    COMPONENT(engine, ParticleSystem)
public:
    // Colour (RGBA, 0..1) the effect's particles are born with.
    glm::vec4 startColor{1.0f};
    // Raised by every Play, after the effect counts as playing.
    Event<> onPlay;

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
