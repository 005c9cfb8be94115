// The four booster tutorials: the booster's popup, its free boosters flying
// to the bar, and then the scissors guided through a first cut with the
// clock held, or the hand over the booster's button at the moment the hint
// table gives.

#include "mechanics/tutorials/UITutorial.h"

#include <memory>
#include <span>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "board/controllers/AbsLevelController.h"
#include "board/ropes/AbsRope.h"
#include "core/DataManager.h"
#include "core/DataResource.h"
#include "core/ItemType.h"
#include "core/Observer.h"
#include "core/RES_type.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "mechanics/tutorials/UITutorialBoosterPopup.h"
#include "sdk/LogEvent.h"
#include "ui/ItemTutorialFly.h"
#include "ui/UIManager.h"

namespace {

// Tutorial ids of the booster tutorials.
constexpr int kTutScissor = 2;
// These ids are what CompleteTutorial stores, so they have to match the ETypeTutorial values that
// CheckTutorial tests. With a mismatch a finished tutorial would be chosen again.
constexpr int kTutFreeTime = 3;
constexpr int kTutShuffle = 4;
constexpr int kTutHammer = 5;

// The fly-in's steps (seconds) and sizes.
constexpr float kFlyGrowSeconds = 0.3f;
constexpr float kFlyGrowScale = 1.1f;
// The appended steps add up to one second: 0.3 grow, 0.1 settle, 0.15 back, 0.05 pause, 0.2 move,
// 0.2 shrink. The booster lands at 0.8, and the target's punch of 0.25 runs beside the shrink and
// ends at 1.05, just after the sequence.
constexpr float kFlySettleSeconds = 0.1f;
constexpr float kFlyBackSeconds = 0.15f;
constexpr float kFlyBackDistance = 2.0f;
constexpr float kFlyPauseSeconds = 0.05f;
constexpr float kFlyMoveSeconds = 0.2f;
constexpr float kFlyShrinkSeconds = 0.2f;
constexpr float kFlyPunch = 0.5f;
constexpr float kFlyPunchSeconds = 0.25f;
constexpr int kFlyPunchVibrato = 5;
constexpr float kFlyPunchElasticity = 1.0f;
// Closer than this the fly-in has no direction.
constexpr float kFlyMinDistance = 0.00001f;

// The scissors spotlight: the hole closes from this scale onto the rope.
constexpr float kIrisStartScale = 50.0f;
// Counted from the tap, the hole starts closing at 0.4 and is closed at 0.9, when input is given
// back. The hand starts growing at 0.75 and reaches full size at 1.0.
constexpr float kIrisDelay = 0.4f;
constexpr float kIrisSeconds = 0.5f;
constexpr float kSpotHandDelay = 0.75f;

constexpr const char* kTutorialPosition = "tutorial";

engine::RectTransform* UnmaskOf(engine::GameObject* iris) {
    // A missing overlay and a missing child both give null, which callers take as having no hole
    // to move or stop.
    if (!iris) return nullptr;
    engine::Transform* hole = iris->transform()->Find(UITutorial::kUnmaskName);
    return hole ? engine::RectTransformOf(hole) : nullptr;
}

// The scissors tutorial's rope: the hint row's cancel time read as a rope
// index of the level. Null (logged) when the board has no such rope.
Vornic::AbsRope* ScissorTutorialRope() {
    const std::shared_ptr<ConfigTutorialBooster> config = GameManager::ConfigTutorialCurrent;
    GameManager* game = GameManager::Instance();
    Vornic::AbsLevelController* controller = game ? game->levelController.get() : nullptr;
    if (!config || !controller) {
        engine::Log::Warning("UITutorial: the scissors tutorial has no rope to spotlight");
        return nullptr;
    }
    const int index = config->TimeCancel;
    // With three ropes, indices 0 to 2 pass and 3 is refused. An empty slot within the range is
    // refused too, so a non-null answer is a rope that exists.
    if (index < 0 || index >= static_cast<int>(controller->listRope.size()) ||
        !controller->listRope[static_cast<std::size_t>(index)]) {
        engine::Log::Warning(engine::Format("UITutorial: the scissors tutorial's rope {0} is not on this board ({1} "
                                            "ropes); no spotlight",
                                            index, controller->listRope.size()));
        return nullptr;
    }
    return controller->listRope[static_cast<std::size_t>(index)].get();
}

} // namespace

// --- the grant and the fly-in ----------------------------------------------------------------

void UITutorial::AddNumberBooster(int id, int number) {
    DataManager* data = DataManager::Instance();
    if (!data || number <= 0) return;
    // The record is read, raised and written back through ModifyItemData. Starting from 2 with 3
    // granted, 5 is stored, while the log below gets only the 3.
    ItemData line = data->GetItemData(ItemType::Booster, id);
    line.quantity += number;
    data->ModifyItemData(line);
    const DataResource granted(
        static_cast<zentrik::sdk::RES_type>(static_cast<int>(zentrik::sdk::RES_type::BOOSTER_Scissor) + id), number);
    LogEvent::LogResource(LogEvent::ReasonItem::reward, kTutorialPosition, std::span<const DataResource>(&granted, 1));
}

void UITutorial::ActionAddBooster(const Vornic::ItemBoosterSO& item) {
    // The amount comes from the same function that OnFlyBooster uses for the flying item's label,
    // so what is shown and what is granted agree.
    AddNumberBooster(item.ID, UITutorialBoosterPopup::NumberBoosterAddTutorial());
}

void UITutorial::OnFlyBooster(engine::Transform* target, std::shared_ptr<const Vornic::ItemBoosterSO> item,
                              std::function<void()> completion) {
    ItemTutorialFly* fly =
        target && item && itemTutorialFly.build ? engine::Instantiate<ItemTutorialFly>(itemTutorialFly, transform())
                                                : nullptr;
    engine::Transform* inner = fly ? fly->Icon() : nullptr;
    if (!inner) {
        // Without the bar's button (or the fly item) nothing flies; the
        // tutorial goes on as if it had landed.
        engine::Log::Warning("UITutorial: the tutorial's booster has nowhere to fly");
        if (fly) engine::Object::Destroy(fly->gameObject());
        // The completion runs at once, before this method returns. Callers must therefore be ready
        // for it to happen inside their call.
        if (completion) completion();
        return;
    }
    // Input is blocked from here until the sequence completes, so the player cannot tap the bar
    // while the booster is on its way.
    if (engine::GameObject* blocker = blockUI.get()) blocker->SetActive(true);
    fly->SetVisual(item->icon, UITutorialBoosterPopup::NumberBoosterAddTutorial());
    // The icon is set to zero scale while inactive, so it is not seen at full size before the grow
    // begins.
    inner->gameObject()->SetActive(false);
    inner->set_localScale(glm::vec3(0.0f));
    fly->gameObject()->SetActive(true);
    inner->gameObject()->SetActive(true);

    const glm::vec3 to = target->position();
    const glm::vec3 gap = to - transform()->position();
    // The direction runs from this overlay to the target. Normalising a zero-length gap would
    // divide by zero, so a target at the same place gives no direction and no step back.
    const glm::vec3 direction = glm::length(gap) < kFlyMinDistance ? glm::vec3(0.0f) : glm::normalize(gap);
    // The icon first draws back, away from the target. For a target straight above, the direction
    // is (0, 1, 0) and this point lies 2 units below the item's start.
    const glm::vec3 back = fly->transform()->position() - kFlyBackDistance * direction;

    engine::Ref<ItemTutorialFly> flyRef(fly);
    engine::Ref<engine::Transform> targetRef(target);
    engine::Ref<UITutorial> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    // The id ties the sequence to this component, so the kill in OnDestroy reaches it.
    sequence.SetId(this);
    sequence.AppendCallback([flyRef] {
        if (ItemTutorialFly* f = flyRef.get()) f->PlayVFXScale();
    });
    sequence.Append(engine::DOScale(inner, kFlyGrowScale, kFlyGrowSeconds));
    sequence.Append(engine::DOScale(inner, 1.0f, kFlySettleSeconds));
    sequence.Append(engine::DOMove(inner, back, kFlyBackSeconds));
    sequence.AppendInterval(kFlyPauseSeconds);
    sequence.Append(engine::DOMove(inner, to, kFlyMoveSeconds));
    sequence.AppendCallback([flyRef, targetRef] {
        if (ItemTutorialFly* f = flyRef.get()) f->PlayVFXEndMove();
        if (engine::Transform* t = targetRef.get())
            engine::DOPunchScale(t, glm::vec3(kFlyPunch), kFlyPunchSeconds, kFlyPunchVibrato, kFlyPunchElasticity);
    });
    sequence.Append(engine::DOScale(inner, 0.0f, kFlyShrinkSeconds));
    sequence.AppendCallback([flyRef] {
        if (ItemTutorialFly* f = flyRef.get()) f->DestroyCheck();
    });
    sequence.OnComplete([self, completion = std::move(completion)] {
        // The blocker is lifted before the completion runs, because the completion may guide the
        // player to a button that has to take taps. The completion runs even if the overlay has
        // gone, so it must check its own references.
        if (UITutorial* driver = self.get())
            if (engine::GameObject* blocker = driver->blockUI.get()) blocker->SetActive(false);
        if (completion) completion();
    });
}

UIIngameScreen::UITutorialBooster* UITutorial::ActionZoomButtonBoosterBottom(EBoosterType type,
                                                                             UIIngameScreen* screen) {
    UIIngameScreen::UITutorialBooster* anchor = screen ? screen->GetUITutorial(type) : nullptr;
    if (anchor && anchor->btnBoosterBottom) GuideButtonClick(anchor->btnBoosterBottom.get(), kGuideColor);
    // The anchor is returned even when it has no button and nothing was guided, so the caller has
    // to check the button itself.
    return anchor;
}

// --- the shared start ------------------------------------------------------------------------

UITutorialBoosterPopup* UITutorial::StartBoosterTutorial(EBoosterType type,
                                                        std::shared_ptr<const Vornic::ItemBoosterSO>& item,
                                                        engine::Button*& button) {
    const std::string what(engine::EnumName(type));
    DataManager* data = DataManager::Instance();
    // The enum value doubles as the booster's catalogue id. Both outputs are filled here, but only
    // a missing record or popup stops the tutorial; a null button is logged and the popup still
    // goes ahead.
    item = data ? data->GetItemObject<Vornic::ItemBoosterSO>(static_cast<int>(type), ItemType::Booster) : nullptr;
    if (!item) {
        engine::Log::Error("UITutorial: no catalogue record of the " + what + " booster; its tutorial does not start");
        return nullptr;
    }
    UIManager* ui = UIManager::Instance();
    UITutorialBoosterPopup* popup = ui ? ui->ShowPopup<UITutorialBoosterPopup>() : nullptr;
    if (!popup) {
        engine::Log::Error("UITutorial: the booster tutorial popup cannot show; the " + what +
                           " tutorial does not start");
        return nullptr;
    }
    popup->SetVisual(item);
    // The hint row is left in a static field for later steps; ScissorTutorialRope reads its rope
    // index from there after the player has tapped the button.
    GameManager::ConfigTutorialCurrent = UITutorialBoosterPopup::GetDataConfigTutorialBooster(type);
    UIIngameScreen* screen = UIIngameScreen::Current();
    UIIngameScreen::UITutorialBooster* anchor = screen ? screen->GetUITutorial(type) : nullptr;
    button = anchor ? anchor->btnBoosterBottom.get() : nullptr;
    if (!button) engine::Log::Warning("UITutorial: the level screen has no " + what + " button to point at");
    return popup;
}

// --- the scissors ----------------------------------------------------------------------------

void UITutorial::TutBoosterScissor() {
    std::shared_ptr<const Vornic::ItemBoosterSO> item;
    engine::Button* button = nullptr;
    UITutorialBoosterPopup* popup = StartBoosterTutorial(EBoosterType::Scissor, item, button);
    if (!popup) return;
    engine::Ref<UITutorial> self(this);
    engine::Ref<engine::Button> target(button);
    // The tutorial is a chain of callbacks: the claim starts the flight, the landing guides the
    // bar button and stops the clock, the tap opens the spotlight, and the finished booster ends
    // it all. Each link holds Refs and checks them again, since the screen may have changed in
    // between.
    popup->SetActionClaim([self, item, target] {
        UITutorial* driver = self.get();
        if (!driver) return;
        // Completion is stored at the claim, not after the cut, so leaving the level halfway
        // through the guide does not bring the tutorial back.
        CompleteTutorial(kTutScissor);
        engine::Button* bar = target.get();
        driver->OnFlyBooster(bar ? bar->transform() : nullptr, item, [self] {
            UITutorial* d = self.get();
            if (!d) return;
            UIIngameScreen::UITutorialBooster* anchor =
                d->ActionZoomButtonBoosterBottom(EBoosterType::Scissor, UIIngameScreen::Current());
            engine::Button* scissors = anchor ? anchor->btnBoosterBottom.get() : nullptr;
            // Leaving before the clock is stopped matters: without a button to tap, the listener
            // that starts it again would not be set up here.
            if (!scissors) return;
            // The clock stands until the player has made the cut.
            GameManager::IsStopTime = true;
            // The listener needs its own token to remove itself, but the token exists only once
            // AddListener has returned. The shared box is captured first and filled afterwards.
            auto token = std::make_shared<engine::EventToken>(engine::kNoEventToken);
            engine::Ref<engine::Button> scissorsRef(scissors);
            *token = scissors->onClick.AddListener([self, scissorsRef, token] {
                // Removed on the first tap, so later uses of the scissors do not open the
                // spotlight again.
                if (engine::Button* b = scissorsRef.get()) b->onClick.RemoveListener(*token);
                UITutorial* guide = self.get();
                if (!guide) return;
                UIManager* ui = UIManager::Instance();
                // Input stays blocked while the hole closes. It is given back when that tween
                // ends, on the early exit below, or when the booster finishes, whichever comes
                // first.
                if (ui) ui->SetBlockUI(true);
                guide->ReleaseGuideButtonClick();
                // Listening starts before the rope is looked up, so even without a spotlight the
                // finished booster still sets the clock running again.
                guide->ListenFinishBooster();
                Vornic::AbsRope* rope = ScissorTutorialRope();
                engine::GameObject* iris = guide->irisShot.get();
                engine::RectTransform* hole = UnmaskOf(iris);
                engine::RectTransform* hand = guide->handRectTransform.get();
                if (!rope || !hole || !hand) {
                    if (ui) ui->SetBlockUI(false);
                    return;
                }
                // One overlay position serves both the hole and the hand, so the hand points at
                // the middle of the spotlight.
                const glm::vec2 at = guide->WorldToScreenPoint(rope->GetParticle());
                iris->SetActive(true);
                hole->set_anchoredPosition(at);
                hole->set_localScale(glm::vec3(kIrisStartScale));
                hand->set_anchoredPosition(at);
                // The hand starts at zero scale, so it can be active now and stay unseen until its
                // delayed grow.
                hand->set_localScale(glm::vec3(0.0f));
                hand->gameObject()->SetActive(true);
                engine::DOScale(hole, 1.0f, kIrisSeconds).SetDelay(kIrisDelay).SetId(guide).OnComplete([] {
                    if (UIManager* manager = UIManager::Instance()) manager->SetBlockUI(false);
                });
                engine::DOScale(hand, 1.0f, kHandScaleSeconds).SetDelay(kSpotHandDelay).SetId(guide);
            });
        });
        // The boosters are granted at the claim, while the flight is still running. If nothing
        // could fly, the completion above has already run and the button is guided before this
        // grant.
        if (item) driver->ActionAddBooster(*item);
    });
}

void UITutorial::ListenFinishBooster() {
    // A second subscription would overwrite the stored token, and the first could then no longer
    // be removed.
    if (isSub) return;
    isSub = true;
    // The channel hands over its current value at once: a booster that
    // finished before this guide is not the cut it waits for.
    auto delivering = std::make_shared<bool>(true);
    engine::Ref<UITutorial> self(this);
    eventFinishBooster =
        master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1)
            .Subscribe([self, delivering](const master::ObserverValue& value) {
                UITutorial* driver = self.get();
                // Three cases are ignored: the value delivered during Subscribe, an overlay that
                // has gone, and -1, which stands for no finished booster. Skipping the first also
                // means the handler does not unsubscribe before eventFinishBooster has been
                // assigned.
                if (*delivering || !driver || value.AsInt(-1) == -1) return;
                driver->StopListenFinishBooster();
                GameManager::IsStopTime = false;
                if (engine::RectTransform* hole = UnmaskOf(driver->irisShot.get())) engine::DOTween::Kill(hole);
                if (engine::RectTransform* hand = driver->handRectTransform.get()) {
                    engine::DOTween::Kill(hand);
                    // The killed tween can leave the hand at any scale from 0 to 1. Full size is
                    // put back so that the next tutorial to show the hand does not find it
                    // shrunken.
                    hand->set_localScale(glm::vec3(1.0f));
                    hand->gameObject()->SetActive(false);
                }
                if (engine::GameObject* iris = driver->irisShot.get()) iris->SetActive(false);
                // The spotlight's closing may not have ended: its blocker goes too.
                if (UIManager* ui = UIManager::Instance()) ui->SetBlockUI(false);
                if (UIIngameScreen* screen = UIIngameScreen::Current())
                    screen->SetActionCancelButton(EBoosterType::Scissor, true);
            });
    *delivering = false;
}

void UITutorial::StopListenFinishBooster() {
    // The flag makes this harmless to repeat: OnDestroy calls it whether or not the scissors
    // tutorial ever ran.
    if (!isSub) return;
    isSub = false;
    // The name and the -1 key must be the same as in ListenFinishBooster, so that the token is
    // handed to the channel that issued it.
    master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1).Unsubscribe(eventFinishBooster);
    eventFinishBooster = engine::kNoEventToken;
}

// --- freeze time, flip board, hammer ---------------------------------------------------------

void UITutorial::TutBoosterHint(EBoosterType type, int id) {
    std::shared_ptr<const Vornic::ItemBoosterSO> item;
    engine::Button* button = nullptr;
    UITutorialBoosterPopup* popup = StartBoosterTutorial(type, item, button);
    if (!popup) return;
    engine::Ref<UITutorial> self(this);
    engine::Ref<engine::Button> target(button);
    // Shared by the tap listener and the popup's cancel action, so whichever comes first clears it
    // for both. An empty token then tells the other that there is no listener left to remove.
    auto token = std::make_shared<engine::EventToken>(engine::kNoEventToken);
    // The hint goes (and stops listening to the button) at its cancel or at
    // the player's first tap on the button.
    auto cancelHint = [self, target, token] {
        if (UITutorial* driver = self.get()) driver->CancelChooseHandRect();
        if (engine::Button* b = target.get(); b && *token != engine::kNoEventToken) b->onClick.RemoveListener(*token);
        *token = engine::kNoEventToken;
    };
    // Listening begins as soon as the popup is up, not when the hand appears, so an early tap
    // already counts as the first one.
    if (button) *token = button->onClick.AddListener(cancelHint);
    popup->SetActionClaim([self, item, target, id] {
        UITutorial* driver = self.get();
        if (!driver) return;
        CompleteTutorial(id);
        engine::Button* bar = target.get();
        driver->OnFlyBooster(bar ? bar->transform() : nullptr, item, [self, item] {
            // Unlike the scissors, these boosters are granted when the flight has ended, or at
            // once if nothing could fly. If the overlay has gone by then, nothing is granted.
            if (UITutorial* d = self.get(); d && item) d->ActionAddBooster(*item);
        });
    });
    // The popup decides when this runs; the hand appears only if both the overlay and the button
    // still exist.
    popup->SetActionTutorial([self, target](std::function<void()>) {
        UITutorial* driver = self.get();
        if (driver && target) driver->ChooseHandRect(target.get());
    });
    popup->SetActionCancelTutorial([cancelHint](std::function<void()> callback) {
        // The popup's own callback goes first, then the hand is put away and the tap listener
        // dropped. After an earlier tap only the hand call is repeated.
        if (callback) callback();
        cancelHint();
    });
}

void UITutorial::TutBoosterFreeTime() { TutBoosterHint(EBoosterType::FreezeTime, kTutFreeTime); }
void UITutorial::TutBoosterShuffle() { TutBoosterHint(EBoosterType::FlipBoard, kTutShuffle); }
void UITutorial::TutBoosterHammer() { TutBoosterHint(EBoosterType::Hammer, kTutHammer); }
