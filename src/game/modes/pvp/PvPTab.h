#pragma once
// The content of the menu's PvP page: the play button that starts a PvP
// race, the PvP ranking list and the ranking-end panel (hidden). Shown, it
// starts a ranking season when the PvP ranking is empty.
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"

class PvPManager;
class RankingPvP;
class UIPvPRankingEnd;

class PvPTab : public engine::Component {
    COMPONENT(, PvPTab)
public:
    engine::Ref<UIPvPRankingEnd> panelRankingEnd;
    engine::Ref<RankingPvP> rankingPvP;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<PvPManager> pvpManager;

    void Show();
    void Hide();

    // Builds the tab on the page.
    static PvPTab* Build(engine::ui::Node& page);

protected:
    void Start() override;
};
