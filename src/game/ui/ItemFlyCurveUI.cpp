/*
 * Builds one sequence for the whole effect: the label pops in, the tag of a double reward jumps
 * into it, the label fades and rises, and the icons jump to the target. The schedule is laid out
 * in multiples of timeFade (F) and timeDelay (D). The sequence and the separate icon fades carry
 * the component as their id, which is how FlyTo, StopJump and OnDisable cut a run short. A cut run
 * can leave parts half moved, faded or tinted, so FlyTo resets positions, alpha and colour before
 * it builds the next one.
 */
#include "ui/ItemFlyCurveUI.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/audio/AudioManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/GameHelper.h"
#include "ui/UIExtention.h"

namespace {

using engine::RectTransformOf;

void SetAlpha(engine::Graphic* g, float a) {
    glm::vec4 c = g->color();
    c.a = a;
    g->set_color(c);
}

// The graphic is held through a Ref, so the tween does nothing once it is gone. The fade starts
// from the alpha the graphic has when it begins, so callers set that first.
engine::Tweener FadeTo(engine::Graphic* g, float alpha, float duration) {
    engine::Ref<engine::Graphic> ref(g);
    return engine::DOTween::To([ref] { return ref ? ref->color().a : 0.0f; },
                               [ref](float a) {
                                   if (ref) SetAlpha(ref.get(), a);
                               },
                               alpha, duration)
        .SetTarget(g);
}


} // namespace

void ItemFlyCurveUI::Awake() { HideAll(); }

void ItemFlyCurveUI::OnDisable() { StopJump(); }

void ItemFlyCurveUI::HideAll() {
    for (const auto& image : images) {
        if (image) image->gameObject()->SetActive(false);
    }
    if (tagImg) tagImg->gameObject()->SetActive(false);
    if (txtPoint) txtPoint->gameObject()->SetActive(false);
}

void ItemFlyCurveUI::StopJump() {
    engine::DOTween::Kill(this);
    HideAll();
}

// Must run before the first flight moves anything, and only once: later the icons may stand
// wherever a jump left them. Null images get placeholder entries so that one index fits all three
// vectors. The images list must not grow after this, because anchorOrg and animations would have
// no entry for the new ones.
void ItemFlyCurveUI::GatherOnce() {
    if (gathered_) return;
    gathered_ = true;
    anchorOrg.clear();
    animations.clear();
    for (const auto& image : images) {
        anchorOrg.push_back(image ? RectTransformOf(image.get())->anchoredPosition() : glm::vec2(0.0f));
        animations.emplace_back(image ? image->GetComponent<engine::Animator>() : nullptr);
    }
    if (tagImg) orgPosTag = RectTransformOf(tagImg.get())->anchoredPosition();
}

engine::Sequence ItemFlyCurveUI::FlyTo(engine::RectTransform* target, int count, std::function<void()> onComplete,
                                       bool isDouble, std::function<void()> onFirstArrive) {
    const float F = timeFade;
    const float D = timeDelay;
    GatherOnce();

    // Cut short whatever ran before, without its actions.
    engine::DOTween::Kill(this);
    for (const auto& image : images) {
        if (image) image->gameObject()->SetActive(false);
    }
    engine::Text* label = txtPoint.get();
    if (label) {
        label->gameObject()->SetActive(true);
        label->transform()->set_localScale(glm::vec3(0.0f));
    }
    if (tagImg) {
        // The last double reward left the tag at the label, where its jump ended.
        RectTransformOf(tagImg.get())->set_anchoredPosition(orgPosTag);
        tagImg->gameObject()->SetActive(isDouble);
    }

    // Only the icons are capped; the label still shows the full count. With 8 images a count of 12
    // flies 8, and a negative count flies none.
    const int flying = std::max(0, std::min(count, static_cast<int>(images.size())));
    for (int i = 0; i < flying; ++i) {
        engine::Image* image = images[static_cast<std::size_t>(i)].get();
        if (!image) continue;
        image->gameObject()->SetActive(true);
        SetAlpha(image, 0.0f);
        RectTransformOf(image)->set_anchoredPosition(anchorOrg[static_cast<std::size_t>(i)]);
        // These fades run beside the sequence, so they need the id themselves to be killed with
        // it. Icon i is opaque at 2F + D * i, which is 0.25F after its take-off.
        FadeTo(image, 1.0f, 2.0f * F).SetEase(engine::Ease::Linear).SetDelay(D * static_cast<float>(i)).SetId(this);
    }

    if (label) {
        // Whole-number half: a double reward of 15 shows "+7" first and "+15" once the tag lands.
        label->set_text("+" + std::to_string(isDouble ? count / 2 : count));
        // White again, since a double reward turns the label green; transparent, since the fade in
        // only starts at F.
        label->set_color({1.0f, 1.0f, 1.0f, 0.0f});
        RectTransformOf(label)->set_anchoredPosition({RectTransformOf(label)->anchoredPosition().x, 0.0f});
    }
    if (tagImg) SetAlpha(tagImg.get(), 0.0f);

    engine::Sequence seq = engine::DOTween::Sequence().SetId(this);
    if (label) {
        engine::Transform* lt = label->transform();
        seq.Insert(0.0f, engine::DOScale(lt, 1.1f, F).SetEase(engine::Ease::Linear));
        seq.Insert(F, engine::DOScale(lt, 1.0f, F).SetEase(engine::Ease::Linear));
        seq.Insert(F, UIExtention::DOFadeAllShadow(label, 1.0f, 1.3f * F, 0.0f, engine::Ease::OutQuad));
    }
    // With F = 0.25 the tag appears from 0.25 to 0.3 s, jumps until 0.55 s, and at that moment the
    // label changes to the full count.
    if (isDouble && tagImg && label) {
        engine::Ref<engine::Image> tag(tagImg.get());
        engine::Ref<engine::Text> labelRef(label);
        engine::Ref<engine::ParticleSystem> fx(fxText.get());
        seq.Insert(F, FadeTo(tagImg.get(), 1.0f, 0.2f * F));
        seq.Insert(1.2f * F, engine::DOJump(tagImg->transform(), label->transform()->position(), 1.0f, 1, F));
        seq.InsertCallback(2.2f * F, [tag, labelRef, fx, count] {
            if (tag) tag->gameObject()->SetActive(false);
            if (!labelRef) return;
            labelRef->set_text("+" + std::to_string(count));
            if (fx) fx->Play();
            labelRef->set_color({0.0f, 1.0f, 0.0f, 1.0f});
            engine::DOPunchScale(labelRef->transform(), glm::vec3(0.2f), 0.2f, 10, 1.0f);
        });
    }
    if (label) {
        // Append starts after everything added so far, so this has to stay ahead of the icon
        // jumps; behind them the label would linger until the last landing.
        seq.Append(UIExtention::DOFadeAllShadow(label, 0.0f, 3.0f * F, 2.0f * F, engine::Ease::Linear));
        engine::Ref<engine::RectTransform> lr(RectTransformOf(label));
        // Inserted at a fixed time, so it does not depend on when the fade out starts: from 0.75
        // to 1.75 s with F = 0.25.
        seq.Insert(3.0f * F, engine::DOTween::To([lr] { return lr ? lr->anchoredPosition().y : 0.0f; },
                                                 [lr](float y) {
                                                     if (lr) lr->set_anchoredPosition({lr->anchoredPosition().x, y});
                                                 },
                                                 kLabelRise, 4.0f * F)
                                 .SetEase(engine::Ease::Linear));
    }

    engine::Ref<engine::RectTransform> targetRef(target);
    // The jumps aim at where the target is now and do not follow it later. Without a target, or
    // with no icon to fly, neither action runs.
    const glm::vec3 end = target ? target->position() : glm::vec3(0.0f);
    for (int i = 0; i < flying && target; ++i) {
        engine::Image* image = images[static_cast<std::size_t>(i)].get();
        if (!image) continue;
        // With the defaults icon 0 takes off at 0.4375 s and icon 2 at 0.5975 s; the punch and the
        // sound come 0.02 s earlier.
        const float takeOff = 1.75f * F + D * static_cast<float>(i);
        engine::Ref<engine::Animator> anim = animations[static_cast<std::size_t>(i)];
        seq.InsertCallback(takeOff - 0.25f * D, [anim] {
            if (anim) anim->Play(kPunchClip);
            AudioManager::PlayOnce(kFlyInSound);
        });
        seq.Insert(takeOff, engine::DOJump(image->transform(), end, jumpPower, 1, kIconJumpTime));
        engine::Ref<engine::Image> imageRef(image);
        engine::Ref<engine::ParticleSystem> explosion(fxExplosion.get());
        // Decided by slot, not by landing: slots 0 and flying - 1 must hold an image for the two
        // actions to run. With a single icon both flags are true.
        const bool first = i == 0;
        const bool last = i == flying - 1;
        seq.InsertCallback(takeOff + kIconJumpTime, [imageRef, targetRef, explosion, first, last, onComplete,
                                                     onFirstArrive] {
            if (imageRef) imageRef->gameObject()->SetActive(false);
            if (targetRef) {
                engine::Transform* t = targetRef.get();
                // Landings are 0.08 s apart while a pulse takes 0.3 s, so the previous one is
                // usually still running. It is stopped and the scale put back to 1 before the next
                // begins.
                engine::DOKill(t);
                t->set_localScale(glm::vec3(1.0f));
                engine::Ref<engine::Transform> tr(t);
                engine::DOScale(t, 1.1f, 0.15f).OnComplete([tr] {
                    if (tr) engine::DOScale(tr.get(), 1.0f, 0.15f);
                });
            }
            if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get()) {
                helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
            }
            if (first && onFirstArrive) onFirstArrive();
            if (last) {
                if (onComplete) onComplete();
                if (explosion && targetRef) {
                    explosion->transform()->set_position(targetRef->position());
                    explosion->Play();
                }
                AudioManager::PlayOnce(kJumpEndSound);
            }
        });
    }
    return seq;
}
