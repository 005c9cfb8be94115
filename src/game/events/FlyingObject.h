#pragma once
// A small flying reward: an icon with an amount that pops up, curves to a
// target and pulses it on arrival. The golden event's home button flies the
// items won in a level into itself with VisualFly3, showing the win-streak
// multiplier landing on the amount; the in-level screen flies its bonus
// seconds to the clock with VisualFly4, optionally with a token that first
// jumps onto a target of its own. Each flying object is a copy made for one
// flight and destroys itself at the end; destroying it early stops its
// tweens (the callbacks do not run).

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
class Sequence;
class Shadow;
class Text;
} // namespace engine

class EventGolenCurrentPoint;

class FlyingObject : public engine::Component {
    COMPONENT(, FlyingObject)
public:
    // The token's appearance (scale to 1, OutBack with this overshoot), its
    // pause, its side step by kTokenStep canvas units, its one jump of
    // kJumpHeight and the shrink joined with the jump (seconds).
    static constexpr float kTokenAppearSeconds = 0.3f;
    static constexpr float kTokenOvershoot = 4.0f;
    static constexpr float kTokenPauseSeconds = 0.25f;
    static constexpr float kTokenStepSeconds = 0.1f;
    static constexpr glm::vec2 kTokenStep{20.0f, -20.0f};
    static constexpr float kJumpHeight = 50.0f;
    static constexpr float kTokenJumpSeconds = 0.2f;
    static constexpr float kTokenShrinkSeconds = 0.35f;
    // The flight, the scale the object takes during it, the lift of the
    // second control point under the end, and the amount text's fade.
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFlyScaleGolden = 0.82f;
    static constexpr float kFlyScaleBonus = 0.75f;
    static constexpr float kEndControlDrop = 8.0f;
    static constexpr float kFadeDelaySeconds = 0.4f;
    static constexpr float kFadeSeconds = 0.6f;
    // The target's pulse on arrival.
    static constexpr float kPulseScale = 1.5f;
    static constexpr float kPulseSeconds = 0.1f;
    // The amount text's pop once the token or multiplier has landed.
    static constexpr float kTextPopSeconds = 0.15f;
    static constexpr float kTextSettleSeconds = 0.1f;
    static constexpr float kBonusTextPop = 1.2f;

    // With the default fields: the pop lasts kPopSeconds and the token's
    // whole hop kJumpSeconds (its appearance, pause, step and the longer of
    // the jump and the shrink).
    static constexpr float kPopSeconds = 0.3f + 0.1f;
    static constexpr float kJumpSeconds =
        kTokenAppearSeconds + kTokenPauseSeconds + kTokenStepSeconds + kTokenShrinkSeconds;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Text> amount;
    // The second amount the in-level screen writes for its streak part.
    engine::Ref<engine::Text> rewardBonus;
    engine::Ref<engine::RectTransform> rectTransform;
    // The token that jumps to _rectTarget (bonus time).
    engine::Ref<engine::Image> ticket;
    engine::Ref<engine::ParticleSystem> fxItem;
    glm::vec4 colorText_Nor{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 colorText_X2{1.0f, 0.85f, 0.2f, 1.0f};
    std::vector<engine::Ref<engine::Shadow>> listShadowsText;
    glm::vec4 colorOutLine_Normal{0.2f, 0.2f, 0.2f, 1.0f};
    glm::vec4 colorOutLine_X2{0.6f, 0.2f, 0.0f, 1.0f};
    // The multiplier badge that jumps onto the amount.
    engine::Ref<EventGolenCurrentPoint> eventGolenCurrentPoint;
    float scale_Step_1 = 1.6f;
    float timeScale_Step_1 = 0.3f;
    float timeScale_Step_1_0 = 0.1f;
    float scale_Text_Step_x2 = 1.6f;
    float time_Delay_Step_2 = 0.3f;
    glm::vec2 startPos{4.0f, 6.0f};
    engine::Ref<engine::RectTransform> _rectTarget;

    void SetSprite(const engine::Sprite& sprite);
    void SetSize(glm::vec3 size);
    // The amount's colours before (false) or after (true) a multiplier.
    void setVisualText(bool isX2);

    // The golden items' flight from start to end (local positions in the
    // object's parent): the pop, the multiplier landing on the amount when
    // the applied step's multiplier is 2 or more, the flight, the target's
    // pulse, onComplete, then the object goes. The two multiplier callbacks
    // run only when the applied step is above 0.
    void VisualFly3(glm::vec3 start, glm::vec3 end, engine::Transform* endTransform, engine::Ease curve,
                    std::function<void()> onX2Start, std::function<void()> onX2Move,
                    std::function<void()> onComplete);
    // The bonus-time flight; with isJump the token first jumps onto
    // _rectTarget and onJumpDone runs when it lands.
    void VisualFly4(glm::vec3 start, glm::vec3 end, engine::Transform* endTransform, engine::Ease curve,
                    std::function<void()> onJumpDone, std::function<void()> onComplete, bool isJump);
    // A "+1" that floats up and fades.
    void VisualFlyUp();
    void playSoundFlyIn();

protected:
    void OnDestroy() override;

private:
    // The pop of both flights, appended to the sequence.
    void AppendPop(engine::Sequence& sequence, engine::Ease curve);
    // The flight to end joined with the scale and the fade, and the arrival.
    void AppendFlight(engine::Sequence& sequence, glm::vec3 start, glm::vec3 end, engine::Transform* endTransform,
                      engine::Ease curve, float flyScale, std::function<void()> onComplete);
};
