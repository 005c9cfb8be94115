/*
 * Keeps the live particles in parallel arrays where one index is one particle, so Emit appends to
 * all of them and Kill shrinks all of them together. Update hands the frame's time to Simulate,
 * which first ages and moves what is alive and then births new particles through Emit. Play mixes
 * the effect's id into its random stream on the first call, and the onPlay handlers run only after
 * the burst is born. ParticleAt reads the arrays back for drawing, with the curves applied at the
 * particle's age.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/core/Transform.h"
#include "engine/loop/Time.h"

namespace engine {

namespace {

constexpr float kDegToRad = 0.0174532925f;
constexpr float kTwoPi = 6.28318530718f;

template <typename T>
T Between(const T& start, const T& middle, const T& end, float life) {
    const float t = std::clamp(life, 0.0f, 1.0f);
    if (t < 0.5f) return start + (middle - start) * (t * 2.0f);
    // The second half of the life is stretched to 0..1: a life of 0.75 gives (0.75 - 0.5) * 2 =
    // 0.5, half way from middle to end.
    return middle + (end - middle) * ((t - 0.5f) * 2.0f);
}

} // namespace

float ParticleCurve::Evaluate(float life) const { return Between(start, middle, end, life); }

glm::vec4 ParticleGradient::Evaluate(float life) const { return Between(start, middle, end, life); }

float ParticleSystem::Draw(const ParticleRange& range) {
    // xorshift32: quick, and the same stream for the same effect every run.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The 24 bits left by the shift fit a float exactly, so dividing by 2^24 gives a value from 0
    // up to, but not including, 1.
    const float unit = static_cast<float>(random_ >> 8) * (1.0f / 16777216.0f);
    return range.min + (range.max - range.min) * unit;
}

void ParticleSystem::Play() {
    const std::size_t room = static_cast<std::size_t>(std::max(0, maxParticles));
    for (auto* v : {&age_, &lifetime_, &size_, &rotation_, &spin_, &mix_}) v->reserve(room);
    position_.reserve(room);
    velocity_.reserve(room);
    // Only the first Play mixes in the id; a replay goes on from where the stream stands.
    if (playCount_ == 0) {
        // Each effect its own stream (ids are handed out in order, so a run
        // replays the same), never the stuck state 0.
        random_ ^= static_cast<std::uint32_t>(GetInstanceID()) * 2654435761u;
        if (random_ == 0) random_ = 0x9e3779b9u;
    }
    playing_ = true;
    emitting_ = true;
    elapsed_ = 0.0f;
    owed_ = 0.0f;
    ++playCount_;
    // Particles still alive from an earlier Play stay, and count against maxParticles here.
    Emit(burstCount);
    onPlay.Raise();
}

void ParticleSystem::Stop() {
    playing_ = false;
    emitting_ = false;
}

// Leaves the emission as it is: an emitting effect can still birth more afterwards.
void ParticleSystem::Clear() {
    position_.clear();
    velocity_.clear();
    age_.clear();
    lifetime_.clear();
    size_.clear();
    rotation_.clear();
    spin_.clear();
    mix_.clear();
}

void ParticleSystem::Emit(int count) {
    const bool world = simulationSpace == ParticleSpace::World;
    const glm::mat4 toWorld = world ? transform()->localToWorldMatrix() : glm::mat4(1.0f);
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        // With direction 90 and arc 360, a draw of 0.25 gives 90 + (0.25 - 0.5) * 360 = 0 degrees,
        // along the x axis.
        const float heading = (direction + (Draw({0.0f, 1.0f}) - 0.5f) * arc) * kDegToRad;
        // Evenly over the disc: the radius grows with the root of a draw.
        const float around = Draw({0.0f, kTwoPi});
        const float reach = emitRadius * std::sqrt(Draw({0.0f, 1.0f}));
        const bool flat = plane == Plane::XZ;
        const glm::vec3 out = flat ? glm::vec3(std::cos(heading), 0.0f, std::sin(heading))
                                   : glm::vec3(std::cos(heading), std::sin(heading), 0.0f);
        glm::vec3 at = flat ? glm::vec3(std::cos(around) * reach, 0.0f, std::sin(around) * reach)
                            : glm::vec3(std::cos(around) * reach, std::sin(around) * reach, 0.0f);
        glm::vec3 velocity = out * Draw(startSpeed);
        if (world) {
            at = glm::vec3(toWorld * glm::vec4(at, 1.0f));
            // The 0 in w leaves out the object's position but keeps its turn and scale.
            velocity = glm::vec3(toWorld * glm::vec4(velocity, 0.0f));
        }
        position_.push_back(at);
        velocity_.push_back(velocity);
        age_.push_back(0.0f);
        // The floor keeps the lifetime above zero, because ParticleAt divides by it.
        lifetime_.push_back(std::max(Draw(startLifetime), 1e-3f));
        size_.push_back(Draw(startSize));
        rotation_.push_back(Draw(startRotation));
        spin_.push_back(Draw(angularVelocity));
        mix_.push_back(randomBetweenColors ? Draw({0.0f, 1.0f}) : 0.0f);
    }
}

void ParticleSystem::Kill(std::size_t index) {
    // The last one takes its place: order among particles does not matter.
    const std::size_t last = age_.size() - 1;
    position_[index] = position_[last];
    velocity_[index] = velocity_[last];
    age_[index] = age_[last];
    lifetime_[index] = lifetime_[last];
    size_[index] = size_[last];
    rotation_[index] = rotation_[last];
    spin_[index] = spin_[last];
    mix_[index] = mix_[last];
    mix_.pop_back();
    position_.pop_back();
    velocity_.pop_back();
    age_.pop_back();
    lifetime_.pop_back();
    size_.pop_back();
    rotation_.pop_back();
    spin_.pop_back();
}

void ParticleSystem::Simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0.0f)) return;
    glm::vec3 fall(0.0f, -gravity, 0.0f);
    if (simulationSpace == ParticleSpace::World)
        fall = glm::vec3(transform()->localToWorldMatrix() * glm::vec4(fall, 0.0f));
    // The exponential makes the drag independent of the frame rate: two half steps multiply to the
    // same factor as one whole step.
    const float keep = drag > 0.0f ? std::exp(-drag * seconds) : 1.0f;
    for (std::size_t i = 0; i < age_.size();) {
        age_[i] += seconds;
        if (age_[i] >= lifetime_[i]) {
            // The index stays put, since Kill has moved a particle not yet stepped into this slot.
            Kill(i);
            continue;
        }
        velocity_[i] = velocity_[i] * keep + fall * seconds;
        position_[i] += velocity_[i] * seconds;
        rotation_[i] += spin_[i] * seconds;
        ++i;
    }
    if (emitting_) {
        elapsed_ += seconds;
        if (rateOverTime > 0.0f) {
            // At 10 per second, a step of 0.25 s owes 2.5: two are born and 0.5 is carried over.
            owed_ += rateOverTime * seconds;
            const int born = static_cast<int>(owed_);
            owed_ -= static_cast<float>(born);
            Emit(born);
        }
        if (elapsed_ >= duration) {
            if (loop) {
                // Keeps the overshoot, so 1.25 s into a duration of 1 continues at 0.25. A step
                // that spans several durations still gives a single burst.
                elapsed_ = std::fmod(elapsed_, std::max(duration, 1e-3f));
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    // Checked after the emission, so particles born in this step keep the effect playing.
    if (playing_ && !emitting_ && age_.empty()) playing_ = false;
}

// The index must lie in 0..particleCount() - 1; it is not checked.
ParticleSystem::Shown ParticleSystem::ParticleAt(int index) const {
    const auto i = static_cast<std::size_t>(index);
    const float life = age_[i] / lifetime_[i];
    Shown shown;
    shown.position = position_[i];
    shown.size = size_[i] * sizeOverLifetime.Evaluate(life);
    const glm::vec4 born = startColor + (startColor2 - startColor) * mix_[i];
    shown.color = born * colorOverLifetime.Evaluate(life);
    shown.rotation = rotation_[i];
    return shown;
}

void ParticleSystem::OnEnable() {
    // The first time, the builder may still be setting the effect up: its
    // Start decides.
    if (started_ && playOnAwake) Play();
}

void ParticleSystem::Start() {
    started_ = true;
    if (playOnAwake) Play();
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

} // namespace engine
