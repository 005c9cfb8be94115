/*
 * Turns the two steps of the player's record into a marker position and an "xN" text. Init has to
 * come first: it copies the multipliers, the step views and both steps, and the later calls work
 * from those copies without reading the steps again. The SetPos and UpdatePoint methods jump
 * straight to one of the two steps, while MovePos starts at tempState and slides to a target,
 * counting the text on the way. The tweens started here carry the marker as their id, so OnDestroy
 * can stop them together.
 */
#include "events/EventGolenCurrentPoint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/EventGoldenManager.h"

// A step outside the list takes the nearest end: with five multipliers, step 7 reads index 4 and
// step -1 reads index 0. An empty list gives 1, which also keeps the clamp from getting an upper
// bound of -1.
std::int32_t EventGolenCurrentPoint::PointAt(std::int32_t step) const {
    if (points.empty()) return 1;
    const auto last = static_cast<std::int32_t>(points.size()) - 1;
    return points[static_cast<std::size_t>(std::clamp(step, 0, last))];
}

void EventGolenCurrentPoint::ShowPoint(std::int32_t multiplier) {
    if (engine::Text* text = textPoint.get()) text->set_text("x" + std::to_string(multiplier));
}

// Without a manager, config or record the marker still ends up usable, with steps at 0 and
// multipliers at 1. The list has to be filled before the PointAt calls below, which read it.
void EventGolenCurrentPoint::Init(std::vector<engine::Ref<engine::Transform>> stepViews) {
    EventGoldenManager* manager = EventGoldenManager::Current();
    const EventGoldenConfig* config = manager ? manager->goldenConfig() : nullptr;
    points = config ? config->listPointMulti : std::vector<std::int32_t>{};
    transforms = std::move(stepViews);
    const EventGoldenData* record = manager ? manager->goldenData.get() : nullptr;
    tempState = record ? record->multiPointStateTemp : 0;
    currentState = record ? record->multiPointState : 0;
    engine::Log::Debug(engine::Format("tempState = {0}", tempState));
    tempPoint = PointAt(tempState);
    currentPoint = PointAt(currentState);
    if (engine::Image* image = icon.get())
        if (manager && record) image->set_sprite(manager->GetEventIcon());
    SetPosIcon();
}

void EventGolenCurrentPoint::SetPosIcon() {
    EventGoldenManager* manager = EventGoldenManager::Current();
    engine::Image* image = icon.get();
    if (!image || !manager || !manager->goldenData || manager->goldenData->typeItemCollect != TypeItemCollect::Varnet)
        return;
    engine::Transform* box = image->transform();
    const glm::vec3 at = box->localPosition();
    // The lift is added to the present local y, so 5 becomes 25, whereas SetRotIcon sets a fixed
    // angle.
    box->set_localPosition(glm::vec3(at.x, at.y + kVarnetIconLift, at.z));
}

void EventGolenCurrentPoint::SetRotIcon() {
    EventGoldenManager* manager = EventGoldenManager::Current();
    engine::Image* image = icon.get();
    if (!image || !manager || !manager->goldenData || manager->goldenData->typeItemCollect != TypeItemCollect::Varnet)
        return;
    image->transform()->set_localEulerAngles(glm::vec3(0.0f, 0.0f, kVarnetIconTurn));
}

// A bad index or a view that is gone yields the marker's own position, so a caller that moves to
// the result stays in place.
glm::vec3 EventGolenCurrentPoint::GetPosMultiPoint(std::int32_t index) const {
    if (index < 0 || index >= static_cast<std::int32_t>(transforms.size())) return transform()->position();
    const engine::Transform* view = transforms[static_cast<std::size_t>(index)].get();
    return view ? view->position() : transform()->position();
}

void EventGolenCurrentPoint::SetPosTemp() {
    if (!transforms.empty()) transform()->set_position(GetPosMultiPoint(tempState));
}

void EventGolenCurrentPoint::SetPosCurent() {
    if (!transforms.empty()) transform()->set_position(GetPosMultiPoint(currentState));
}

void EventGolenCurrentPoint::UpdatePointTemp() { ShowPoint(tempPoint); }
void EventGolenCurrentPoint::UpdatePointCurrent() { ShowPoint(currentPoint); }

void EventGolenCurrentPoint::ScaleText() {
    engine::Text* text = textPoint.get();
    if (!text) return;
    engine::Sequence pop = engine::DOTween::Sequence();
    pop.SetId(this);
    pop.Append(engine::DOScale(text->transform(), kScaleTextPeak, kScaleTextUpSeconds));
    pop.Append(engine::DOScale(text->transform(), 1.0f, kScaleTextDownSeconds));
}

void EventGolenCurrentPoint::MovePos(std::function<void()> onDone, float time, engine::Ease ease,
                                     std::int32_t target) {
    SetPosTemp();
    if (target == -1) target = currentState;
    // Nothing to slide, and the division below would be by zero, so the text is set and onDone
    // runs before this returns.
    if (target == tempState) {
        ShowPoint(PointAt(target));
        if (onDone) onDone();
        return;
    }
    // The text changes at even intervals of time whatever the ease does to the position. From step
    // 1 to 3 in 1.0 s each step lasts 0.5 s, so at 0.6 s k is 1 and step 2 is shown. tempState is
    // the origin of this count and is not changed by the slide.
    const float timePerStep = time / static_cast<float>(std::abs(target - tempState));
    const std::int32_t direction = tempState < target ? 1 : -1;
    // Remembers the last step shown across updates, so the pop starts once per step and not on
    // every frame.
    auto shown = std::make_shared<std::int32_t>(tempState);
    engine::Ref<EventGolenCurrentPoint> self(this);
    engine::Tweener move = engine::DOMove(transform(), GetPosMultiPoint(target), time);
    move.SetEase(ease);
    move.SetId(this);
    // The tween reads its own elapsed time without keeping itself alive.
    std::weak_ptr handle(move.core());
    move.OnUpdate([self, handle, timePerStep, direction, shown] {
        EventGolenCurrentPoint* marker = self.get();
        const engine::Tween running(handle.lock());
        if (!marker || !running.valid() || timePerStep <= 0.0f) return;
        const auto k = static_cast<std::int32_t>(std::floor(running.Elapsed(true) / timePerStep));
        const std::int32_t s = marker->tempState + direction * k;
        if (s == *shown) return;
        *shown = s;
        engine::Text* text = marker->textPoint.get();
        if (!text) return;
        marker->ShowPoint(marker->PointAt(s));
        engine::Sequence pop = engine::DOTween::Sequence();
        pop.SetId(marker);
        pop.Append(engine::DOScale(text->transform(), kStepPopPeak, kStepPopSeconds));
        pop.Append(engine::DOScale(text->transform(), 1.0f, kStepPopSeconds));
    });
    // Writes the target's multiplier outright, since the rounding down in the update may leave the
    // count a step short. onDone runs even if the marker no longer resolves.
    move.OnComplete([self, target, onDone = std::move(onDone)] {
        if (EventGolenCurrentPoint* marker = self.get()) marker->ShowPoint(marker->PointAt(target));
        if (onDone) onDone();
    });
    moveTween = move;
}

void EventGolenCurrentPoint::OnDestroy() {
    // Killing by id reaches the text pops too, which moveTween does not hold.
    engine::DOTween::Kill(this);
    if (moveTween) moveTween->Kill();
}
