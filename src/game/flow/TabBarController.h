#pragma once
// The main menu's tab bar under the pager: one tab button per page, the tab
// of the current page widened to ButtonScaleUpPercent normal widths, and a
// selector highlight that slides along with the pager as it moves. Tapping a
// tab turns the pager to that page.
//
// Tabs are laid out from the bar's left edge; their x is relative to the
// bar's centre (tabs and selector are anchored at the bar's middle).

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"

class ButtonScreen;
class SwipePanel;

class TabBarController : public engine::Component {
    COMPONENT(, TabBarController)
public:
    engine::Ref<SwipePanel> swipePanel;
    // The sliding highlight behind the selected tab.
    engine::Ref<engine::RectTransform> selector;
    // How many normal tab widths the selected tab takes.
    float ButtonScaleUpPercent = 1.5f;
    // One per page, in page order.
    std::vector<engine::Ref<ButtonScreen>> tabButtons;

    float baseWidth = 0.0f;
    int currentIndex = -1;

    float selectorTweenDuration() const;
    float buttonTweenDuration() const;

    void SetActiveTab(int index, bool animate);
    // Puts the selector at a fractional page position (2.5: halfway between
    // tabs 2 and 3).
    void UpdateSelectorPosition(float n);
    void OnTabClicked(int index);
    // Lays the tabs out with `active` widened.
    void LayoutTabs(int active);
    // Lays the tabs out at the widths they have now.
    void ReloadoutTabs();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    float BarWidth() const;
    engine::RectTransform* TabRect(int index) const;
    float TabX(int index) const;
    void SetTabWidth(engine::RectTransform* tab, float width);

    // Dropped from the pager's events only while the pager still lives.
    engine::EventToken panelMoving_ = engine::kNoEventToken;
    engine::EventToken panelChanged_ = engine::kNoEventToken;
};
