/*
 * Runs the pass screen: the bar, the tier list, the bonus bank, the premium button and the
 * first-time guide. Two observer channels drive the drawing, one for claims and one for the
 * premium unlock, and Show subscribes to them after resetting isShowDone. While that flag is
 * false, the claim channel builds the list and the bank; later messages refresh the bar and
 * scroll. Claims are recorded in the manager first and then announced, so the handlers read the
 * new state. Hide and OnDestroy both end the subscriptions.
 */
#include "meta/VisualUIBattlePass.h"

#include <memory>
#include <string>
#include <utility>

#include "core/GameEvent.h"
#include "core/Observer.h"
#include "core/audio/AudioManager.h"
#include "economy/RewardReceivedHub.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "meta/BattlePassManager.h"
#include "meta/BattlePassTiers.h"
#include "meta/GiftBattlePassContainer.h"
#include "meta/UIBattlePass.h"
#include "mechanics/tutorials/UITutorial.h"
#include "sdk/LogEvent.h"
#include "shop/PackManagerOf.h"
#include "ui/UIManager.h"

using master::Observer;
using master::ObserverName;

namespace {

// A claimed single gift's lines rise from this far above its view (world units).
constexpr float kClaimRise = 0.2f;
constexpr float kClaimScale = 0.85f;
// The first-time guide's dim colour.
constexpr glm::vec4 kGuideDim{0.0f, 0.0f, 0.0f, 0.9f};

void Wire(const engine::Ref<engine::Button>& button, VisualUIBattlePass* owner, void (VisualUIBattlePass::*action)()) {
    HookMenuButton(button.get(), owner, action);
}

} // namespace

void VisualUIBattlePass::Initialize(UIBattlePass* popup) {
    uIBattlePass = popup;
    BattlePassManager* pass = TheBattlePassManager();
    manager = pass;
    if (pass) db_battlePass = pass->GetDBBattlePass();
    Wire(closeButton, this, &VisualUIBattlePass::Hide);
    Wire(btnInfor, this, &VisualUIBattlePass::OnClickInfor);
    Wire(btnActivePremium, this, &VisualUIBattlePass::OnClickPremium);
    if (BattlePassBonusBank* bank = battlePassBonusBank.get())
        Wire(bank->btnClaim, this, &VisualUIBattlePass::OnClickBonusBank);
}

void VisualUIBattlePass::Show(std::function<void()> /*onClose*/) {
    // Marks the opening phase: a claim message that arrives before RegisterListener sets the flag
    // again builds the whole list.
    isShowDone = false;
    if (BattlePassInforPanel* panel = battlePassInforPanel.get()) panel->gameObject()->SetActive(false);
    if (!BattlePassManager::IsVisualFirstInfo()) {
        // Stored before the guide starts, so the guide is not repeated even if the player leaves
        // halfway.
        BattlePassManager::SetVisualFirstInfo();
        FirstGuide();
    }
    RegisterListener();
}

void VisualUIBattlePass::RegisterListener() {
    // A second subscription would overwrite the tokens, and the first one could then no longer be
    // removed.
    if (hasRegisterEvent) return;
    hasRegisterEvent = true;
    engine::Ref<VisualUIBattlePass> self(this);
    claimToken_ = Observer::GetObservable(ObserverName::claim_gift_battlepass, false)
                      .Subscribe([self](const master::ObserverValue&) {
                          if (self) self->OnClaimChannel();
                      });
    premiumToken_ = Observer::GetObservable(ObserverName::unlock_premium_battlepass, false)
                        .Subscribe([self](const master::ObserverValue&) {
                            if (self) self->OnPremiumChannel();
                        });
    // Set after both subscriptions, so a value delivered while subscribing still counts as part of
    // the opening.
    isShowDone = true;
}

void VisualUIBattlePass::RemoveListener() {
    if (!hasRegisterEvent) return;
    hasRegisterEvent = false;
    // Cancels the delayed scroll as well, which carries this id.
    engine::DOTween::Kill(engine::TweenId(this));
    Observer::GetObservable(ObserverName::claim_gift_battlepass).Unsubscribe(claimToken_);
    Observer::GetObservable(ObserverName::unlock_premium_battlepass).Unsubscribe(premiumToken_);
}

void VisualUIBattlePass::Hide() {
    // Hiding the popup may destroy this object, so the ref is tested before any member is touched
    // again.
    engine::Ref<VisualUIBattlePass> self(this);
    if (UIBattlePass* popup = uIBattlePass.get()) popup->Hide();
    if (self) RemoveListener();
}

void VisualUIBattlePass::OnDestroy() { RemoveListener(); }

void VisualUIBattlePass::Update() {
    if (BattlePassManager* pass = manager.get())
        CountDownToFinish(txtTime.get(), pass->TimeActive(), db_battlePass.TimeActive() * 1000);
}

// Redraws the bar for the present progress, picks the row to scroll to and, during the opening,
// builds the list and the bank. currentIndex has to be set before the list is built, since
// SetupGift marks the current row by it.
void VisualUIBattlePass::OnClaimChannel() {
    BattlePassManager* pass = manager.get();
    if (!pass || Tiers().empty()) return;
    const battle_pass_tiers::CurrentTier tier = battle_pass_tiers::Current(Tiers(), pass->Progress());
    currentIndex = tier.index;
    if (engine::Text* t = txtProgress.get())
        t->set_text(std::to_string(tier.progress) + "/" + std::to_string(tier.span));
    if (engine::Text* t = txtLevelProgress.get()) t->set_text(std::to_string(tier.index + 1));
    if (UIImage* bar = imgFillProgress.get()) bar->set_fillAmount(battle_pass_tiers::Fraction(tier.progress, tier.span));
    const int claimable = battle_pass_tiers::FirstClaimable(Tiers(), *pass);
    // An unclaimed gift wins over the current tier: with the first claimable gift in row 2 and
    // progress in row 6, the list scrolls to row 2.
    const int target = claimable >= 0 ? claimable : tier.index;
    const auto last = static_cast<std::int16_t>(Tiers().size() - 1);
    // With the last tier reached and both its gifts claimed, no row is current. Row indexes start
    // at 0, so -1 matches none when SetupGift next fills the rows.
    if (tier.index == last && pass->IsUnLockGift(EGiftBattlePass::Premium) &&
        pass->IsClaimGift(EGiftBattlePass::Free, last) && pass->IsClaimGift(EGiftBattlePass::Premium, last))
        currentIndex = -1;
    float wait = 0.0f;
    // Later claims leave the rows as they are, because ClaimGift updates the pressed view itself
    // through OnClaim.
    if (!isShowDone) {
        if (AbsVisualBattlePass* list = visualBattlePass.get()) {
            engine::Ref<VisualUIBattlePass> self(this);
            list->Initialized(Tiers(), pass->Progress(), [self](GiftBattlePassContainer* row, std::int16_t k) {
                if (self) self->SetupGift(row, k);
            });
        }
        SetupBonusBank();
        wait = kFirstScrollWait;
    }
    engine::Ref<VisualUIBattlePass> self(this);
    // The opening waits kFirstScrollWait before it scrolls, while later claims pass a wait of 0.
    engine::DOVirtual::DelayedCall(wait, [self, target] {
        if (!self) return;
        if (AbsVisualBattlePass* list = self->visualBattlePass.get()) list->ScrollTo(target, [] {}, true);
    }).SetId(engine::TweenId(this));
}

// Fills one row, new or reused, from the manager's present state. k must be a valid index into
// Tiers(), as it is used without a check.
void VisualUIBattlePass::SetupGift(GiftBattlePassContainer* row, std::int16_t k) {
    BattlePassManager* pass = manager.get();
    if (!row || !pass) return;
    const std::int32_t progress = pass->Progress();
    const DB_GiftBattlePass& tier = Tiers()[static_cast<std::size_t>(k)];
    const float fill = battle_pass_tiers::RowFill(Tiers(), k, progress);
    // A tier counts as reached at exactly its requirement: with 30 required, 30 is enough and 29
    // is not.
    const bool reached = progress >= tier.require;
    row->gameObject()->SetActive(true);
    engine::Ref<VisualUIBattlePass> self(this);
    // One action serves both tracks and all rows. It holds no track or index, so it stays right
    // when a row is reused for another tier.
    auto claim = [self](AbsVisualGiftBattlePass* view) {
        if (self) self->ClaimGift(view);
    };
    // The free gift is unlocked as soon as its tier is reached; the premium one below also needs
    // the premium track.
    if (AbsVisualGiftBattlePass* free = row->visualFree.get())
        free->Init(tier.freeGifts, EGiftBattlePass::Free, tier.require, k, reached,
                   pass->IsClaimGift(EGiftBattlePass::Free, k), reached, claim);
    if (AbsVisualGiftBattlePass* premium = row->visualPremium.get())
        premium->Init(tier.premiumGifts, EGiftBattlePass::Premium, tier.require, k, reached,
                      pass->IsClaimGift(EGiftBattlePass::Premium, k),
                      reached && pass->IsUnLockGift(EGiftBattlePass::Premium), claim);
    if (BattlePassProgress* bar = row->visualProgress.get()) bar->Init(k, fill);
    if (engine::GameObject* mark = row->objCurrent.get()) mark->SetActive(k == currentIndex);
    if (engine::GameObject* cover = row->objDeactive.get()) cover->SetActive(progress < tier.require);
}

// Claims the gift of the pressed view: records it, hands out its lines, announces the claim and
// marks the view. A single line is also shown rising from the view, while a box may be followed by
// the premium offer.
void VisualUIBattlePass::ClaimGift(AbsVisualGiftBattlePass* view) {
    BattlePassManager* pass = manager.get();
    // The view's own stored state decides. After OnClaim it reports itself claimed, so pressing it
    // again does nothing.
    if (!view || !pass || !view->IsActive() || !view->IsUnlock() || view->IsClaim()) return;
    const EGiftBattlePass track = view->TypeGift();
    const std::int16_t index = view->IdxGift();
    // Recorded before the events below, so that OnClaimChannel looks for the next claimable gift
    // with this one already counted as taken.
    pass->ClaimGift(track, index);
    const std::vector<DataResource> lines = Tiers()[static_cast<std::size_t>(index)].GetGroupGift(track).data;
    // Handlers of the events below may destroy the view, so it is reached through this ref when
    // OnClaim is due.
    engine::Ref<AbsVisualGiftBattlePass> claimed(view);
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "claim_gift_battle_pass", lines);
    if (lines.size() <= 1) {
        if (RewardReceivedHub* hub = RewardReceivedHub::Instance())
            hub->ShowRewardReceive(lines,
                                   engine::RectTransformUtility::WorldToScreenPoint(view->transform()->position() +
                                                                                    glm::vec3(0.0f, kClaimRise, 0.0f)),
                                   kClaimScale);
        Observer::Notify(ObserverName::claim_gift_battlepass, true, true);
    } else {
        Observer::Notify(ObserverName::claim_gift_battlepass, true, true);
        if (!pass->IsUnLockGift(EGiftBattlePass::Premium)) {
            const auto last = static_cast<std::int16_t>(Tiers().size() - 1);
            // Without premium, the offer can appear at two moments, each remembered in its own
            // slot: slot 0 for a box within the early range, slot 1 for the last tier. If the last
            // tier lies in the early range and slot 0 is unused, slot 0 is taken first.
            if (index >= kFirstPromoFrom && index <= kFirstPromoTo && !pass->IsShowPremium(0)) {
                pass->SetShowPremium(0);
                Promote();
            } else if (index == last && !pass->IsShowPremium(1)) {
                pass->SetShowPremium(1);
                Promote();
            }
        }
    }
    if (AbsVisualGiftBattlePass* alive = claimed.get()) alive->OnClaim();
}

void VisualUIBattlePass::OpenPremiumOffer() {
    if (AbsIAPManager* packs = ThePackManager()) packs->ShowPopupPromo(master::PackType::BattlePassPack, "main", false);
}

// For offers the screen opens unasked; these are logged as auto_show. Button presses call
// OpenPremiumOffer directly and skip that log entry.
void VisualUIBattlePass::Promote() {
    OpenPremiumOffer();
    LogEvent::LogIAPShow("battle_pass", IAP_ShowType::pack, IAP_ShowAction::auto_show, "BattlePassPack");
}

void VisualUIBattlePass::SetupBonusBank() {
    BattlePassManager* pass = manager.get();
    BattlePassBonusBank* bank = battlePassBonusBank.get();
    if (!pass || !bank || Tiers().empty()) return;
    const bool premium = pass->IsUnLockGift(EGiftBattlePass::Premium);
    const bool reached = pass->Progress() >= Tiers().back().require;
    bank->transform()->SetAsLastSibling();
    // The first argument is true until both conditions hold: premium with 95 of 100 points still
    // passes true, as does 100 points without premium.
    bank->Initialized(!premium || !reached, pass->IsClaimBonusBank());
    // Once premium is unlocked and the last tier reached, the claim state picks between the opened
    // and the claimable idle; otherwise the plain idle plays.
    if (premium && reached) {
        if (pass->IsClaimBonusBank())
            bank->IdleOpen();
        else
            bank->IdleClaim();
    } else {
        bank->Idle();
    }
}

void VisualUIBattlePass::OnClickBonusBank() {
    BattlePassManager* pass = manager.get();
    if (!pass || Tiers().empty()) return;
    // Tested before the progress, so without premium a press leads to the offer however far the
    // player has come.
    if (!pass->IsUnLockGift(EGiftBattlePass::Premium)) {
        OpenPremiumOffer();
        return;
    }
    // Needs the full requirement of the last tier and refuses a second claim, so the reward event
    // below is raised once.
    if (pass->Progress() < Tiers().back().require || pass->IsClaimBonusBank()) return;
    pass->ClaimBonusBank();
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "claim_bonus_bank", db_battlePass.GiftBonusBank());
    if (BattlePassBonusBank* bank = battlePassBonusBank.get()) {
        engine::Ref<BattlePassBonusBank> widget(bank);
        bank->VisualClaimBonusBank([widget] {
            // The bank switches to its claimed look when its animation reports back, if the widget
            // still exists by then.
            if (widget) widget->Initialized(false, true);
        });
    }
}

void VisualUIBattlePass::OnClickPremium() {
    BattlePassManager* pass = manager.get();
    if (pass && !pass->IsUnLockGift(EGiftBattlePass::Premium)) OpenPremiumOffer();
}

void VisualUIBattlePass::OnPremiumChannel() {
    BattlePassManager* pass = manager.get();
    if (!pass) return;
    // During the opening, the list is left to the claim channel and just the button is refreshed
    // here. Afterwards an unlock changes the premium gift of every reached row, so the rows and
    // the bank are set up again.
    if (isShowDone) {
        if (AbsVisualBattlePass* list = visualBattlePass.get()) {
            engine::Ref<VisualUIBattlePass> self(this);
            list->Initialized(Tiers(), pass->Progress(), [self](GiftBattlePassContainer* row, std::int16_t k) {
                if (self) self->SetupGift(row, k);
            });
        }
        SetupBonusBank();
    }
    const bool unlocked = pass->IsUnLockGift(EGiftBattlePass::Premium);
    if (engine::GameObject* loop = animationBtnActive.get()) loop->SetActive(!unlocked);
    // Entry 0 of colorBtnActive is the colour before the unlock and entry 1 the one after, so it
    // needs at least two entries.
    if (engine::Button* button = btnActivePremium.get())
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->set_color(colorBtnActive[unlocked ? 1 : 0]);
    if (engine::Text* t = txtActive.get()) t->set_text(unlocked ? "Actived" : "Active");
}

void VisualUIBattlePass::OnClickInfor() {
    // The bank's effects are switched off while the info panel is up. Each one's former state is
    // kept, so an effect that was already off stays off when the panel's action restores them.
    std::vector<std::pair<engine::Ref<engine::GameObject>, bool>> remembered;
    for (const engine::Ref<engine::GameObject>& fx : fxBonusBank)
        if (engine::GameObject* o = fx.get()) {
            remembered.emplace_back(fx, o->activeSelf());
            o->SetActive(false);
        }
    if (BattlePassInforPanel* panel = battlePassInforPanel.get())
        panel->Show([remembered] {
            for (const auto& [fx, active] : remembered)
                if (engine::GameObject* o = fx.get()) o->SetActive(active);
        });
}

// Opens the info panel and, once its continue button is pressed, points the player to the premium
// button. Without a panel or that button, the guide ends with the panel step.
void VisualUIBattlePass::FirstGuide() {
    OnClickInfor();
    BattlePassInforPanel* panel = battlePassInforPanel.get();
    engine::Button* cont = panel ? panel->btnContinue.get() : nullptr;
    if (!cont) return;
    engine::Ref<VisualUIBattlePass> self(this);
    engine::Ref<engine::Button> contRef(cont);
    // The listener must remove itself, but its token is known only after AddListener returns.
    // Sharing the token lets the listener read the value stored later.
    auto token = std::make_shared<engine::EventToken>();
    *token = cont->onClick.AddListener([self, contRef, token] {
        if (engine::Button* c = contRef.get()) c->onClick.RemoveListener(*token);
        engine::Button* premium = self ? self->btnActivePremium.get() : nullptr;
        UIManager* ui = UIManager::Instance();
        UITutorial* tutorial = ui ? ui->UITutorial.get() : nullptr;
        // The continue listener is already removed here, so if the button or the tutorial is not
        // there, the guide is dropped and not tried again on the next press.
        if (!premium || !tutorial) return;
        tutorial->GuideButtonClick(premium, kGuideDim);
        engine::Ref<UITutorial> hand(tutorial);
        engine::Ref<engine::Button> premiumRef(premium);
        // The same one-shot pattern: the first press on the premium button lifts the guide, while
        // the listener hooked in Initialize stays and opens the offer.
        auto release = std::make_shared<engine::EventToken>();
        *release = premium->onClick.AddListener([hand, premiumRef, release] {
            if (engine::Button* p = premiumRef.get()) p->onClick.RemoveListener(*release);
            if (hand) hand->ReleaseGuideButtonClick();
        });
    });
}
