#pragma once
// A particle effect on an object (sparkles when a reward lands, a burst when
// a chest opens). Play emits the burst and starts the emission; every frame
// the live particles move, age and die, and the renderer draws each one as
// a point (a disc) or a quad (a square turned by its rotation) in its colour
// and size at its age, blended over what lies below it or added to it.
//
// Distances, speeds and sizes are in the object's own units (canvas units
// for an effect on a canvas, world units on the board). A local effect
// keeps its particles where the object carries them; a world one leaves
// them where they were born (a trail behind a flight).
//
// The particles live in flat arrays made once for `maxParticles` when the
// effect first plays: a frame allocates nothing. Each effect draws its
// randomness from a stream of its own, so effects never shift the game's
// seeded Random.
//
// `onPlay` is raised each time it starts, so a drawn look of the object
// (a ring that spreads, a flash) can run with it.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/event/Event.h"

namespace engine {

enum class ParticleRenderMode : std::uint8_t { Point, Quad };
enum class ParticleBlend : std::uint8_t { Alpha, Additive };
enum class ParticleSpace : std::uint8_t { Local, World };

// A value drawn evenly between min and max for each particle.
struct ParticleRange {
    float min = 0.0f;
    float max = 0.0f;
};

// A factor over a particle's life (0 born, 1 dead): straight lines through
// its values at birth, half way and death.
struct ParticleCurve {
    float start = 1.0f;
    float middle = 1.0f;
    float end = 1.0f;
    float Evaluate(float life) const;
};

// A colour factor over a particle's life, like ParticleCurve per channel.
struct ParticleGradient {
    glm::vec4 start{1.0f};
    glm::vec4 middle{1.0f};
    glm::vec4 end{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec4 Evaluate(float life) const;
};

class ParticleSystem : public Component {
    COMPONENT(engine, ParticleSystem)
public:
    // The default look: a burst of sparks of a UI effect, flung out in all
    // directions over a little under a second, shrinking and fading.
    static constexpr int kDefaultBurst = 18;
    static constexpr int kDefaultMaxParticles = 48;

    // Colour (RGBA, 0..1) the effect's particles are born with; with
    // randomBetweenColors each takes its own mix of it and startColor2
    // (confetti of two colours and the shades between).
    glm::vec4 startColor{1.0f};
    glm::vec4 startColor2{1.0f};
    bool randomBetweenColors = false;
    // Seconds a particle lives.
    ParticleRange startLifetime{0.55f, 0.9f};
    // Units per second it is flung out with.
    ParticleRange startSpeed{140.0f, 320.0f};
    // Its width in units at birth.
    ParticleRange startSize{10.0f, 20.0f};
    // Its turn at birth and per second, in degrees (quads show it).
    ParticleRange startRotation{0.0f, 90.0f};
    ParticleRange angularVelocity{-180.0f, 180.0f};
    // Units per second squared pulling it down the object's y axis.
    float gravity = 260.0f;
    // Share of its speed lost per second (0: none).
    float drag = 1.5f;
    // Particles are born on a disc of this radius around the object, and
    // flung out within `arc` degrees around `direction` (0 along the
    // object's x axis, 90 along its y axis).
    float emitRadius = 0.0f;
    float direction = 90.0f;
    float arc = 360.0f;
    // Particles born at Play, and per second while it emits.
    int burstCount = kDefaultBurst;
    float rateOverTime = 0.0f;
    // Seconds it emits for; a looping effect starts over after each.
    float duration = 1.0f;
    bool loop = false;
    // Particles alive at once; those past it are not born.
    int maxParticles = kDefaultMaxParticles;
    // Factors on size and colour over each particle's life.
    ParticleCurve sizeOverLifetime{1.0f, 0.85f, 0.2f};
    ParticleGradient colorOverLifetime;
    ParticleRenderMode renderMode = ParticleRenderMode::Quad;
    ParticleBlend blend = ParticleBlend::Additive;
    ParticleSpace simulationSpace = ParticleSpace::Local;
    // Runs on real time (through a pause of the game clock).
    bool useUnscaledTime = false;
    // Plays when the effect first runs (set before its first frame) and
    // each time its object becomes active again.
    bool playOnAwake = false;
    // The plane particles are born and flung in, in the object's axes: XY
    // faces the object's z axis (a canvas), XZ lies under its y axis (the
    // board seen from above, with the object unturned).
    enum class Plane : std::uint8_t { XY, XZ };
    Plane plane = Plane::XY;
    // Raised by every Play, after the effect counts as playing.
    Event<> onPlay;

    // Starts the effect: the burst is born at once.
    void Play();
    // Ends the emission; the particles alive fade out as they would.
    void Stop();
    // Kills every particle at once.
    void Clear();
    // Births `count` particles now (within maxParticles).
    void Emit(int count);
    // Advances the effect by `seconds` (what each frame does with its time).
    void Simulate(float seconds);
    // Playing from Play until Stop, or until a non-looping effect has
    // emitted for its duration and its last particle died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Times Play was called.
    int playCount() const { return playCount_; }
    int particleCount() const { return static_cast<int>(age_.size()); }

    // A live particle as the renderer draws it: its place (local to the
    // object, or in the world for a world effect), width and colour at its
    // age, and its turn in degrees.
    struct Shown {
        glm::vec3 position{0.0f};
        float size = 0.0f;
        glm::vec4 color{0.0f};
        float rotation = 0.0f;
    };
    Shown ParticleAt(int index) const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    float Draw(const ParticleRange& range);
    void Kill(std::size_t index);

    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;
    int playCount_ = 0;
    float elapsed_ = 0.0f;
    // Particles owed to the emission rate, carried from frame to frame.
    float owed_ = 0.0f;
    std::uint32_t random_ = 0x9e3779b9u;
    // The live particles, one entry each.
    std::vector<glm::vec3> position_;
    std::vector<glm::vec3> velocity_;
    std::vector<float> age_;
    std::vector<float> lifetime_;
    std::vector<float> size_;
    std::vector<float> rotation_;
    std::vector<float> spin_;
    // Its share of startColor2.
    std::vector<float> mix_;
};

} // namespace engine
