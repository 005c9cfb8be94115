/*
 * Runs the menu button for the ranking: a click opens the ranking view, and a message on the
 * league-end channel shows or hides the notice beside it. The subscription lasts from OnEnable to
 * OnDisable, and hasSub keeps the two in pairs. The delayed hide is tied to this component by its
 * tween id, so disabling the button cancels it.
 */
#include "online/RankingMainBtn.h"

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/Observer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "online/LeagueLook.h"
#include "online/RankingManager.h"
#include "online/UIRanking.h"
#include "ui/GameLook.h"
#include "ui/UIExtention.h"

namespace ui = engine::ui;

namespace {
// Layout (canvas units of the 1080 x 1920 reference screen).
constexpr glm::vec2 kMainBtnButtonSize{160.0f, 160.0f};
constexpr glm::vec2 kMainBtnNoticeSize{520.0f, 150.0f};
constexpr int kMainBtnNoticeFont = 30;
} // namespace

void RankingMainBtn::OnEnable() {
    if (!manager)
        if (GameManager* game = GameManager::Instance()) manager = game->GetManagerComponent<RankingManager>();
    // A second enable without a disable between them must not subscribe again: the new token would
    // replace the old one, and the first subscription could no longer be removed.
    if (hasSub) return;
    hasSub = true;
    engine::Ref<RankingMainBtn> self(this);
    subNoti = master::Observer::GetObservable(master::ObserverName::end_leagues, false)
                  .Subscribe([self](const master::ObserverValue& value) {
                      if (self) self->ShowNoti(value.AsBool(false));
                  });
}

void RankingMainBtn::OnDisable() {
    // Kills the pending hide, which was registered with this as its id. The flag is cleared with
    // it because the killed call can no longer do so, and HideNoti would then refuse every later
    // request.
    engine::DOTween::Kill(this);
    hideNoti = false;
    if (!hasSub) return;
    master::Observer::GetObservable(master::ObserverName::end_leagues, false).Unsubscribe(subNoti);
    subNoti = engine::kNoEventToken;
    hasSub = false;
}

void RankingMainBtn::Start() {
    engine::Ref<RankingMainBtn> self(this);
    if (engine::Button* button = btn.get())
        button->onClick.AddListener([self] {
            if (!self) return;
            // The view is looked up at the click, so a view set or destroyed after Start is
            // handled.
            if (UIRanking* view = self->ranking.get()) view->Initialized(false);
        });
}

void RankingMainBtn::ShowNoti(bool shown) {
    if (engine::GameObject* notice = noti.get()) notice->SetActive(shown);
    UIExtention::SetText(textNoti.get(), kNoticeKey);
}

void RankingMainBtn::HideNoti() {
    // A request during the wait does not restart it: asked at 0 and again at 3 seconds, the notice
    // goes at 4.
    if (hideNoti) return;
    hideNoti = true;
    engine::Ref<RankingMainBtn> self(this);
    engine::DOVirtual::DelayedCall(kHideNotiSeconds, [self] {
        if (!self) return;
        if (engine::GameObject* notice = self->noti.get()) notice->SetActive(false);
        self->hideNoti = false;
    }).SetId(this);
}

RankingMainBtn* RankingMainBtn::Build(engine::Transform* parent, UIRanking* ranking) {
    // Wired while inactive, so that its first notice finds its widgets.
    ui::Node root = ui::Node(parent, "RankingMainBtn").Rect({0.0f, 0.5f}, kMainBtnButtonSize, {120.0f, 0.0f}).Active(false);
    ui::Node button = ui::Node(root, "Btn").Stretch().Image("icon_tab_Rank").Button();
    // The offset is 160 + 520 / 2 = 420 units, half the notice's width past the button's, so that
    // the notice begins at the button's right edge.
    ui::Node notice = ui::Node(root, "Noti").Rect({0.0f, 0.5f}, kMainBtnNoticeSize, {kMainBtnButtonSize.x + kMainBtnNoticeSize.x / 2.0f, 0.0f});
    notice.Image("", league_look::Colour(GameLook::kWarning)).Clickless();
    engine::Text* text = ui::Node(notice, "TextNoti").Stretch({12, 12, 6, 6}).Text("", kMainBtnNoticeFont).Clickless().text();
    notice.go()->SetActive(false);
    auto* main = root.go()->AddComponent<RankingMainBtn>();
    main->btn = button.button();
    main->noti = notice.go();
    main->textNoti = text;
    main->ranking = ranking;
    root.go()->SetActive(true);
    return main;
}
