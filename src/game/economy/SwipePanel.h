#pragma once
// The skins shop tab's sideways pager: its pages lie side by side on a
// strip, one page width apart, and a swipe slides the strip to a page. The
// page width is the canvas width on a folding screen, 1440 on a
// tablet-shaped screen, else the template's own at start-up and 1080 after a
// screen-size change.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"

class CollectionPanel;

namespace Vornic {

class SwipePanel : public engine::Component {
    COMPONENT(Vornic, SwipePanel)
public:
    static constexpr float kTabletPageWidth = 1440.0f;
    static constexpr float kResizedPageWidth = 1080.0f;
    static constexpr float kSwipeSeconds = 0.3f;

    // The pages, in order.
    std::vector<engine::Ref<engine::RectTransform>> childRectTransforms;
    // The strip that carries them.
    engine::Ref<engine::RectTransform> rectTransform;
    // Run after each move.
    std::function<void()> cb;
    engine::Ref<CollectionPanel> collectionPanel;
    float itemWidth = 1080.0f;
    int currentPage = 0;
    bool isInit = false;
    bool hasRegisterEvent = false;
    engine::EventToken sub = engine::kNoEventToken;

    // Sizes the pages and moves to the current page.
    void Initialize(CollectionPanel* panel);
    // Slides the strip to the page, then runs cb.
    void Swipe(int page);
    // Stores cb for the moves to come.
    void CheckSwipe(std::function<void()> callback, bool isSwipe);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SizePages(bool atStart);
};

} // namespace Vornic
