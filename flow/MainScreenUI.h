#pragma once
// The main menu screen. So far only the screen itself, for its tab pages to
// belong to; the pager, the tab bar and the pages come with the menu.

#include "ui/ScreenUI.h"

class MainScreenUI : public ScreenUI {
    COMPONENT(, MainScreenUI)
};
