/*
 * Builds the heart's tweens on the base class helpers; Initialize has to run before AnimAppear,
 * which grows the icon from the hidden state.
 */
#include "economy/HeartFly.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"

void HeartFly::Initialize() { HideIcon(icon.get()); }

engine::Tween HeartFly::AnimAppear() { return AppearIcon(icon.get(), kAppearTime); }

engine::Tween HeartFly::MoveTo(const glm::vec3& destination, float) {
    engine::Transform* self = transform();
    engine::Sequence flight = engine::DOTween::Sequence().SetId(this);
    flight.Append(engine::DOMove(self, destination, kFlightTime).SetEase(engine::Ease::InQuad));
    flight.Insert(0.05f, engine::DOScale(self, kSwellScale, 0.1f).SetEase(engine::Ease::OutQuad));
    // The swell runs from 0.05 to 0.15 s and the shrink from 0.2 to 0.35 s, so the heart is back
    // at normal size just as it lands.
    flight.Insert(0.2f, engine::DOScale(self, 1.0f, 0.15f).SetEase(engine::Ease::OutQuad));
    return flight;
}
