#pragma once
// The player's tap on the time tutorial's panel, which level 2 opens over
// the board for a new player: road tests that play level 2 tap it away
// before they touch the board.

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "mechanics/tutorials/UITutorial.h"
#include "ui/UIManager.h"

namespace tutorial_panels {

// Taps the time panel's button when the panel is up; true when it was.
inline bool CloseTimePanel(float dt) {
    UIManager* ui = UIManager::Instance();
    UITutorial* tutorial = ui ? ui->UITutorial.get() : nullptr;
    if (!tutorial || !tutorial->objPanelTutorialTime || !tutorial->objPanelTutorialTime->activeInHierarchy())
        return false;
    return engine::ui::Click(tutorial->btnTapTutorialTime->gameObject(), dt);
}

// Marks every tutorial but the first drag done, so a test's level plays as
// a plain one.
inline void MarkTutorialsSeen() {
    for (int id = 2; id <= 14; ++id) UITutorial::CompleteTutorial(id);
}

} // namespace tutorial_panels
