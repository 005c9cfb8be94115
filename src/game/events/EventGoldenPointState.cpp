/*
 * Writes a step's multiplier as text, such as "x3" for 3, and switches its arrow object on or off;
 * a missing text or arrow is skipped.
 */
#include "events/EventGoldenPointState.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void EventGoldenPointState::Init(std::int32_t multiplier) {
    if (engine::Text* text = pointText.get()) text->set_text("x" + std::to_string(multiplier));
}

void EventGoldenPointState::TurnOnArrow(bool on) {
    if (engine::Image* arrow = arrowImg.get()) arrow->gameObject()->SetActive(on);
}

void EventGoldenPointState::OnDestroy() { engine::DOTween::Kill(this); }
