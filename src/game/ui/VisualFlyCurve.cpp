/*
 * Samples Bezier curves into points and flies one reward entry along them. Visual turns the start
 * and target into one shared local space, places the control points, samples the path and chains
 * it into a tween sequence that ends by destroying the entry. The sequence carries the component
 * as its id, which is how OnDisable finds it.
 */
#include "ui/VisualFlyCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/ResUI.h"

namespace Vornic {

namespace {

// The flight rises this far above its start before it follows the path.
constexpr float kRise = 100.0f;

// Both lambdas test the Ref on each call, so a tween that outlives its rect reads zero and writes
// nothing.
engine::Tweener AnchorTo(engine::RectTransform* rect, glm::vec2 end, float duration) {
    engine::Ref<engine::RectTransform> ref(rect);
    return engine::DOTween::To([ref] { return ref ? ref->anchoredPosition() : glm::vec2(0.0f); },
                               [ref](glm::vec2 v) {
                                   if (ref) ref->set_anchoredPosition(v);
                               },
                               end, duration)
        .SetTarget(rect);
}

// The point of rect's box under a world point's screen position.
glm::vec2 LocalPointOf(const engine::RectTransform* rect, const glm::vec3& world) {
    glm::vec2 local(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        rect, engine::RectTransformUtility::WorldToScreenPoint(world), local);
    return local;
}

} // namespace

// The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so (0,0), (100,200), (200,0) give
// (100,100).
glm::vec3 VisualFlyCurve::CalculateQuadraticBezierPoint(float t, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2) {
    const float u = 1.0f - t;
    const glm::vec2 p = u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
    return {p, 0.0f};
}

glm::vec3 VisualFlyCurve::CalculateCubicBezierPoint(float t, glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, glm::vec2 p3) {
    const float u = 1.0f - t;
    const glm::vec2 p = u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
    return {p, 0.0f};
}

std::vector<glm::vec3> VisualFlyCurve::DrawCurveQuadraticBezier(glm::vec2 start, glm::vec2 end, int segmentCount,
                                                                glm::vec2 control) {
    // At least one segment keeps the division by s from being by zero. The loop includes i = s, so
    // 4 segments give 5 points and the last one is exactly the end.
    const int s = std::max(segmentCount, 1);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(s) + 1);
    for (int i = 0; i <= s; ++i) {
        points.push_back(CalculateQuadraticBezierPoint(static_cast<float>(i) / static_cast<float>(s), start, control, end));
    }
    return points;
}

std::vector<glm::vec3> VisualFlyCurve::DrawCurveCubicBezier(glm::vec2 start, glm::vec2 end, int segmentCount,
                                                            glm::vec2 control, glm::vec2 control1) {
    const int s = std::max(segmentCount, 1);
    std::vector<glm::vec3> points;
    points.reserve(static_cast<std::size_t>(s) + 1);
    for (int i = 0; i <= s; ++i) {
        points.push_back(
            CalculateCubicBezierPoint(static_cast<float>(i) / static_cast<float>(s), start, control, control1, end));
    }
    return points;
}

void VisualFlyCurve::Visual(const DataResource& data, engine::RectTransform* start) {
    // The second control point is required for a cubic path only; a quadratic one still moves it
    // when it is set.
    if (!start || !targetPosition || !controlPoint || (pathType == CurveType::Cubic && !controlPoint1)) {
        engine::Log::Error("VisualFlyCurve: start, target or control points missing");
        return;
    }
    ResUI* entry = engine::Instantiate<ResUI>(resPrefab, holder ? holder.get() : transform());
    if (!entry) return;
    entry->gameObject()->SetActive(true);
    entry->Init(&data);

    // Start and target are measured in the same space, the start's parent, or the start itself
    // when it has no parent rect.
    const engine::RectTransform* space = start->parentRectTransform() ? start->parentRectTransform() : start;
    const glm::vec2 S = LocalPointOf(space, start->position());
    const glm::vec2 E = LocalPointOf(space, targetPosition->position());
    auto* rect = dynamic_cast<engine::RectTransform*>(entry->transform());
    rect->set_anchoredPosition(S);
    rect->set_localScale(glm::vec3(0.0f));

    // The path begins at x 0, not at the start's x: a start of (300, 50) rises to (0, 150).
    const glm::vec2 rise(0.0f, S.y + kRise);
    controlPoint->set_anchoredPosition({offsetStart.x, S.y + kRise + offsetStart.y});
    if (controlPoint1) {
        // The x offset pushes away from the centre: with an offset of 50, a target at 200 gives
        // 250 and one at -200 gives -250.
        controlPoint1->set_anchoredPosition({E.x >= 0.0f ? E.x + offsetEnd.x : E.x - offsetEnd.x, E.y + offsetEnd.y});
    }
    const std::vector<glm::vec3> path =
        pathType == CurveType::Quadratic
            ? DrawCurveQuadraticBezier(rise, E, segmentCount, controlPoint->anchoredPosition())
            : DrawCurveCubicBezier(rise, E, segmentCount, controlPoint->anchoredPosition(),
                                   controlPoint1->anchoredPosition());

    engine::Sequence seq = engine::DOTween::Sequence().SetId(this);
    seq.Insert(0.0f, AnchorTo(rect, rise, 0.8f));
    seq.Insert(0.0f, engine::DOScale(rect, 1.0f, 0.7f));
    seq.AppendInterval(0.3f);
    // Equals the 0.8 s rise plus the 0.3 s pause above; change it together with them.
    const float pathStart = 1.1f;
    const std::size_t n = path.size();
    // Point 0 is where the rise ended, so the legs start at point 1. There are at least two
    // points, which keeps n - 1 above zero.
    for (std::size_t i = 1; i < n; ++i) {
        const glm::vec2 from(path[i - 1]);
        const glm::vec2 to(path[i]);
        float speed = velocity * curve.Evaluate(static_cast<float>(i) / static_cast<float>(n - 1));
        // A speed curve that stops the flight would never let it arrive.
        if (!(speed > 0.0f)) speed = velocity > 0.0f ? velocity : 1.0f;
        seq.Append(AnchorTo(rect, to, std::hypot(to.x - from.x, to.y - from.y) / speed));
    }
    // Shrinks alongside the path. If the path takes less than this second, the sequence lasts
    // until the shrink ends, and the entry is destroyed after both.
    seq.Insert(pathStart, engine::DOScale(rect, 0.5f, 1.0f));
    engine::Ref<engine::GameObject> flown(entry->gameObject());
    seq.AppendCallback([flown] {
        if (flown) engine::Object::Destroy(flown.get());
    });
}

void VisualFlyCurve::OnDisable() { engine::DOTween::Kill(this); }

} // namespace Vornic
