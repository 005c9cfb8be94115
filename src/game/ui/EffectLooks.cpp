/*
 * Each function here writes a look into the fields of an effect it is handed and keeps no state of
 * its own. A field that a look doesn't name keeps the value the effect already had, so a look put
 * over another one blends with it. BoardBlast relies on this: it takes BoardSparkle's look first
 * and then changes some of it.
 */
#include "ui/EffectLooks.h"

#include "engine/fx/ParticleSystem.h"

namespace EffectLooks {

namespace {

// Board effects lie flat: their object is turned so its x-y plane is the
// board's, and nothing falls.
constexpr float kBoardSpeedMin = 1.2f;
constexpr float kBoardSpeedMax = 3.0f;
constexpr float kBoardSizeMin = 0.12f;
constexpr float kBoardSizeMax = 0.28f;
constexpr int kBoardSparks = 16;
constexpr int kBoardBlastSparks = 32;

} // namespace

// There is no rate here, just a burst of 20, which fits under the cap of 32.
void UiSparkBurst(engine::ParticleSystem& fx, const glm::vec4& color) {
    fx.startColor = color;
    fx.burstCount = 20;
    fx.maxParticles = 32;
    fx.startLifetime = {0.45f, 0.8f};
    fx.startSpeed = {220.0f, 520.0f};
    fx.startSize = {16.0f, 30.0f};
    fx.gravity = 0.0f;
    fx.drag = 2.5f;
    fx.renderMode = engine::ParticleRenderMode::Quad;
    fx.blend = engine::ParticleBlend::Additive;
}

// The cap covers the whole show: 40 pieces at once plus 18 a second for 1.6 seconds is about 69,
// under 72. Raise the cap along with the burst, rate or duration.
void WinConfetti(engine::ParticleSystem& fx, const glm::vec4& from, const glm::vec4& to) {
    fx.startColor = from;
    fx.startColor2 = to;
    fx.randomBetweenColors = true;
    fx.burstCount = 40;
    fx.rateOverTime = 18.0f;
    fx.duration = 1.6f;
    fx.maxParticles = 72;
    fx.startLifetime = {1.3f, 2.0f};
    fx.startSpeed = {700.0f, 1300.0f};
    fx.startSize = {18.0f, 34.0f};
    fx.angularVelocity = {-400.0f, 400.0f};
    fx.startRotation = {0.0f, 360.0f};
    fx.direction = 90.0f;
    fx.arc = 70.0f;
    fx.gravity = 1500.0f;
    fx.drag = 1.2f;
    fx.emitRadius = 30.0f;
    fx.sizeOverLifetime = {1.0f, 1.0f, 0.6f};
    // The three keys differ in alpha alone, so a piece keeps its hue and fades out at the end.
    fx.colorOverLifetime = {glm::vec4(1.0f), glm::vec4(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)};
    fx.renderMode = engine::ParticleRenderMode::Quad;
    fx.blend = engine::ParticleBlend::Alpha;
}

void ChestBurst(engine::ParticleSystem& fx) {
    fx.startColor = kGold;
    fx.startColor2 = kStar;
    fx.randomBetweenColors = true;
    fx.burstCount = 44;
    fx.maxParticles = 48;
    fx.startLifetime = {0.7f, 1.2f};
    fx.startSpeed = {400.0f, 900.0f};
    fx.startSize = {14.0f, 30.0f};
    fx.gravity = 900.0f;
    fx.drag = 1.8f;
    fx.renderMode = engine::ParticleRenderMode::Quad;
    fx.blend = engine::ParticleBlend::Additive;
}

// At most about 25 points of the steady flow live at once (45 a second for 0.55 seconds), which
// with the burst of 6 stays below the cap of 40.
void FlightTrail(engine::ParticleSystem& fx, const glm::vec4& color) {
    fx.startColor = color;
    fx.burstCount = 6;
    fx.rateOverTime = 45.0f;
    fx.duration = 1.0f;
    fx.maxParticles = 40;
    fx.startLifetime = {0.3f, 0.55f};
    fx.startSpeed = {20.0f, 80.0f};
    fx.startSize = {12.0f, 22.0f};
    fx.gravity = 0.0f;
    fx.drag = 0.0f;
    // In world space the points stay where they were shed; in the object's own space they would
    // travel with the item and leave no trail.
    fx.simulationSpace = engine::ParticleSpace::World;
    fx.renderMode = engine::ParticleRenderMode::Point;
    fx.blend = engine::ParticleBlend::Additive;
}

void BoardSparkle(engine::ParticleSystem& fx, const glm::vec4& color, bool playWhenMade) {
    fx.startColor = color;
    fx.burstCount = kBoardSparks;
    fx.maxParticles = kBoardSparks;
    fx.startLifetime = {0.4f, 0.75f};
    fx.startSpeed = {kBoardSpeedMin, kBoardSpeedMax};
    fx.startSize = {kBoardSizeMin, kBoardSizeMax};
    fx.emitRadius = 0.15f;
    fx.gravity = 0.0f;
    fx.drag = 3.0f;
    fx.renderMode = engine::ParticleRenderMode::Point;
    fx.blend = engine::ParticleBlend::Additive;
    fx.plane = engine::ParticleSystem::Plane::XZ;
    // Set this before the object first runs, as it is read when the effect awakes.
    fx.playOnAwake = playWhenMade;
}

void BoardBlast(engine::ParticleSystem& fx, const glm::vec4& color, bool playWhenMade) {
    // This call must come first, since it would overwrite the fields set below. Lifetime, drag,
    // plane and playOnAwake stay as it leaves them.
    BoardSparkle(fx, color, playWhenMade);
    fx.burstCount = kBoardBlastSparks;
    fx.maxParticles = kBoardBlastSparks;
    // Speeds run from 3.0 to 6.0, starting where the sparkle's end, and sizes from 0.18 to 0.42.
    fx.startSpeed = {kBoardSpeedMax, kBoardSpeedMax * 2.0f};
    fx.startSize = {kBoardSizeMin * 1.5f, kBoardSizeMax * 1.5f};
    fx.renderMode = engine::ParticleRenderMode::Quad;
}

} // namespace EffectLooks
