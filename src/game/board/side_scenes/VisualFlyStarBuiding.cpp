/*
 * Runs the star's whole flight as one tween sequence: two changes of scale, then a chain of short
 * straight moves along a Bezier path, with turning and scaling laid over the moves. SegmentSeconds
 * sets how long each move takes. The sequence carries this object as its id, which is how
 * OnDisable finds and ends it. The closures hold engine references and check them, since the
 * objects may be gone by the time they run.
 */
#include "board/side_scenes/VisualFlyStarBuiding.h"

#include <glm/geometric.hpp>

#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "sdk/GameHelper.h"
#include "ui/VisualFlyCurve.h"

namespace Vornic {

namespace {

// A speed curve that reads 0 or less somewhere would make that step
// endless; the step then takes the plain speed.
constexpr float kMinSpeedFactor = 1e-3f;

glm::vec2 Flat(const glm::vec3& p) { return {p.x, p.y}; }

} // namespace

float VisualFlyStarBuiding::SegmentSeconds(const glm::vec3& from, const glm::vec3& to, int i, int pointCount) const {
    // Point i is mapped to 0..1 along the path: with 51 points, i = 25 reads the curve at 0.5. A
    // lone point reads it at 0, which avoids dividing by zero.
    const float t = pointCount > 1 ? static_cast<float>(i) / static_cast<float>(pointCount - 1) : 0.0f;
    float factor = curve.Evaluate(t);
    if (factor < kMinSpeedFactor) factor = 1.0f;
    const float speed = velocity * factor;
    // For 20 units at velocity 1000, a factor of 1 gives 0.02 seconds and 0.5 gives 0.04. A
    // velocity of 0 or less makes the step take no time.
    return speed > 0.0f ? glm::distance(from, to) / speed : 0.0f;
}

void VisualFlyStarBuiding::VisualFly(const glm::vec3& effectPosition, std::function<void()> callback) {
    engine::RectTransform* star = StarObject.get();
    // Without a star or either end there is nothing to fly, so the caller is told at once rather
    // than left waiting.
    if (!star || !startPosition || !endPosition) {
        if (callback) callback();
        return;
    }
    star->set_localScale(glm::vec3(0.0f));
    star->set_localEulerAngles(glm::vec3(0.0f));
    star->gameObject()->SetActive(true);
    if (obj_Image) obj_Image->SetActive(true);
    if (obj_Trail) obj_Trail->SetActive(true);

    // The interface canvas draws in screen space, so a point's screen point
    // is its world point.
    const glm::vec3 start = startPosition->position();
    const glm::vec3 end = endPosition->position();
    star->set_position(start);
    // The burst is only placed here; it plays when the star arrives.
    if (vfx_Boom) vfx_Boom->transform()->set_position(effectPosition);
    AudioManager* audio = AudioManager::Instance();
    if (clip_starCompeleted) audio->PlayOneShot(clip_starCompeleted);

    // A control point midway between the ends bends nothing, so without one the star flies
    // straight. A missing second control point repeats the first.
    const glm::vec2 control = controlPoint ? Flat(controlPoint->position()) : (Flat(start) + Flat(end)) * 0.5f;
    const glm::vec2 control1 = controlPoint1 ? Flat(controlPoint1->position()) : control;
    const std::vector<glm::vec3> points =
        pathType == CurveType::Quadratic
            ? VisualFlyCurve::DrawCurveQuadraticBezier(Flat(start), Flat(end), segmentCount, control)
            : VisualFlyCurve::DrawCurveCubicBezier(Flat(start), Flat(end), segmentCount, control, control1);

    engine::Ref<VisualFlyStarBuiding> self(this);
    engine::Ref<engine::RectTransform> starRef(star);
    engine::Sequence seq = engine::DOTween::Sequence();
    seq.SetId(this);
    seq.Append(engine::DOScale(star, kPopScale, kPopSeconds));
    seq.AppendCallback([self] {
        if (self && self->vfx_Scale && self->startPosition) {
            self->vfx_Scale->transform()->set_position(self->startPosition->position());
            self->vfx_Scale->Play();
        }
    });
    seq.Append(engine::DOScale(star, kSettleScale, kPopSeconds));
    // The two scale steps take 0.2 seconds each, so the moves begin at 0.4, and the turn and
    // scaling are inserted at that time.
    const float flightStart = 2.0f * kPopSeconds;
    seq.AppendCallback([self] {
        if (self && self->clip_starTrail) AudioManager::Instance()->PlayOneShot(self->clip_starTrail);
    });
    float flight = 0.0f;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i + 1 < count; ++i) {
        const glm::vec3 to(points[static_cast<std::size_t>(i + 1)].x, points[static_cast<std::size_t>(i + 1)].y,
                           start.z);
        const float seconds = SegmentSeconds(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>(i + 1)],
                                             i, count);
        seq.Append(engine::DOMove(star, to, seconds).SetEase(engine::Ease::Linear));
        flight += seconds;
    }
    // These two need the full flight time, so they can be added only after the loop has summed it;
    // they then end together with the last move.
    seq.Insert(flightStart, engine::DOLocalRotate(star, rotation, flight).SetEase(curveRotation));
    seq.Insert(flightStart, engine::DOScale(star, targetScale, flight).SetEase(curveScale));
    seq.OnComplete([self, starRef, callback] {
        if (!self) return;
        if (self->vfx_Boom) self->vfx_Boom->Play();
        if (self->obj_Image) self->obj_Image->SetActive(false);
        if (self->obj_Trail) self->obj_Trail->SetActive(false);
        if (starRef) starRef->gameObject()->SetActive(false);
        if (self->clip_starEnd) AudioManager::Instance()->PlayOneShot(self->clip_starEnd);
        if (zentrik::sdk::GameHelper* helper = zentrik::sdk::GameHelper::Instance.get())
            helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
        if (callback) callback();
        if (self->targetFly)
            engine::DOPunchScale(self->targetFly.get(), glm::vec3(kPunch), kPunchSeconds, kPunchVibrato, 1.0f)
                .SetId(self.get());
    });
}

void VisualFlyStarBuiding::OnDisable() { engine::DOTween::Kill(this); }

} // namespace Vornic
