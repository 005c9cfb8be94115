/*
 * Keeps a growing list of dots in step with a scroll view. Awake hooks two signals of the view: a
 * size change runs SetUp, which matches the number of active dots to maxPage, and a scroll runs
 * SetPage, which only recolours them. SetUp ends with SetPage, so new dots get their alpha at
 * once.
 */
#include "ui/PageVisible.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/ClampScrollRect.h"

void PageVisible::Awake() {
    ClampScrollRect* view = scrollRect.get();
    if (!view) return;
    engine::Ref<PageVisible> self(this);
    view->onValueChanged.AddListener([self](glm::vec2) {
        if (PageVisible* dots = self.get()) dots->SetPage();
    });
    view->changeSizeCB = [self] {
        if (PageVisible* dots = self.get()) dots->SetUp();
    };
}

void PageVisible::SetUp() {
    ClampScrollRect* view = scrollRect.get();
    if (!view) return;
    const int pages = view->maxPage;
    for (int i = 0; i < pages; ++i) {
        if (static_cast<int>(imgs.size()) < i + 1) {
            engine::Image* dot = engine::Instantiate<engine::Image>(dotTemplate, transform());
            if (!dot) return; // the template is broken; the error is logged
            imgs.emplace_back(dot);
        }
        if (engine::Image* dot = imgs[static_cast<std::size_t>(i)].get()) dot->gameObject()->SetActive(true);
    }
    // Surplus dots are hidden and kept for reuse: going from 5 pages to 3 hides dots 3 and 4. The
    // max keeps a negative page count from becoming a huge index.
    for (std::size_t i = static_cast<std::size_t>(std::max(0, pages)); i < imgs.size(); ++i)
        if (engine::Image* dot = imgs[i].get()) dot->gameObject()->SetActive(false);
    SetPage();
}

void PageVisible::SetPage() {
    for (auto& ref : imgs)
        if (engine::Image* dot = ref.get()) dot->set_color(glm::vec4(1.0f, 1.0f, 1.0f, kOtherPageAlpha));
    ClampScrollRect* view = scrollRect.get();
    if (!view) return;
    const int page = view->currentPage;
    // A page outside the list leaves every dot dimmed.
    if (page >= 0 && page < static_cast<int>(imgs.size()))
        if (engine::Image* dot = imgs[static_cast<std::size_t>(page)].get()) dot->set_color(glm::vec4(1.0f));
}
