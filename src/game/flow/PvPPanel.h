#pragma once
// The PvP page of the main menu: it holds the PvP tab (the race's play
// button) and shows it whenever the page is shown.

#include "engine/core/Ref.h"
#include "modes/pvp/PvPTab.h"
#include "ui/MenuTabPanel.h"

class PvPPanel : public MenuTabPanel {
    COMPONENT(, PvPPanel)
public:
    engine::Ref<PvPTab> pvpTab;

    void Active() override {
        MenuTabPanel::Active();
        if (PvPTab* tab = pvpTab.get()) tab->Show();
    }
    void DisposePanel() override {}
};
