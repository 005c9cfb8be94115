#pragma once
// The tween library's front door: tweens of any value through a getter and a
// setter, sequences, punches and shakes, and the operations on every tween
// by id or target (kill, complete, pause, play, tests) with the library's
// defaults.
//
//   DOTween::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1.0f, 0.5f);
//   DOTween::To([&] { return shown; }, [&](int v) { shown = v; SetText(v); }, target, 0.75f);
//   DOTween::Kill(this);            // every tween whose id or target is this
//
// New tweens play at once; they first move in the frame's tween phase.

#include <functional>
#include <type_traits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace detail {
template <typename T>
inline constexpr bool kTweenableValue = std::is_same_v<T, float> || std::is_same_v<T, int> ||
                                        std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                                        std::is_same_v<T, glm::vec4>;

template <typename T>
Tweener MakeValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration,
                         bool snapping = false);
// Starts playing a new tween with the library's defaults (tweeners take the
// default ease, sequences run their time line unwarped).
void Launch(const std::shared_ptr<TweenCore>& core, float duration);
} // namespace detail

class DOTween {
public:
    // The library's settings, read when a tween is made.
    static inline Ease defaultEaseType = Ease::OutQuad;
    static inline LoopType defaultLoopType = LoopType::Restart;
    static inline bool defaultAutoKill = true;
    static inline float defaultEaseOvershootOrAmplitude = kDefaultEaseOvershoot;
    static inline float defaultEasePeriod = kDefaultEasePeriod;

    // A tween of a float, int (rounded to the nearest whole number, halves to
    // even), 2-, 3- or 4-vector (colours are 4-vectors) from the getter's
    // value when it starts to endValue over `duration` seconds.
    template <typename Getter, typename Setter, typename T>
    static Tweener To(Getter&& getter, Setter&& setter, const T& endValue, float duration) {
        static_assert(detail::kTweenableValue<T>, "DOTween::To tweens float, int and glm 2/3/4-vectors");
        return detail::MakeValueTweener<T>(std::function<T()>(std::forward<Getter>(getter)),
                                           std::function<void(T)>(std::forward<Setter>(setter)), endValue, duration);
    }

    // A new, empty sequence, playing.
    static engine::Sequence Sequence();

    // Shakes the value back and forth around its start, `vibrato` times a
    // second, out to `direction` and back by `elasticity` (0..1) of it,
    // ending on the start.
    static Tweener Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter,
                         const glm::vec3& direction, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Shakes the value around its start in random directions (from the
    // engine's Random stream, so a fixed seed replays it), `vibrato` times a
    // second, up to `strength` on each axis, turning by up to `randomness`
    // degrees between shakes, fading out when asked, ending on the start.
    static Tweener Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                         const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                         bool ignoreZAxis = true, bool fadeOut = true);

    // By id or target.
    static int Kill(const TweenId& idOrTarget, bool complete = false);
    static int Complete(const TweenId& idOrTarget);
    static int Pause(const TweenId& idOrTarget);
    static int Play(const TweenId& idOrTarget);
    static int Restart(const TweenId& idOrTarget, bool includeDelay = true);
    static bool IsTweening(const TweenId& idOrTarget, bool alsoCheckIfIsPlaying = false);
    // Every tween.
    static int KillAll(bool complete = false);
    static int CompleteAll();
    static int TotalActiveTweens();
    static int TotalPlayingTweens();
    // Room for this many tweens and sequences before the list has to grow.
    static void SetTweensCapacity(int tweeners, int sequences);
};

} // namespace engine
