/*
 * Implements the screens' helpers for readable enum names, milestone bars, layer changes, aspect
 * ratio and scroll lists. They are static and independent of each other; the one state kept
 * between calls is the compiled word pattern that SpaceOutName uses. Both ChangeLayerRecursive
 * overloads check their target through MissingTarget, then walk the tree with SetLayerInTree. The
 * scroll helpers return quietly when an argument is null.
 */
#include "core/StaticFunction.h"
#include "core/IcuPattern.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

// A capital letter inside a word, or a run of digits, starts a new word.
const icu::RegexPattern* WordStartPattern() {
    static const std::unique_ptr<icu::RegexPattern> pattern = IcuPattern::Compile(R"((\B[A-Z]|\d+))", "StaticFunction");
    return pattern.get();
}

} // namespace

std::string StaticFunction::SpaceOutName(std::string_view name) {
    std::string spaced(name);
    if (const icu::RegexPattern* pattern = WordStartPattern()) {
        // The matcher refers to this string without copying it, so it must stay alive until
        // replaceAll is done.
        const icu::UnicodeString input = icu::UnicodeString::fromUTF8(
            icu::StringPiece(name.data(), static_cast<int32_t>(name.size())));
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(input, status));
        if (U_SUCCESS(status)) {
            // Each match gets a space in front: "UIManager" becomes "U I Manager". A name that
            // starts with digits gains a leading space, which the trim below removes.
            const icu::UnicodeString replaced = matcher->replaceAll(icu::UnicodeString(u" $1"), status);
            if (U_SUCCESS(status)) {
                // toUTF8String appends, so the unspaced name has to go first. If any ICU step
                // fails, that name is what gets returned.
                spaced.clear();
                replaced.toUTF8String(spaced);
            }
        }
    }
    const auto first = spaced.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = spaced.find_last_not_of(' ');
    return spaced.substr(first, last - first + 1);
}
float StaticFunction::GetPercentFill(float currentPoint, std::vector<float>& points) {
    std::sort(points.begin(), points.end());
    if (points.empty()) return 0.0f;

    // With points 10, 20, 40 and currentPoint 25, two passed milestones give 2/3, and 5/20 of the
    // last share brings the fill to 0.75.
    const float share = 1.0f / static_cast<float>(points.size());
    float fill = 0.0f;
    for (std::size_t k = 0; k < points.size(); ++k) {
        if (currentPoint >= points[k]) {
            fill += share;
            continue;
        }
        // Past the first milestone the divisor can't be zero, even with duplicates: currentPoint
        // is at least points[k - 1] and below points[k].
        if (k == 0)
            fill = share * currentPoint / points[0];
        else
            fill += share * (currentPoint - points[k - 1]) / (points[k] - points[k - 1]);
        break;
    }
    // Progress below the first milestone (or a bar whose first milestone is
    // not positive) must not push the bar out of its range.
    return std::clamp(fill, 0.0f, 1.0f);
}

namespace {
// A null fromLayer matches every object. Children are visited even when their parent doesn't
// match, so matching objects deeper down are still moved.
void SetLayerInTree(engine::GameObject* object, int newLayer, const int* fromLayer) {
    if (!fromLayer || object->layer() == *fromLayer) object->set_layer(newLayer);
    for (const auto& child : object->children()) SetLayerInTree(child.get(), newLayer, fromLayer);
}

bool MissingTarget(const engine::Transform* targetTransform) {
    if (targetTransform && targetTransform->IsAlive() && targetTransform->gameObject()) return false;
    engine::Log::Warning("ChangeLayerRecursive: no object given");
    return true;
}
} // namespace

void StaticFunction::ChangeLayerRecursive(engine::Transform* targetTransform, int newLayer) {
    if (MissingTarget(targetTransform)) return;
    SetLayerInTree(targetTransform->gameObject(), newLayer, nullptr);
}

void StaticFunction::ChangeLayerRecursive(engine::Transform* targetTransform, int newLayer, int fromLayer) {
    if (MissingTarget(targetTransform)) return;
    SetLayerInTree(targetTransform->gameObject(), newLayer, &fromLayer);
}

float StaticFunction::DistanceRatioScreen() {
    constexpr float kRatio16By9 = 1.7777778f;
    // No screen reported yet: treat it as 16:9 rather than divide by zero.
    if (engine::Screen::width() <= 0) return 0.0f;
    // The casts avoid integer division: a 1080 x 2400 screen gives 2.222 - 1.778, about 0.444.
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) - kRatio16By9;
}

bool StaticFunction::IsVisibleInScrollRect(const engine::RectTransform* element, const engine::ScrollRect* scrollRect) {
    if (!element || !scrollRect) return false;
    const engine::RectTransform* viewport = scrollRect->viewport.get();
    if (!viewport) viewport = dynamic_cast<const engine::RectTransform*>(scrollRect->transform());
    if (!viewport) return false;
    // Each box spans its first (bottom-left) and third (top-right) corner.
    const auto view = viewport->GetWorldCorners();
    const auto item = element->GetWorldCorners();
    return item[0].x < view[2].x && view[0].x < item[2].x && item[0].y < view[2].y && view[0].y < item[2].y;
}

void StaticFunction::RollToItem(engine::RectTransform* content, const engine::RectTransform* viewPort,
                                const engine::RectTransform* targetItem, float offset) {
    if (!content || !viewPort || !targetItem) return;
    // Items lower in the list have a more negative y, hence the subtraction. With content 1000
    // high, a viewport of 400 and offset 0, y -300 gives 300, while y -800 gives 800, cut to 600.
    float target = offset - targetItem->anchoredPosition().y;
    const float bound = content->sizeDelta().y - viewPort->rect().height;
    // A content shorter than its viewport gives a negative bound, which every
    // target at or above zero then takes.
    if (target < 0.0f) target = 0.0f;
    else if (target > bound) target = bound;
    engine::DOAnchorPosY(content, target, kRollToItemSeconds, false);
}
