#pragma once
// The guild tab of the main menu: a page without content of its own; it
// shows and hides as the other pages do.

#include "ui/MenuTabPanel.h"

class GuildPanel : public MenuTabPanel {
    COMPONENT(, GuildPanel)
public:
    void Initialize(MainScreenUI* screen) override { MenuTabPanel::Initialize(screen); }
    void Active() override { MenuTabPanel::Active(); }
    void Deactive() override { MenuTabPanel::Deactive(); }
    void DisposePanel() override {}
};
