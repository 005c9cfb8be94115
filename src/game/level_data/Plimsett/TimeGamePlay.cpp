/*
 * Counts a level's time down frame by frame and, for a limited period, divides the clock's speed
 * by a slow factor. StartTime and StartSlowTime set up two separate timers, both advanced by
 * Update: the countdown and the length of the slow period. ActiveIceSlow plays the matching
 * visuals as a chain of tweens, each started when the one before completes. Those tweens outlast
 * the call that starts them, so they hold checked references, and switching the effect either way
 * first kills the ball and frost tweens.
 */
#include "level_data/Plimsett/TimeGamePlay.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"

namespace Plimsett {

namespace {

// Seconds for the ice ball's flight and for each fade of the frost.
constexpr float kIceTweenSeconds = 1.0f;
// The frost pulses between this alpha and full while slow time runs.
constexpr float kFrostPulseAlpha = 0.5f;
// A slow-time period lasts this many seconds per unit of slow factor.
constexpr float kSlowSecondsPerFactor = 3.0f;
constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};

// Zero and negative values give "00", which covers a clock that has just passed zero; values of
// 100 or more keep all their digits.
std::string TwoDigits(int value) {
    if (value < 1) return "00";
    if (value < 10) return "0" + std::to_string(value);
    return std::to_string(value);
}

// Fades a graphic's alpha, tagged with the graphic.
engine::Tweener Fade(engine::Graphic* graphic, float alpha, float seconds) {
    engine::Ref<engine::Graphic> ref(graphic);
    return engine::DOTween::To([ref] { return ref ? ref->color().a : 0.0f; },
                               [ref](float a) {
                                   if (!ref) return;
                                   glm::vec4 c = ref->color();
                                   c.a = a;
                                   ref->set_color(c);
                               },
                               alpha, seconds)
        .SetTarget(graphic);
}

} // namespace

// Fractions are cut off, not rounded: 125.9 gives 2 minutes and 5 seconds, "02:05". Hours are not
// split off, so 3600 gives "60:00".
std::string TimeGamePlay::FormatTextTime(float time) {
    const int minutes = static_cast<int>(time / 60.0f);
    const int seconds = static_cast<int>(std::fmod(time, 60.0f));
    return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void TimeGamePlay::ShowTime() {
    if (engine::Text* text = text_Time.get()) text->set_text(FormatTextTime(time));
}

void TimeGamePlay::SetTextColor(const glm::vec4& color) {
    if (engine::Text* text = text_Time.get()) text->set_color(color);
}

void TimeGamePlay::StartTime(int timeValue) {
    time = static_cast<float>(timeValue);
    startTime = true;
    ShowTime();
}

void TimeGamePlay::StartSlowTime(float timeBonutsAdd) {
    // Written as a negated test so that NaN, which fails every comparison, is replaced too.
    if (!(timeBonutsAdd > 0.0f)) {
        // A factor of 0 or less would stop or reverse the clock (a division
        // by it): slow time then runs at normal speed.
        engine::Log::Warning("TimeGamePlay: slow factor " + std::to_string(timeBonutsAdd) +
                             " is not positive; using 1");
        timeBonutsAdd = 1.0f;
    }
    // The factor sets both the clock's speed and the period's length. A factor of 4 slows the
    // clock for about 12 real seconds, in which it loses about 12 / 4 = 3 seconds. Calling this
    // during a slow period starts the period again from 0.
    timeBonuts = timeBonutsAdd;
    ActiveIceSlow(true);
    startTimeBonuts = 0.0f;
    checkTimeBonuts = true;
}

void TimeGamePlay::ContinueSlowTime() {
    // Elapsed time above 0 marks a period that was begun and paused. Update resets it to 0 at
    // expiry, so a finished period cannot be resumed.
    if (startTimeBonuts > 0.0f) checkTimeBonuts = true;
}

void TimeGamePlay::Update() {
    const float step = engine::Time::deltaTime();
    // Slow time is handled before the countdown, so in the frame where the period ends the clock
    // already runs at factor 1. The period is measured in undivided frame time and advances even
    // while the countdown is stopped.
    if (checkTimeBonuts) {
        if (startTimeBonuts < timeBonuts * kSlowSecondsPerFactor) {
            startTimeBonuts += step;
            SetTextColor(TextIceColor);
        } else {
            ActiveIceSlow(false);
            checkTimeBonuts = false;
            timeBonuts = 1.0f;
            startTimeBonuts = 0.0f;
            SetTextColor(kWhite);
        }
    }
    if (startTime) {
        // With a factor of 2, a frame of 0.02 seconds takes 0.01 off the clock.
        time -= step / timeBonuts;
        ShowTime();
        if (time <= 0.0f) {
            checkLose = true;
            // Stopping the countdown here keeps this branch from running again on the next frame.
            startTime = false;
            if (engine::Text* text = text_Time.get()) text->set_text("00:00");
        }
    }
}

// Switching on runs in order: the ball flies for 1 second, then the burst appears and the frost
// and ice images fade in for 1 second, then the frost pulses. Switching off hides the ball and
// burst at once and fades the rest out.
void TimeGamePlay::ActiveIceSlow(bool check) {
    const float alpha = check ? 1.0f : 0.0f;
    engine::Image* background = image_background.get();
    // The frost pulse loops without end, so it has to be killed or it would fight the new fade.
    if (background) engine::DOTween::Kill(background);
    engine::GameObject* ball = ballIce.get();
    // A ball still in flight must not land after the effect is switched off.
    if (ball) engine::DOTween::Kill(ball->transform());

    if (check) {
        if (!ball) {
            engine::Log::Warning("TimeGamePlay on " + name() + ": no ice ball; the ice effect is not shown");
            // Only the visuals are skipped: StartSlowTime goes on after this return and the clock
            // still slows.
            return;
        }
        ball->SetActive(true);
        startBall = ball->transform()->position();
        startBallKept_ = true;
        // Without a target the ball stays in place, but the tween still takes its second and then
        // triggers the frost.
        const glm::vec3 end = endBall ? endBall->position() : startBall;
        engine::Ref<engine::Transform> ballTransform(ball->transform());
        engine::Ref<TimeGamePlay> self(this);
        engine::DOTween::To([ballTransform] { return ballTransform ? ballTransform->position() : glm::vec3(0.0f); },
                            [ballTransform](glm::vec3 p) {
                                if (ballTransform) ballTransform->set_position(p);
                            },
                            end, kIceTweenSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(ball->transform())
            .OnComplete([self, alpha] {
                if (!self) return;
                TimeGamePlay* game = self.get();
                if (engine::GameObject* boom = game->boomIce.get()) {
                    boom->SetActive(true);
                    if (game->endBall) boom->transform()->set_position(game->endBall->position());
                }
                if (engine::Image* frost = game->image_background.get()) {
                    frost->gameObject()->SetActive(true);
                    engine::Ref<engine::Image> frostRef(frost);
                    Fade(frost, alpha, kIceTweenSeconds).OnComplete([frostRef] {
                        // The pulse starts only after the fade-in is done, so it swings between
                        // full alpha and 0.5.
                        if (frostRef) Fade(frostRef.get(), kFrostPulseAlpha, kIceTweenSeconds)
                                          .SetLoops(-1, engine::LoopType::Yoyo);
                    });
                }
                for (const engine::Ref<engine::Image>& ice : game->listImageIce)
                    if (ice) Fade(ice.get(), alpha, kIceTweenSeconds);
            });
        return;
    }

    if (engine::GameObject* boom = boomIce.get()) boom->SetActive(false);
    if (ball) ball->SetActive(false);
    for (const engine::Ref<engine::Image>& ice : listImageIce)
        if (ice) Fade(ice.get(), alpha, kIceTweenSeconds);
    if (background) {
        engine::Ref<engine::Image> frostRef(background);
        // The frost object stays active until its fade ends, since hiding it now would cut the
        // fade short.
        Fade(background, alpha, kIceTweenSeconds).OnComplete([frostRef] {
            if (frostRef) frostRef->gameObject()->SetActive(false);
        });
    }
    // Back to where it flew from; never to the unset (0, 0, 0) when the
    // effect is switched off before it ever ran.
    if (ball && startBallKept_) ball->transform()->set_position(startBall);
}

} // namespace Plimsett
