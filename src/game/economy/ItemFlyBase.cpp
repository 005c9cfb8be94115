/*
 * Supplies the shared motion of flying reward icons: hide, appear, then travel to a target.
 * HideIcon sets the zero alpha and scale from which AppearIcon animates. The tweens returned here
 * carry this object as their id, which lets OnDestroy kill them together.
 */
#include "economy/ItemFlyBase.h"

#include <vector>

#include "economy/RewardReceivedHub.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::RectTransform* ItemFlyBase::RectTF() {
    // The cast is cached once it succeeds; on a plain transform it stays null and is tried again
    // at the next call.
    if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
    return rectTransform_;
}

engine::Tween ItemFlyBase::MoveTo(const glm::vec3& destination, float time) {
    engine::Transform* self = transform();
    const glm::vec3 start = self->position();
    if (destination.y > start.y) {
        // Up to the counter: a swing out and down first, then up along the curve.
        const float unit = RewardReceivedHub::WorldUnit();
        const glm::vec3 control{start.x + (destination.x > start.x ? kCurveSide : -kCurveSide) * unit,
                                start.y - kCurveDrop * unit, 0.0f};
        std::vector<glm::vec3> path;
        path.reserve(kCurveSamples);
        // Samples a quadratic curve; halfway, the start and destination weigh 0.25 each and the
        // control point 0.5. Index 0 is left out because the icon already stands there, and the
        // last sample has t = 1, which is exactly the destination.
        for (int i = 1; i <= kCurveSamples; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(kCurveSamples);
            const float u = 1.0f - t;
            path.push_back(u * u * start + 2.0f * u * t * control + t * t * destination);
        }
        return engine::DOPath(self, std::move(path), time).SetEase(engine::Ease::InElastic).SetId(this);
    }
    return engine::DOMove(self, destination, time).SetId(this);
}

void ItemFlyBase::HideIcon(engine::Image* image) {
    if (image) {
        glm::vec4 color = image->color();
        color.a = 0.0f;
        image->set_color(color);
    }
    transform()->set_localScale(glm::vec3(0.0f));
}

engine::Tween ItemFlyBase::AppearIcon(engine::Image* image, float time) {
    engine::Sequence appear = engine::DOTween::Sequence().SetId(this);
    if (image) appear.Append(engine::DOFade(image, 1.0f, time));
    else appear.AppendInterval(time);
    appear.Join(engine::DOScale(transform(), 1.0f, time));
    return appear;
}

// A tween left running would go on moving a destroyed transform.
void ItemFlyBase::OnDestroy() { engine::DOTween::Kill(this); }
