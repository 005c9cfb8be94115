#include "flow/IndicatorManager.h"

#include "flow/SwipePanel.h"

void IndicatorManager::Start() {
    SwipePanel* pager = swipePanel.get();
    if (!pager) return;
    engine::Ref<IndicatorManager> self(this);
    panelChanged_ = pager->OnPanelChanged.Subscribe([self](int index) {
        if (IndicatorManager* indicator = self.get()) indicator->UpdateIndicator(index);
    });
    // The page the pager rests on when the dots start (the menu opens on its
    // home page, not on the first).
    UpdateIndicator(pager->CurrentIndex());
}

void IndicatorManager::OnDestroy() {
    if (SwipePanel* pager = swipePanel.get()) pager->OnPanelChanged.Unsubscribe(panelChanged_);
}

void IndicatorManager::UpdateIndicator(int index) {
    for (std::size_t i = 0; i < dots.size(); ++i)
        if (engine::Image* dot = dots[i].get())
            dot->set_color(static_cast<int>(i) == index ? activeColor : inactiveColor);
}
