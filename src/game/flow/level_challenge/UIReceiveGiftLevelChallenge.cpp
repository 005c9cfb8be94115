/*
 * Runs the payout of a won level challenge. Setup loads the gift into the gift field, passes it to
 * the chest and hides the claim button; the chest's completion callback then brings the button in.
 * The click ends in onClaimGift, which raises the resource event with the lines still held in that
 * field and hides the popup. Setup has to come before a claim, because without it there are no
 * lines to pay.
 */
#include "flow/level_challenge/UIReceiveGiftLevelChallenge.h"

#include "core/ConfigManager.h"
#include "core/GameEvent.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "flow/level_challenge/LevelChallengePopupParts.h"
#include "flow/level_challenge/VisualGiftLevelChallenge.h"
#include "level_data/DataLevelExtractor.h"

namespace {

constexpr float kReceiveGiftChestSize = 380.0f;

} // namespace

void UIReceiveGiftLevelChallenge::Start() {
    if (!btnClaim) return;
    engine::Ref<UIReceiveGiftLevelChallenge> self(this);
    // The listener holds a Ref and tests it on the click, so a click that outlives the popup does
    // nothing.
    btnClaim->onClick.AddListener([self] {
        if (self) self->onClaimGift();
    });
}

void UIReceiveGiftLevelChallenge::Setup() {
    // Hidden until showClaim runs, so the gift can't be claimed while the chest is still opening.
    if (btnClaim) btnClaim->gameObject()->SetActive(false);
    const auto& row = DataLevelExtractor::DataLevelChallenge;
    if (!row) engine::Log::Warning("UIReceiveGiftLevelChallenge: a won level challenge without its row; gift group 0");
    gift = ConfigManager::Instance()->GetGiftLevelChallenge(row ? row->GiftIndex : 0);
    VisualGiftLevelChallenge* chest = giftLevelChallenge.get();
    if (chest) chest->SetupGift(gift.xValueGold, gift.data ? *gift.data : std::vector<DataResource>{});
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(kSoundOpen, 1.0f, 1.0f);
    engine::Ref<UIReceiveGiftLevelChallenge> self(this);
    auto showClaim = [self] {
        UIReceiveGiftLevelChallenge* popup = self.get();
        if (!popup || !popup->btnClaim) return;
        engine::Transform* claim = popup->btnClaim->transform();
        popup->btnClaim->gameObject()->SetActive(true);
        // Scale starts from zero after activation; OutBack briefly overshoots full size and then
        // settles at 1.
        claim->set_localScale({0.0f, 0.0f, 0.0f});
        engine::DOScale(claim, 1.0f, kClaimInTime).SetEase(engine::Ease::OutBack).SetId(popup);
    };
    // With no chest to report completion, the button comes in at once, so the popup can still be
    // claimed and closed.
    if (chest)
        chest->Open(showClaim);
    else
        showClaim();
}

void UIReceiveGiftLevelChallenge::onClaimGift() {
    // Works on a copy, so handlers of the event can't alter the list through the gift field. A
    // gift without data still raises the event, with an empty list. The gold multiplier is not
    // part of these lines.
    const std::vector<DataResource> lines = gift.data ? *gift.data : std::vector<DataResource>{};
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, kPlacementClaim, lines);
    Hide();
}

engine::Prefab UIReceiveGiftLevelChallenge::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              namespace ui = engine::ui;
                              namespace parts = level_challenge_parts;
                              ui::Node root = parts::DimRoot(parent, std::string(StaticTypeName()));
                              auto* popup = root.go()->AddComponent<UIReceiveGiftLevelChallenge>();
                              ui::Node body = parts::Body(root, popup);
                              parts::Title(body, "CHALLENGE COMPLETE");
                              popup->giftLevelChallenge = VisualGiftLevelChallenge::Build(
                                  body.go()->transform(), {kReceiveGiftChestSize, kReceiveGiftChestSize}, {0.0f, -120.0f});
                              popup->btnClaim = parts::WideButton(body, "BtnClaim", "CLAIM", "icon_tick_white");
                              return root.go();
                          }};
}
