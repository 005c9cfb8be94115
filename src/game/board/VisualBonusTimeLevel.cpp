/*
 * Plays the bonus pop as one tween sequence tagged with this component, which lets a new pop or a
 * disable kill it by that id. The pending done action lives in done_ and is moved out before it is
 * called, so it runs at most once.
 */
#include "board/VisualBonusTimeLevel.h"

#include <string>
#include <utility>

#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Text.h"

void VisualBonusTimeLevel::SetBonusTime(int n, std::function<void()> done) {
    // A pop still showing gives way to the new one; its announcer goes on now.
    std::function<void()> previous = std::move(done_);
    engine::DOTween::Kill(this);
    gameObject()->SetActive(true);
    done_ = std::move(done);
    if (engine::Text* text = txtBonusTime.get()) text->set_text("+" + std::to_string(n));

    engine::GameObject* body = obj.get();
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    if (body) {
        body->SetActive(true);
        engine::Transform* box = body->transform();
        box->set_localScale(glm::vec3(0.0f));
        sequence.Insert(0.0f, engine::DOScale(box, 1.0f, kGrowSeconds).SetEase(engine::Ease::OutBack));
        sequence.AppendInterval(kHoldSeconds);
        sequence.Append(engine::DOScale(box, 0.0f, kShrinkSeconds).SetEase(engine::Ease::InBack));
    } else {
        // Without a body the same 1.8 s pass, so done still runs on time.
        sequence.AppendInterval(kGrowSeconds + kHoldSeconds + kShrinkSeconds);
    }
    engine::Ref<VisualBonusTimeLevel> self(this);
    sequence.OnComplete([self] {
        VisualBonusTimeLevel* pop = self.get();
        if (!pop) return;
        // Taken out before SetActive(false), because OnDisable clears done_.
        std::function<void()> action = std::move(pop->done_);
        pop->done_ = nullptr;
        pop->gameObject()->SetActive(false);
        if (action) action();
    });
    // Runs last, when the new pop is fully set up, so the callback may itself call SetBonusTime.
    if (previous) previous();
}

void VisualBonusTimeLevel::OnDisable() {
    engine::DOTween::Kill(this);
    done_ = nullptr;
}
