/*
 * Shows one reward line in one of the row's views. Init copies the line, VisualFor picks the view,
 * the other views are hidden, and the chosen one is placed, filled and shown. InitOnce hides the
 * views a single time, from Awake or from the first Init with a line, whichever comes first.
 */
#include "ui/TooltipResUI.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

void TooltipResUI::InitOnce() {
    // Without this guard an Awake that comes after Init would hide the view just shown.
    if (isInit) return;
    isInit = true;
    for (const KindView& choice : kindViews)
        if (ResUIBase* view = choice.view.get()) view->Hide();
    if (ResUIBase* view = visual.get()) view->Hide();
}

ResUIBase* TooltipResUI::VisualFor(const DataResource& line) const {
    for (const KindView& choice : kindViews) {
        ResUIBase* view = choice.view.get();
        if (!view) continue;
        const bool listed = choice.kinds.empty() ||
                            std::find(choice.kinds.begin(), choice.kinds.end(), line.resType) != choice.kinds.end();
        // A matching kind is not enough: the view must also be able to draw this line, else the
        // search goes on.
        if (listed && view->CanVisual(line)) return view;
    }
    return visual.get();
}

void TooltipResUI::Init(const DataResource* line, bool deviated, std::function<void()> onClick) {
    if (!line) return;
    InitOnce();
    data = *line;
    ResUIBase* view = VisualFor(data);
    // Only the chosen view shows.
    for (const KindView& choice : kindViews)
        if (ResUIBase* other = choice.view.get(); other && other != view) other->Hide();
    if (ResUIBase* general = visual.get(); general && general != view) general->Hide();
    // Set even when no view was found, so Shown() does not keep returning the previous line's
    // view.
    shown_ = view;
    if (!view) return;
    view->transform()->set_localPosition(glm::vec3(deviated ? deviatedOffsetX : 0.0f, 0.0f, 0.0f));
    view->Init(data, std::move(onClick));
    view->Show();
}

void TooltipResUI::ShowPlusSymbols() {
    if (plusSymbols) plusSymbols->gameObject()->SetActive(true);
}

void TooltipResUI::HidePlusSymbols() {
    if (plusSymbols) plusSymbols->gameObject()->SetActive(false);
}

void TooltipResUI::ChangePlusSymbolsOffset(float x) {
    if (plusSymbols) plusSymbols->set_anchoredPosition({x, 0.0f});
}
