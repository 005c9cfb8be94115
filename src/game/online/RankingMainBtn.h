#pragma once
// The ranking's menu button: it opens the global ranking, and shows the
// end-of-league notice while the channel "end_leagues" holds true. Nothing in
// the game places it.
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class RankingManager;
class UIRanking;

class RankingMainBtn : public engine::Component {
    COMPONENT(, RankingMainBtn)
public:
    static constexpr const char* kNoticeKey = "end_league_noti";
    // How long the notice stays once asked to go (seconds of real time).
    static constexpr float kHideNotiSeconds = 4.0f;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::GameObject> noti;
    engine::Ref<engine::Text> textNoti;
    engine::Ref<engine::GameObject> lockMask;
    engine::Ref<UIRanking> ranking;
    engine::EventToken subNoti = engine::kNoEventToken;
    bool hasSub = false;
    bool hideNoti = false;
    engine::Ref<RankingManager> manager;

    // Hides the notice kHideNotiSeconds from now, unless a hide is pending.
    void HideNoti();

    // The button on a canvas, opening that ranking view.
    static RankingMainBtn* Build(engine::Transform* parent, UIRanking* ranking);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowNoti(bool shown);
};
