/*
 * Places the tier rows by hand at a fixed step, sizes the content to hold them, and uses the same
 * step to work out where a scroll must stop. Initialized stores the caller's set-up action first,
 * because building the rows already calls it through provideData. ScrollTo then moves the content
 * with a tween, and that tween is killed when the list is destroyed.
 */
#include "meta/VisualBattlePassNormal.h"

#include <algorithm>

#include "core/MasterHelper.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "meta/GiftBattlePassContainer.h"

void VisualBattlePassNormal::Initialized(const std::vector<DB_GiftBattlePass>& tiers, std::int32_t /*progress*/,
                                         SetupGift onSetup) {
    onSetupGift = std::move(onSetup);
    // Rows live in this list's own content, which the list outlives only
    // when destroyed with it.
    engine::Transform* content = giftContainer ? giftContainer->gameObject()->transform() : transform();
    master::MasterHelper::InitListObj<GiftBattlePassContainer>(
        static_cast<int>(tiers.size()), visualGiftPf, &listGift, content,
        [this](GiftBattlePassContainer* row, int i) {
            // Rows stack down from the content's top.
            if (auto* box = dynamic_cast<engine::RectTransform*>(row->transform()))
                box->set_anchoredPosition({0.0f, -((rowHeight + space) * static_cast<float>(i) + static_cast<float>(padding.top))});
            provideData(row, static_cast<std::int16_t>(i));
        });
    // With rows of 200, a space of 10, padding of 20 at both ends and 10 tiers, the height is 210
    // * 10 + 40 = 2140.
    if (engine::RectTransform* box = giftContainer.get())
        box->set_sizeDelta({box->sizeDelta().x, (rowHeight + space) * static_cast<float>(tiers.size()) +
                                                    static_cast<float>(padding.top + padding.bottom)});
}

void VisualBattlePassNormal::provideData(GiftBattlePassContainer* item, std::int16_t index) {
    if (onSetupGift) onSetupGift(item, index);
}

void VisualBattlePassNormal::ScrollTo(int index, std::function<void()> onDone, bool /*animate*/) {
    // Scrolling by hand stays off while the tween moves the content; the completion callback and
    // the early exit below both turn it on again.
    SetCanScroll(false);
    engine::RectTransform* content = giftContainer.get();
    engine::ScrollRect* view = scrollRect.get();
    if (!content) {
        SetCanScroll(true);
        if (onDone) onDone();
        return;
    }
    // Brings the row to the top unless the content would end first. With a step of 210, a top
    // padding of 20, content 2140 high and a view of 800, the limit is 1340: row 2 stops at 440,
    // while row 8 asks for 1700 and gets 1340.
    const float y = (rowHeight + space) * static_cast<float>(index) + static_cast<float>(padding.top);
    const engine::RectTransform* viewport = view && view->viewport ? view->viewport.get() : nullptr;
    const float viewHeight = viewport ? viewport->rect().height : 0.0f;
    const float limit = std::max(0.0f, content->rect().height - viewHeight);
    const float target = y < 0.0f ? 0.0f : std::min(y, limit);
    engine::Ref<VisualBattlePassNormal> self(this);
    engine::DOAnchorPosY(content, target, kScrollSeconds)
        .SetId(engine::TweenId(this))
        .OnComplete([self, onDone] {
            if (self) self->SetCanScroll(true);
            if (onDone) onDone();
        });
}

void VisualBattlePassNormal::SetCanScroll(bool canScroll) {
    if (engine::ScrollRect* view = scrollRect.get()) view->set_enabled(canScroll);
}

void VisualBattlePassNormal::OnDestroy() { engine::DOTween::Kill(engine::TweenId(this)); }
