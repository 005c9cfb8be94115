/*
 * Builds a row of multiplier steps with a red twin laid over it, and animates both together with a
 * marker. Initialized has to run first: it fills the rows, hands the white steps' transforms to
 * the marker and records the resting x and width from which the slides are computed. The streak
 * animations toggle the red row and tell the marker to move; the loss and the warning take their
 * slide time from the marker's tempState. All the sequences carry one shared id, so disabling the
 * strip stops them as a group.
 */
#include "events/EventGoldenMultiPointControl.h"

#include <cstdlib>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "events/EventGoldenManager.h"
#include "events/EventGoldenPointState.h"
#include "events/EventGolenCurrentPoint.h"

namespace {

void RebuildIfRect(engine::Transform* box) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(box)) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

} // namespace

// Can be called again: the old steps are cleared and the lists refilled from the configuration in
// force. Without a configuration pointState is empty and the strip ends up with no steps.
void EventGoldenMultiPointControl::Initialized() {
    gameObject()->SetActive(true);
    EventGoldenManager* manager = EventGoldenManager::Current();
    const EventGoldenConfig* config = manager ? manager->goldenConfig() : nullptr;
    pointState = config ? config->listPointMulti : std::vector<std::int32_t>{};

    for (const engine::Ref<engine::Transform>& holder : {pointStateWhiteParent, pointStateRedParent}) {
        engine::Transform* parent = holder.get();
        if (!parent) continue;
        // Taken out at once, destroyed at the end of the frame.
        while (parent->childCount() > 0) {
            engine::Transform* child = parent->GetChild(0);
            // Destroy is deferred, so without detaching the child first childCount would not fall
            // and the loop would not end.
            child->SetParent(nullptr);
            engine::Object::Destroy(child->gameObject());
        }
    }
    listPointState.clear();
    transforms.clear();
    for (std::size_t i = 0; i < pointState.size(); ++i) {
        if (pointStatePrefab1.build && pointStateWhiteParent) {
            if (auto* white = engine::Instantiate<EventGoldenPointState>(pointStatePrefab1, pointStateWhiteParent.get())) {
                white->gameObject()->SetActive(true);
                white->Init(pointState[i]);
                white->TurnOnArrow(i > 0);
                // The lists take the white steps only, in multiplier order; the red ones are just
                // a picture laid over them.
                listPointState.emplace_back(white);
                transforms.emplace_back(white->transform());
            }
        }
        if (pointStatePrefab2.build && pointStateRedParent) {
            if (auto* red = engine::Instantiate<EventGoldenPointState>(pointStatePrefab2, pointStateRedParent.get())) {
                red->gameObject()->SetActive(true);
                red->Init(pointState[i]);
                if (i == 0) red->TurnOnArrow(false);
            }
        }
    }
    // Layout is forced now, each row before its parent, so that the steps have their real
    // positions by the time the marker receives them.
    for (engine::Transform* box : {pointStateWhiteParent.get(),
                                   pointStateWhiteParent ? pointStateWhiteParent->parent() : nullptr,
                                   pointStateRedParent.get(), pointStateRedParent ? pointStateRedParent->parent() : nullptr})
        RebuildIfRect(box);
    if (EventGolenCurrentPoint* marker = currentPoint.get()) marker->Init(transforms);
    if (!rectTransform) rectTransform = engine::RectTransformOf(this);
    if (engine::RectTransform* box = rectTransform.get()) {
        // The present x becomes the resting place, so the strip must not be slid out when this
        // runs.
        xPosMove = box->localPosition().x;
        widthObj = box->rect().width;
    }
}

void EventGoldenMultiPointControl::Slide(float to, float time, bool out, std::function<void()> onDone) {
    engine::Transform* box = transform();
    // A zero or negative time places the strip and calls onDone before returning; otherwise onDone
    // waits for the tween to complete.
    if (time <= 0.0f) {
        const glm::vec3 at = box->localPosition();
        box->set_localPosition(glm::vec3(to, at.y, at.z));
        if (onDone) onDone();
        return;
    }
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(Tag());
    sequence.SetTarget(this);
    // InBack pulls slightly the other way before leaving; OutBack runs past the target and settles
    // back on it.
    sequence.Append(engine::DOLocalMoveX(box, to, time).SetEase(out ? engine::Ease::InBack : engine::Ease::OutBack,
                                                                kSlideOvershoot));
    sequence.OnComplete([onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void EventGoldenMultiPointControl::MoveTransOut(std::function<void()> onDone, float time) {
    // One full width to the left of rest: resting at 40 with a width of 800, the strip ends at
    // -760.
    Slide(xPosMove - widthObj, time, true, std::move(onDone));
}

void EventGoldenMultiPointControl::MoveTransIn(std::function<void()> onDone, float time) {
    Slide(xPosMove, time, false, std::move(onDone));
}

void EventGoldenMultiPointControl::ShowRed(bool on) {
    if (engine::Transform* red = pointStateRedParent.get()) red->gameObject()->SetActive(on);
}

void EventGoldenMultiPointControl::AppendBlinks(engine::Sequence& sequence, int states) {
    engine::Ref<EventGoldenMultiPointControl> self(this);
    for (int blink = 0; blink < states; ++blink) {
        const bool on = blink % 2 == 0;
        sequence.AppendCallback([self, on] {
            if (EventGoldenMultiPointControl* strip = self.get()) strip->ShowRed(on);
        });
        sequence.AppendInterval(kBlinkSeconds);
    }
}

void EventGoldenMultiPointControl::VisualWinStreak() {
    engine::Ref<EventGoldenMultiPointControl> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(Tag());
    sequence.SetTarget(this);
    sequence.AppendCallback([self] {
        EventGoldenMultiPointControl* strip = self.get();
        if (!strip) return;
        strip->ShowRed(false);
        if (EventGolenCurrentPoint* marker = strip->currentPoint.get())
            marker->MovePos({}, kWinSlideSeconds, engine::Ease::Linear, -1);
    });
}

void EventGoldenMultiPointControl::VisualLostStreak() {
    EventGolenCurrentPoint* marker = currentPoint.get();
    // The distance is read now, before the blinks: a tempState of 3 or -3 gives 3 × 0.3 = 0.9 s,
    // and no marker gives 0.
    const float slide = kLostSlidePerStep * static_cast<float>(std::abs(marker ? marker->tempState : 0));
    ShowRed(false);
    engine::Ref<EventGoldenMultiPointControl> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(Tag());
    sequence.SetTarget(this);
    AppendBlinks(sequence, 6);
    sequence.AppendCallback([self, slide] {
        if (EventGoldenMultiPointControl* strip = self.get())
            if (EventGolenCurrentPoint* point = strip->currentPoint.get())
                point->MovePos({}, slide, engine::Ease::OutQuad, -1);
    });
}

void EventGoldenMultiPointControl::AnimLoseStreak() {
    EventGolenCurrentPoint* marker = currentPoint.get();
    const float slide = kWarningSlidePerStep * static_cast<float>(std::abs(marker ? marker->tempState : 0));
    ShowRed(false);
    engine::Ref<EventGoldenMultiPointControl> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(Tag());
    sequence.SetTarget(this);
    sequence.AppendCallback([self] {
        if (EventGoldenMultiPointControl* strip = self.get())
            if (EventGolenCurrentPoint* point = strip->currentPoint.get()) {
                // Each pass first puts the marker back on its temporary step, since the pass
                // before slid it away.
                point->SetPosTemp();
                point->UpdatePointTemp();
            }
    });
    sequence.AppendInterval(kBlinkSeconds);
    AppendBlinks(sequence, 4);
    sequence.AppendCallback([self, slide] {
        if (EventGoldenMultiPointControl* strip = self.get())
            if (EventGolenCurrentPoint* point = strip->currentPoint.get())
                point->MovePos({}, slide, engine::Ease::Linear, 0);
    });
    // The sequence does not wait for MovePos, so the slide's time is added here along with a
    // pause; otherwise the next pass would reset the marker in mid-slide. With tempState 3 the
    // slide takes 0.75 s and a pass 0.3 + 1.2 + 0.75 + 1.5 = 3.75 s.
    sequence.AppendInterval(slide + kWarningPauseSeconds);
    sequence.SetLoops(-1);
}

void EventGoldenMultiPointControl::Update() {
    engine::Transform* white = pointStateWhiteParent.get();
    engine::Transform* red = pointStateRedParent.get();
    if (white && red) red->set_position(white->position());
}

// The warning loops without end, so disabling the strip is what stops it.
void EventGoldenMultiPointControl::OnDisable() { engine::DOTween::Kill(Tag()); }

void EventGoldenMultiPointControl::OnDestroy() { engine::DOTween::Kill(this); }
