/*
 * Builds one tween sequence per flight: a pop at the start point, then a straight move between
 * each pair of neighbouring curve points, with the turn and the scaling laid over all the moves.
 * Each flight has its own star object, destroyed on completion just before the callback.
 */
#include "modes/pvp/VisualFlyStar.h"

#include <vector>

#include <glm/geometric.hpp>

#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/UiBuilder.h"
#include "ui/VisualFlyCurve.h"

namespace {

// A speed curve that reads 0 or less somewhere would make that step endless;
// the step then takes the plain speed.
constexpr float kMinFlySpeedFactor = 1e-3f;

glm::vec2 FlatStar(const glm::vec3& p) { return {p.x, p.y}; }

} // namespace

void VisualFlyStar::Start() {
    if (starPrefab) starPrefab->gameObject()->SetActive(false);
}

void VisualFlyStar::OnDisable() { engine::DOTween::Kill(this); }

void VisualFlyStar::VisualFly(engine::RectTransform* target, std::function<void()> callback) {
    // With a reference missing there is no flight, but the callback still runs at once, so a
    // caller waiting for the arrival is not held up.
    if (!starPrefab || !startPosition || !target) {
        if (callback) callback();
        return;
    }
    engine::ui::Node node(transform(), "Star");
    node.Rect({0.5f, 0.5f}, starPrefab->sizeDelta()).Image(kStarSprite).Clickless();
    engine::GameObject* copy = node.go();
    engine::RectTransform* star = node.rect();

    // The interface canvas draws in screen space: a point's screen point is its world point.
    const glm::vec3 start = startPosition->position();
    const glm::vec3 end = target->position();
    star->set_position(start);
    star->set_localScale(glm::vec3(0.0f));
    // Without a control point the midpoint stands in, which makes the path straight: from (0, 0)
    // to (100, 40) it is (50, 20).
    const glm::vec2 control = controlPoint ? FlatStar(controlPoint->position()) : (FlatStar(start) + FlatStar(end)) * 0.5f;
    const glm::vec2 control1 = controlPoint1 ? FlatStar(controlPoint1->position()) : control;
    const std::vector<glm::vec3> points =
        pathType == Vornic::CurveType::Quadratic
            ? Vornic::VisualFlyCurve::DrawCurveQuadraticBezier(FlatStar(start), FlatStar(end), segmentCount, control)
            : Vornic::VisualFlyCurve::DrawCurveCubicBezier(FlatStar(start), FlatStar(end), segmentCount, control, control1);

    engine::Sequence fly = engine::DOTween::Sequence();
    fly.SetId(this);
    fly.Append(engine::DOScale(star, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack));
    float flight = 0.0f;
    const int count = static_cast<int>(points.size());
    for (int i = 1; i < count; ++i) {
        const glm::vec3& from = points[static_cast<std::size_t>(i - 1)];
        const glm::vec3 to(points[static_cast<std::size_t>(i)].x, points[static_cast<std::size_t>(i)].y, start.z);
        // The curve is read at the step's end: with 51 points the first step reads it at 1 / 50 =
        // 0.02 and the last at 1. A step of 20 units at velocity 1000 and factor 0.5 then takes 20
        // / 500 = 0.04 seconds.
        float factor = curve.Evaluate(count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f);
        if (factor < kMinFlySpeedFactor) factor = 1.0f;
        const float seconds = velocity > 0.0f ? glm::distance(FlatStar(from), FlatStar(to)) / (velocity * factor) : 0.0f;
        fly.Append(engine::DOMove(star, to, seconds).SetEase(engine::Ease::Linear));
        flight += seconds;
    }
    // Inserted after the loop because the length is the sum of all the steps. Starting at
    // kPopSeconds, where the first move starts, both end together with the last move.
    fly.Insert(kPopSeconds, engine::DOLocalRotate(star, rotation, flight).SetEase(curveRotation));
    fly.Insert(kPopSeconds, engine::DOScale(star, targetScale, flight).SetEase(curveScale));
    engine::Ref<engine::GameObject> flown(copy);
    fly.OnComplete([flown, callback = std::move(callback)] {
        if (flown) engine::Object::Destroy(flown.get());
        if (callback) callback();
    });
}
