/*
 * Sizes and places the tab row so that its widths fill the bar, and ties it to the pager through
 * two events. Start has to run first: it works out baseWidth, which LayoutTabs and SetActiveTab
 * multiply, and then subscribes. After that OnPanelMoving slides the selector between tab centres,
 * while OnPanelChanged starts the width tweens, which reflow the row as they run. A tap changes
 * nothing in the bar directly: it goes to the pager and comes back as OnPanelChanged.
 */
#include "flow/TabBarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/UiShortcuts.h"
#include "flow/SwipePanel.h"
#include "flow/menu_widgets/ButtonScreen.h"

// Borrowed from the pager so that the highlight takes as long as the page turn; 0 without a pager.
float TabBarController::selectorTweenDuration() const { return swipePanel ? swipePanel->TweenDuration() : 0.0f; }

float TabBarController::buttonTweenDuration() const { return swipePanel ? swipePanel->TweenDuration() : 0.0f; }

float TabBarController::BarWidth() const {
    const auto* bar = dynamic_cast<const engine::RectTransform*>(transform());
    return bar ? bar->rect().width : 0.0f;
}

// Null for an index out of range, an empty slot or a tab without a RectTransform. Callers may pass
// any index, -1 included, but have to test the result.
engine::RectTransform* TabBarController::TabRect(int index) const {
    if (index < 0 || index >= static_cast<int>(tabButtons.size())) return nullptr;
    ButtonScreen* tab = tabButtons[static_cast<std::size_t>(index)].get();
    return tab ? dynamic_cast<engine::RectTransform*>(tab->transform()) : nullptr;
}

float TabBarController::TabX(int index) const {
    const engine::RectTransform* tab = TabRect(index);
    return tab ? tab->anchoredPosition().x : 0.0f;
}

void TabBarController::SetTabWidth(engine::RectTransform* tab, float width) {
    if (tab) tab->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void TabBarController::Start() {
    if (tabButtons.empty() || !swipePanel || !selector) return;
    const int count = static_cast<int>(tabButtons.size());
    // The widened tab counts as ButtonScaleUpPercent tabs, the others as one each. A bar 900 wide
    // with 4 tabs at 1.5 gives 900 / 4.5 = 200, and 300 + 3 * 200 fills it again.
    baseWidth = BarWidth() / (ButtonScaleUpPercent + static_cast<float>(count) - 1.0f);
    SetTabWidth(selector.get(), ButtonScaleUpPercent * baseWidth);

    // A page announced before the subscriptions below goes unheard, so the opening page is read
    // from the pager. The tabs must be laid out before TabX can give the selector its place.
    const int page = swipePanel->CurrentIndex();
    LayoutTabs(page);
    selector->set_anchoredPosition({TabX(page), selector->anchoredPosition().y});
    // Recorded here so that a later SetActiveTab for the same page does not select the tab twice.
    currentIndex = page;
    if (engine::RectTransform* tab = TabRect(page)) tab->GetComponent<ButtonScreen>()->OnSelectButton();

    engine::Ref<TabBarController> self(this);
    panelMoving_ = swipePanel->OnPanelMoving.Subscribe([self](float n) {
        if (TabBarController* bar = self.get()) bar->UpdateSelectorPosition(n);
    });
    panelChanged_ = swipePanel->OnPanelChanged.Subscribe([self](int index) {
        if (TabBarController* bar = self.get()) bar->SetActiveTab(index, true);
    });
    for (int i = 0; i < count; ++i) {
        ButtonScreen* tab = tabButtons[static_cast<std::size_t>(i)].get();
        if (!tab) continue;
        tab->clickAction = [self, i] {
            if (TabBarController* bar = self.get()) bar->OnTabClicked(i);
        };
    }
}

void TabBarController::OnDestroy() {
    if (SwipePanel* pager = swipePanel.get()) {
        pager->OnPanelMoving.Unsubscribe(panelMoving_);
        pager->OnPanelChanged.Unsubscribe(panelChanged_);
    }
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        if (engine::RectTransform* tab = TabRect(static_cast<int>(i))) engine::DOTween::Kill(tab);
    if (selector) engine::DOTween::Kill(selector.get());
}

void TabBarController::LayoutTabs(int active) {
    // With a bar of 900, a base width of 200 and tab 1 active, left starts at -450 and the four
    // centres come out at -350, -100, 150 and 350.
    float left = -BarWidth() / 2.0f;
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        engine::RectTransform* tab = TabRect(i);
        if (!tab) continue;
        const float width = baseWidth * (i == active ? ButtonScaleUpPercent : 1.0f);
        SetTabWidth(tab, width);
        tab->set_anchoredPosition({left + width / 2.0f, tab->anchoredPosition().y});
        left += width;
    }
}

void TabBarController::ReloadoutTabs() {
    float left = -BarWidth() / 2.0f;
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        engine::RectTransform* tab = TabRect(i);
        if (!tab) continue;
        // The width of this moment, possibly halfway through a tween, so neighbours keep touching
        // while they grow and shrink.
        const float width = tab->rect().width;
        tab->set_anchoredPosition({left + width / 2.0f, tab->anchoredPosition().y});
        left += width;
    }
}

void TabBarController::UpdateSelectorPosition(float n) {
    const int count = static_cast<int>(tabButtons.size());
    if (count == 0 || !selector) return;
    // A drag past either end gives a position outside the pages; the selector then stays on the
    // outermost tab.
    n = std::clamp(n, 0.0f, static_cast<float>(count - 1));
    const int i = static_cast<int>(std::floor(n));
    // On the last tab j equals i, so there is no neighbour to read beyond the row: with 4 tabs, n
    // = 3 gives i = j = 3 and t = 0.
    const int j = std::min(i + 1, count - 1);
    const float t = std::clamp(n - static_cast<float>(i), 0.0f, 1.0f);
    const float x = TabX(i) + t * (TabX(j) - TabX(i));
    selector->set_anchoredPosition({x, selector->anchoredPosition().y});
}

void TabBarController::SetActiveTab(int index, bool animate) {
    engine::Ref<TabBarController> self(this);
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        engine::RectTransform* tab = TabRect(i);
        if (!tab) continue;
        const float target = baseWidth * (i == index ? ButtonScaleUpPercent : 1.0f);
        // An earlier width tween may still be running and would fight the new one. Kill finds it
        // through the SetTarget below, since a tween made from a getter and a setter does not name
        // its object.
        engine::DOTween::Kill(tab);
        if (animate) {
            engine::Ref<engine::RectTransform> tabRef(tab);
            engine::DOTween::To([tabRef] { return tabRef ? tabRef->rect().width : 0.0f; },
                                [tabRef](float width) {
                                    if (tabRef)
                                        tabRef->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                                                          width);
                                },
                                target, buttonTweenDuration())
                .SetEase(engine::Ease::OutCubic)
                .SetTarget(tab)
                .OnUpdate([self] {
                    // One tab's new width shifts the tabs to its right, so the whole row is placed
                    // again.
                    if (TabBarController* bar = self.get()) bar->ReloadoutTabs();
                });
        } else {
            SetTabWidth(tab, target);
        }
    }
    // The pager also raises OnPanelChanged when a drag springs back to the same page. The buttons
    // are then left alone, though the widths still run to their targets.
    if (index != currentIndex) {
        if (currentIndex >= 0)
            if (engine::RectTransform* old = TabRect(currentIndex))
                old->GetComponent<ButtonScreen>()->OnDeselectButton();
        currentIndex = index;
        if (engine::RectTransform* now = TabRect(index)) now->GetComponent<ButtonScreen>()->OnSelectButton();
    }
    if (!animate) ReloadoutTabs();

    if (!selector) return;
    // Worked out from the final widths, because the tabs may still have their old ones here. With
    // a bar of 900, a base of 200 and index 2: -450 + 400 + 150 = 100.
    const float x =
        -BarWidth() / 2.0f + baseWidth * static_cast<float>(index) + baseWidth * ButtonScaleUpPercent / 2.0f;
    engine::DOTween::Kill(selector.get());
    if (animate)
        engine::DOAnchorPosX(selector.get(), x, selectorTweenDuration()).SetEase(engine::Ease::OutCubic);
    else
        selector->set_anchoredPosition({x, selector->anchoredPosition().y});
}

void TabBarController::OnTabClicked(int index) {
    if (swipePanel) swipePanel->GoToPanel(index, true);
}
