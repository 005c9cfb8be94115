#pragma once
// The panel of the PvP tab that closes a ranking season: its button starts
// a new season and hides the panel.
//
// Main thread only.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class PvPManager;

class UIPvPRankingEnd : public engine::Component {
    COMPONENT(, UIPvPRankingEnd)
public:
    engine::Ref<engine::Text> txtRanking;
    engine::Ref<engine::Button> btnStartNewRanking;
    std::function<void()> onHide;
    engine::Ref<PvPManager> pvpManager;

    void Show(std::function<void()> hideAction);
    void Hide();

protected:
    void Start() override;

private:
    void onStartNewRanking();
};
