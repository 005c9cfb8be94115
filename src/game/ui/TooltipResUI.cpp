#include "ui/TooltipResUI.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"

void TooltipResUI::InitOnce() {
    if (isInit) return;
    isInit = true;
    if (ResUIBase* view = visual.get()) view->Hide();
}

void TooltipResUI::Init(const DataResource* line, bool deviated, std::function<void()> onClick) {
    if (!line) return;
    InitOnce();
    data = *line;
    ResUIBase* view = visual.get();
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
