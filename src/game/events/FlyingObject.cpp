/*
 * Animates a reward item with its amount text as tween sequences. VisualFly3 and VisualFly4 share
 * one pattern: AppendPop scales the item in, an optional token jumps onto the amount, and
 * AppendFlight carries the item along a curve to its target and destroys it there. VisualFlyUp
 * instead lets the item rise, fade partly and go. The sequences are built up front from the
 * positions at the time of the call, so the object has to be placed beforehand. They carry this
 * object as id, by which OnDestroy stops them.
 */
#include "events/FlyingObject.h"

#include <charconv>
#include <string>
#include <utility>

#include "core/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "events/EventGolenCurrentPoint.h"
#include "events/EventGoldenManager.h"
#include "ui/UIExtention.h"

namespace {

// Sounds of the flights.
constexpr const char* kSfxCollectProgress = "SFX_Collect_Progress";
constexpr const char* kSfxMatchPop = "SFX_Match_Pop";
constexpr const char* kSfxFlyIn = "SFX_Item_Fly_In";
// The float-up: its first scale, rise and the alpha it fades to.
constexpr float kFloatUpAppearSeconds = 0.4f;
constexpr float kFloatUpScale = 0.5f;
constexpr float kFloatUpRise = 130.0f;
constexpr float kFloatUpRiseSeconds = 0.7f;
constexpr float kFloatUpAlpha = 0.4f;

// The text read as a decimal integer; 0 when it is none.
int ReadAmount(const engine::Text* text) {
    if (!text) return 0;
    const std::string& value = text->text();
    int n = 0;
    // Reads leading digits and stops at the first other character: "12a" gives 12. A leading plus
    // sign or space, or a number too large for int, leaves 0.
    std::from_chars(value.data(), value.data() + value.size(), n);
    return n;
}

// The curve starts at p0 and ends at p1; c1 and c2 bend it without being touched in general. At t
// = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
glm::vec3 CubicBezier(const glm::vec3& p0, const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& p1, float t) {
    const float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * c1 + 3.0f * u * t * t * c2 + t * t * t * p1;
}

// The amount text pops to `peak` and settles at `rest`.
void PopText(engine::Text* text, float peak, float rest, const void* id) {
    if (!text) return;
    // A sequence of its own, so the pop plays beside the main sequence without making it longer.
    // The id lets it be stopped together with its owner.
    engine::Sequence pop = engine::DOTween::Sequence();
    pop.SetId(id);
    pop.Append(engine::DOScale(text->transform(), peak, FlyingObject::kTextPopSeconds));
    pop.Append(engine::DOScale(text->transform(), rest, FlyingObject::kTextSettleSeconds));
}

} // namespace

void FlyingObject::SetSprite(const engine::Sprite& sprite) {
    if (engine::Image* icon = image.get()) icon->set_sprite(sprite);
}

void FlyingObject::SetSize(glm::vec3 size) {
    if (engine::Image* icon = image.get()) icon->transform()->set_localScale(size);
}

void FlyingObject::setVisualText(bool isX2) {
    if (engine::Text* text = amount.get()) text->set_color(isX2 ? colorText_X2 : colorText_Nor);
    for (const engine::Ref<engine::Shadow>& shadow : listShadowsText)
        if (engine::Shadow* s = shadow.get()) s->effectColor = isX2 ? colorOutLine_X2 : colorOutLine_Normal;
}

void FlyingObject::playSoundFlyIn() { AudioManager::PlayOnce(kSfxFlyIn); }

// Overshoots the resting scale by 0.2 and settles back. It grows from the scale the object has at
// that moment, so callers set that to zero first.
void FlyingObject::AppendPop(engine::Sequence& sequence, engine::Ease curve) {
    engine::Transform* self = transform();
    sequence.Append(engine::DOScale(self, scale_Step_1 + 0.2f, timeScale_Step_1).SetEase(curve));
    sequence.Append(engine::DOScale(self, scale_Step_1, timeScale_Step_1_0).SetEase(curve));
}

void FlyingObject::AppendFlight(engine::Sequence& sequence, glm::vec3 start, glm::vec3 end,
                                engine::Transform* endTransform, engine::Ease curve, float flyScale,
                                std::function<void()> onComplete) {
    engine::Transform* self = transform();
    // Taken while the sequence is being built, not when the flight begins, so the object must
    // already stand where the flight is to start.
    const glm::vec3 from = self->localPosition();
    // The start point serves as the first control point, shifted by startPos in x and y. The
    // second lies kEndControlDrop below the end, so the item comes into the target from
    // underneath.
    const glm::vec3 first(start.x - startPos.x, start.y - startPos.y, start.z);
    const glm::vec3 second(end.x, end.y - kEndControlDrop, end.z);
    engine::Ref<FlyingObject> ref(this);
    engine::Ref<engine::Transform> target(endTransform);
    engine::Tweener flight = engine::DOTween::To([] { return 0.0f; },
                                                 [ref, from, first, second, end](float t) {
                                                     if (FlyingObject* flying = ref.get())
                                                         flying->transform()->set_localPosition(
                                                             CubicBezier(from, first, second, end, t));
                                                 },
                                                 1.0f, kFlySeconds);
    flight.SetEase(engine::Ease::InQuart);
    // The object is destroyed last, after the target's pulse has been started and the caller told.
    // The pulse has the target as its id, so stopping this object's tweens does not reach it.
    flight.OnComplete([ref, target, onComplete = std::move(onComplete)] {
        // The pulse belongs to the target, so it plays out after the object has gone.
        if (engine::Transform* box = target.get()) {
            engine::Sequence pulse = engine::DOTween::Sequence();
            pulse.SetId(box);
            pulse.Append(engine::DOScale(box, kPulseScale, kPulseSeconds));
            pulse.Append(engine::DOScale(box, 1.0f, kPulseSeconds));
        }
        if (onComplete) onComplete();
        if (FlyingObject* flying = ref.get()) engine::Object::Destroy(flying->gameObject());
    });
    sequence.Append(engine::DOScale(self, flyScale, kFlySeconds).SetEase(curve));
    // Joined to the scale tween, so both begin together and, being equally long, end together.
    sequence.Join(flight);
    if (engine::Text* text = amount.get()) {
        // The sequence now ends with the flight, so its duration less kFlySeconds is the moment
        // the flight begins; the fade starts kFadeDelaySeconds after that. This has to come after
        // the flight has been added, or the time would be counted from an earlier step.
        const float at = sequence.Duration(false) - kFlySeconds + kFadeDelaySeconds;
        sequence.Insert(at, UIExtention::DOFadeAllShadow(text, 0.0f, kFadeSeconds, 0.0f, engine::Ease::OutQuad, this));
    }
}

void FlyingObject::VisualFly3(glm::vec3 start, glm::vec3 end, engine::Transform* endTransform, engine::Ease curve,
                              std::function<void()> onX2Start, std::function<void()> onX2Move,
                              std::function<void()> onComplete) {
    EventGoldenManager* manager = EventGoldenManager::Current();
    // Without a manager or its data this is 0, which keeps both X2 callbacks from being called.
    const int tempStep = manager && manager->goldenData ? manager->goldenData->multiPointStateTemp : 0;
    setVisualText(false);
    AudioManager::PlayOnce(kSfxCollectProgress);
    transform()->set_localScale(glm::vec3(0.0f));
    // Called at once, while the sequence is still being built, unlike onX2Move, which waits for
    // its turn in the sequence.
    if (onX2Start && tempStep > 0) onX2Start();

    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    AppendPop(sequence, curve);

    int n = ReadAmount(amount.get());
    const int x = manager ? manager->MultiPoint() : 1;
    // The text then already holds the multiplied amount, so it is brought back to the base first:
    // "30" with a factor of 3 shows 10 until the badge lands and makes it 30 again. Testing x
    // avoids a division by zero.
    if (tempStep > 0 && x > 0) n /= x;
    if (engine::Text* text = amount.get()) text->set_text(std::to_string(n));

    EventGolenCurrentPoint* badge = eventGolenCurrentPoint.get();
    if (badge && x >= 2) {
        badge->Init({});
        badge->UpdatePointTemp();
        badge->gameObject()->SetActive(true);
        engine::RectTransform* box = engine::RectTransformOf(badge);
        box->set_localScale(glm::vec3(0.0f));
        engine::RectTransform* amountBox = amount ? engine::RectTransformOf(amount.get()) : nullptr;
        // The badge lands on the amount text, or back on its own starting point when there is no
        // text. Anchored positions are relative to the anchors, so the two boxes need matching
        // parents and anchors to meet.
        const glm::vec2 landing = amountBox ? amountBox->anchoredPosition() : box->anchoredPosition();
        sequence.Append(engine::DOScale(box, 1.0f, kTokenAppearSeconds).SetEase(engine::Ease::OutBack, kTokenOvershoot));
        sequence.AppendInterval(kTokenPauseSeconds);
        sequence.Append(
            engine::DOAnchorPos(box, box->anchoredPosition() + kTokenStep, kTokenStepSeconds).SetEase(engine::Ease::OutQuad));
        sequence.Append(engine::DOJumpAnchorPos(box, landing, kJumpHeight, 1, kTokenJumpSeconds).SetEase(engine::Ease::InSine));
        engine::Ref<FlyingObject> ref(this);
        // Shrinks during the jump; InExpo keeps the badge near full size for most of that time and
        // lets it vanish at the end.
        sequence.Join(engine::DOScale(box, 0.0f, kTokenShrinkSeconds).SetEase(engine::Ease::InExpo));
        // Runs once the jump is over. The base amount and factor are captured by value, so the
        // text set here does not depend on what the manager holds by then.
        sequence.AppendCallback([ref, n, x] {
            FlyingObject* flying = ref.get();
            if (!flying) return;
            if (engine::ParticleSystem* fx = flying->fxItem.get()) fx->Play();
            flying->setVisualText(true);
            AudioManager::PlayOnce(kSfxMatchPop);
            if (engine::Text* text = flying->amount.get()) {
                text->set_text(std::to_string(n * x));
                PopText(text, flying->scale_Text_Step_x2 + 0.2f, flying->scale_Text_Step_x2, flying);
            }
        });
        // Tied to the end of the whole sequence, including the steps added further down. It is set
        // in this branch alone, so a flight without a badge does not get this sound.
        sequence.OnComplete([ref] {
            if (FlyingObject* flying = ref.get()) flying->playSoundFlyIn();
        });
    } else if (badge) {
        badge->gameObject()->SetActive(false);
    }

    sequence.AppendInterval(time_Delay_Step_2);
    // Placed directly before the flight, so the caller hears of the move as the item sets off.
    sequence.AppendCallback([onX2Move = std::move(onX2Move), tempStep] {
        if (onX2Move && tempStep > 0) onX2Move();
    });
    AppendFlight(sequence, start, end, endTransform, curve, kFlyScaleGolden, std::move(onComplete));
}

void FlyingObject::VisualFly4(glm::vec3 start, glm::vec3 end, engine::Transform* endTransform, engine::Ease curve,
                              std::function<void()> onJumpDone, std::function<void()> onComplete, bool isJump) {
    engine::Transform* self = transform();
    self->set_localScale(glm::vec3(0.0f));
    // Has to come before AppendFlight, which takes this position as the flight's origin. Origin
    // and first control point then coincide.
    self->set_localPosition(glm::vec3(start.x - startPos.x, start.y - startPos.y, start.z));

    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    AppendPop(sequence, curve);
    engine::Ref<FlyingObject> ref(this);
    if (isJump) {
        if (engine::Image* token = ticket.get()) {
            engine::RectTransform* box = engine::RectTransformOf(token);
            token->gameObject()->SetActive(true);
            box->set_localScale(glm::vec3(0.0f));
            engine::RectTransform* targetBox = _rectTarget.get();
            const glm::vec2 landing = targetBox ? targetBox->anchoredPosition() : box->anchoredPosition();
            sequence.Append(
                engine::DOScale(box, 1.0f, kTokenAppearSeconds).SetEase(engine::Ease::OutBack, kTokenOvershoot));
            sequence.AppendInterval(kTokenPauseSeconds);
            sequence.Append(engine::DOAnchorPos(box, box->anchoredPosition() + kTokenStep, kTokenStepSeconds)
                                .SetEase(engine::Ease::OutQuad));
            sequence.Append(
                engine::DOJumpAnchorPos(box, landing, kJumpHeight, 1, kTokenJumpSeconds).SetEase(engine::Ease::InSine));
            sequence.Join(engine::DOScale(box, 0.0f, kTokenShrinkSeconds).SetEase(engine::Ease::InExpo));
        } else {
            // Without a ticket image the sequence still waits, so the bonus step below does not
            // come immediately after the pop.
            sequence.AppendInterval(kJumpSeconds);
        }
        // Once the object is gone this does nothing, and onJumpDone is not called either.
        sequence.AppendCallback([ref, onJumpDone = std::move(onJumpDone)] {
            FlyingObject* flying = ref.get();
            if (!flying) return;
            if (engine::ParticleSystem* fx = flying->fxItem.get()) fx->Play();
            AudioManager::PlayOnce(kSfxCollectProgress);
            if (onJumpDone) onJumpDone();
            PopText(flying->amount.get(), kBonusTextPop, 1.0f, flying);
        });
    }
    sequence.OnComplete([ref] {
        if (FlyingObject* flying = ref.get()) flying->playSoundFlyIn();
    });
    AppendFlight(sequence, start, end, endTransform, curve, kFlyScaleBonus, std::move(onComplete));
}

void FlyingObject::VisualFlyUp() {
    setVisualText(false);
    engine::Image* icon = image.get();
    engine::Text* text = amount.get();
    // The alpha is cleared so that the fade-in starts from nothing. For the text this must follow
    // setVisualText, which sets the whole colour and would bring the alpha back.
    if (icon) icon->set_color({icon->color().r, icon->color().g, icon->color().b, 0.0f});
    if (text) {
        text->set_text("+1");
        text->set_color({text->color().r, text->color().g, text->color().b, 0.0f});
    }
    transform()->set_localScale(glm::vec3(0.0f));
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    sequence.Append(engine::DOScale(transform(), kFloatUpScale, kFloatUpAppearSeconds).SetEase(engine::Ease::OutQuad));
    if (icon) sequence.Join(engine::DOFade(icon, 1.0f, kFloatUpAppearSeconds).SetEase(engine::Ease::OutQuad));
    engine::Ref<FlyingObject> ref(this);
    if (text)
        sequence.Join(UIExtention::DOFadeAllShadow(text, 1.0f, kFloatUpAppearSeconds, 0.0f, engine::Ease::OutQuad, this,
                                                   [ref] {
                                                       if (FlyingObject* flying = ref.get())
                                                           for (const auto& shadow : flying->listShadowsText)
                                                               if (engine::Shadow* s = shadow.get()) s->set_enabled(false);
                                                   }));
    // Uses the assigned box if there is one, otherwise the object's own. The rise is counted from
    // the position at the time of the call and starts after the 0.4 s appearance, so the whole
    // float-up lasts 1.1 s.
    if (engine::RectTransform* box = rectTransform ? rectTransform.get() : engine::RectTransformOf(this))
        sequence.Append(engine::DOAnchorPosY(box, box->anchoredPosition().y + kFloatUpRise, kFloatUpRiseSeconds)
                            .SetEase(engine::Ease::InExpo));
    // Fades during the rise to 0.4 rather than to zero; the item disappears when the sequence ends
    // and destroys it.
    if (icon) sequence.Join(engine::DOFade(icon, kFloatUpAlpha, kFloatUpRiseSeconds).SetEase(engine::Ease::InExpo));
    if (text) sequence.Join(engine::DOFade(text, kFloatUpAlpha, kFloatUpRiseSeconds).SetEase(engine::Ease::InExpo));
    sequence.OnComplete([ref] {
        if (FlyingObject* flying = ref.get()) engine::Object::Destroy(flying->gameObject());
    });
}

// Stops the sequences, text pops and fades that carry this object as id, so none of them goes on
// driving its transform, text or images after it is gone.
void FlyingObject::OnDestroy() { engine::DOTween::Kill(this); }
