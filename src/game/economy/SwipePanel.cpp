/*
 * Lays pages side by side in a strip and slides the strip to the chosen one. SizePages settles
 * itemWidth, which Swipe multiplies by the page index, so sizing comes first. A screen resize
 * sizes the pages again, but only after Initialize and while the component is enabled.
 */
#include "economy/SwipePanel.h"

#include <utility>

#include "core/Observer.h"
#include "economy/CollectionPanel.h"
#include "engine/core/Find.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "sdk/SdkUtil.h"
#include "ui/SafeAreaFolding.h"

namespace Vornic {

void SwipePanel::Initialize(CollectionPanel* panel) {
    collectionPanel = panel;
    SizePages(true);
    isInit = true;
    Swipe(currentPage);
}

void SwipePanel::SizePages(bool atStart) {
    float width = itemWidth;
    const SafeAreaFolding* fitter = engine::FindObjectOfType<SafeAreaFolding>();
    // The first matching case wins: folding screen, tablet, resize, then the first page's laid-out
    // width. That last one is read only at the start, because afterwards it is the width written
    // below.
    if (fitter && SafeAreaFolding::IsFoldingScreen() && fitter->canvasSize.x > 0.0f)
        width = fitter->canvasSize.x;
    else if (zentrik::sdk::SdkUtil::isiPad())
        width = kTabletPageWidth;
    else if (!atStart)
        width = kResizedPageWidth;
    else if (!childRectTransforms.empty() && childRectTransforms.front())
        width = childRectTransforms.front()->rect().width;
    // A rect that has no width yet falls back to the previous itemWidth.
    if (width <= 0.0f) width = itemWidth;
    itemWidth = width;
    for (std::size_t i = 0; i < childRectTransforms.size(); ++i) {
        engine::RectTransform* page = childRectTransforms[i].get();
        if (!page) continue;
        // Anchoring to the parent's left edge, stretched in height, makes x a plain offset: with
        // width 1000, page 2 sits at 2000 and Swipe(2) moves the strip to -2000.
        page->set_anchorMin({0.0f, 0.0f});
        page->set_anchorMax({0.0f, 1.0f});
        page->set_pivot({0.0f, 0.5f});
        page->set_sizeDelta({width, page->sizeDelta().y});
        page->set_anchoredPosition({static_cast<float>(i) * width, page->anchoredPosition().y});
    }
}

void SwipePanel::Swipe(int page) {
    currentPage = page;
    engine::RectTransform* strip = rectTransform.get();
    if (!strip) return;
    // Ends a slide still running, so that two tweens do not drive the strip at once.
    engine::DOKill(strip);
    engine::Ref<SwipePanel> self(this);
    engine::DOAnchorPosX(strip, -static_cast<float>(page) * itemWidth, kSwipeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self] {
            // Looked up on completion, so a pager destroyed during the slide is not touched and a
            // callback set meanwhile is the one called.
            SwipePanel* pager = self.get();
            if (pager && pager->cb) pager->cb();
        });
}

// The callback is kept after it runs, so it follows each completed slide until replaced.
void SwipePanel::CheckSwipe(std::function<void()> callback, bool) { cb = std::move(callback); }

void SwipePanel::OnEnable() {
    // The flag keeps one subscription per enabled period, with sub holding the token OnDisable
    // needs.
    if (hasRegisterEvent) return;
    engine::Ref<SwipePanel> self(this);
    sub = master::Observer::GetObservable(master::ObserverName::screen_resize)
              .Subscribe([self](const master::ObserverValue&) {
                  SwipePanel* pager = self.get();
                  if (pager && pager->isInit) pager->SizePages(false);
              });
    hasRegisterEvent = true;
}

void SwipePanel::OnDisable() {
    if (!hasRegisterEvent) return;
    master::Observer::GetObservable(master::ObserverName::screen_resize).Unsubscribe(sub);
    sub = engine::kNoEventToken;
    hasRegisterEvent = false;
}

} // namespace Vornic
