#pragma once
// The ranking page of the main menu: the global ranking view. Set up with
// the menu, it opens the ranking (and asks the server for a fresh list);
// each time the player turns to it, the player's own row is refreshed.

#include "engine/core/Ref.h"
#include "engine/ui/UiBuilder.h"
#include "ui/MenuTabPanel.h"

class UIRanking;

class RankPanel : public MenuTabPanel {
    COMPONENT(, RankPanel)
public:
    engine::Ref<UIRanking> ranking;

    void Initialize(MainScreenUI* screen) override;
    void Active() override;
    void DisposePanel() override;

    // The page's content: the ranking view under the menu's top bar.
    static RankPanel* BuildTab(engine::ui::Node& page);
};
