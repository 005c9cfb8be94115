/*
 * Passes the menu page's calls on to the ranking view that BuildTab creates and stores; with no
 * view, Initialize and Active do only the base step and DisposePanel does nothing.
 */
#include "flow/RankPanel.h"

#include "online/UIRanking.h"

void RankPanel::Initialize(MainScreenUI* screen) {
    MenuTabPanel::Initialize(screen);
    if (UIRanking* view = ranking.get()) view->Initialized(false);
}

void RankPanel::Active() {
    MenuTabPanel::Active();
    if (UIRanking* view = ranking.get()) view->ResetPlayer();
}

void RankPanel::DisposePanel() {
    if (UIRanking* view = ranking.get()) view->Show({});
}

RankPanel* RankPanel::BuildTab(engine::ui::Node& page) {
    auto* panel = page.go()->AddComponent<RankPanel>();
    panel->ranking = UIRanking::Build(page);
    return panel;
}
