/*
 * Keeps the owning screen and switches the page's object on and off; the box is cast from the
 * transform on first use.
 */
#include "ui/MenuTabPanel.h"

#include "engine/core/GameObject.h"
#include "flow/MainScreenUI.h"

void MenuTabPanel::Initialize(MainScreenUI* screen) { mainScreen = screen; }

void MenuTabPanel::Active() { gameObject()->SetActive(true); }

void MenuTabPanel::Deactive() { gameObject()->SetActive(false); }

engine::RectTransform* MenuTabPanel::rectTransform() {
    if (!_rect) _rect = dynamic_cast<engine::RectTransform*>(transform());
    return _rect.get();
}
