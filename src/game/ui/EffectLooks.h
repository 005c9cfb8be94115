#pragma once
// The looks of the game's particle effects, set on an effect when its
// object is built. On canvases sizes and speeds are canvas units of the
// 1080 x 1920 reference; on the board, board units (a hole's spacing is
// about one). An effect that is not given a look keeps the engine's
// default: a small burst of sparks for a canvas.

#include <glm/vec4.hpp>

namespace engine {
class ParticleSystem;
}

namespace EffectLooks {

// Warm gold of reward sparks.
inline constexpr glm::vec4 kGold{1.0f, 0.82f, 0.3f, 1.0f};
// White with a touch of blue, for stars and sparkles.
inline constexpr glm::vec4 kStar{0.9f, 0.95f, 1.0f, 1.0f};

// A canvas burst of glowing sparks in the colour (a reward landing, a
// popup's star).
void UiSparkBurst(engine::ParticleSystem& fx, const glm::vec4& color = kGold);
// Confetti thrown up from the sides of the win screen, falling back in
// two colours and the shades between them.
void WinConfetti(engine::ParticleSystem& fx, const glm::vec4& from, const glm::vec4& to);
// The big burst of a chest as it opens: gold flung all round, falling.
void ChestBurst(engine::ParticleSystem& fx);
// A trail of glowing points left behind a flying item (boosters, coins).
void FlightTrail(engine::ParticleSystem& fx, const glm::vec4& color = kGold);
// A sparkle on the board in the colour: points flung over the board (the
// object's x-z plane); with playWhenMade it plays as its object first runs.
void BoardSparkle(engine::ParticleSystem& fx, const glm::vec4& color, bool playWhenMade);
// A blast on the board: a dense burst of squares, quick and wide.
void BoardBlast(engine::ParticleSystem& fx, const glm::vec4& color, bool playWhenMade);

} // namespace EffectLooks
