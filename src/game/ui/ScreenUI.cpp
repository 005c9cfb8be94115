/*
 * Switches a screen's object on and off; an uncached screen, once hidden, raises OnDestroyScreen
 * and then runs OnScreenDestroyed.
 */
#include "ui/ScreenUI.h"

#include "engine/core/GameObject.h"
#include "ui/UIManager.h"

void ScreenUI::Initialize(UIManager* manager) { uiManager = manager; }

void ScreenUI::Active() { gameObject()->SetActive(true); }

void ScreenUI::Deactive() {
    gameObject()->SetActive(false);
    if (isCache) return;
    OnDestroyScreen.Raise(this);
    OnScreenDestroyed();
}

void ScreenUI::OnScreenDestroyed() {}
