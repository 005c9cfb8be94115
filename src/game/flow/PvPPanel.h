#pragma once
// The PvP page of the main menu: its buttons are wired by the page
// template; the page has no logic of its own.

#include "ui/MenuTabPanel.h"

class PvPPanel : public MenuTabPanel {
    COMPONENT(, PvPPanel)
public:
    void DisposePanel() override {}
};
