// The tutorials the game has but no play reaches: the two bonus-time
// tutorials of the level start, the drag of a buddy rope's character, the
// guild tutorial, and the decorate and building tutorials of the menu.

#include "mechanics/tutorials/UITutorial.h"

#include <string>
#include <utility>
#include <vector>

#include "board/building/PinPoint.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "board/ropes/BuddyModel.h"
#include "board/ropes/BuddyRope.h"
#include "core/DataManager.h"
#include "economy/StreakTimeManager.h"
#include "economy/UIBonusTimeStreakPopup.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameManager.h"
#include "flow/MainScreenUI.h"
#include "mechanics/boosters/UIUnlockBoosterPopup.h"
#include "meta/BuildingQuestContainer.h"
#include "meta/UIBuilding.h"
#include "meta/UIBuildingQuestPopup.h"
#include "ui/UIManager.h"
#include "flow/level_screens/UIBonusTimeFree.h"
#include "flow/level_screens/UIBonusTimePopup.h"

namespace {

constexpr int kTutFreeBonusTime = 6;
constexpr int kTutBuyBonusTime = 7;
// The purchase tutorial points at the gold button this long after the popup opens (seconds).
constexpr float kBuyGuideDelay = 0.6f;
// The buddy drag: knot 1 of rope 0 goes to hole 12.
constexpr std::size_t kBuddyKnotRope = 0;
constexpr std::size_t kBuddyKnot = 1;
// Both indices count from zero, so the level needs at least two knots on rope 0 and thirteen
// holes; Tutorial8 checks this before it starts.
constexpr std::size_t kBuddyHole = 12;
constexpr float kBuddyHighlightWidth = 6.0f;
constexpr float kBuddyMoveSeconds = 0.5f;
constexpr float kBuddyMoveDelay = 1.0f;
// The hand rests at the target this long before the next press (seconds).
constexpr float kHandRestSeconds = 1.0f;
// The building tutorial's hole starts this large and its wait for the main screen.
constexpr float kBuildingUnmaskScale = 100.0f;
constexpr float kBuildingMainWait = 0.5f;
// Seconds the building tutorial's hole takes onto the build button, back out,
// the wait for the quest popup, and onto its first quest.
constexpr float kBuildingPointSeconds = 1.0f;
constexpr float kBuildingReopenSeconds = 0.5f;
constexpr float kBuildingPopupWait = 0.4f;
constexpr float kBuildingQuestSeconds = 0.75f;
// The building tutorial's preference once it has finished.
constexpr int kBuildingTutorialDone = 2;

// Waits, then points the guide at the gold button and records the tutorial as complete. The first
// press of the button removes the listener and releases the guide.
void GuideGoldButtonLater(UITutorial& driver, engine::Button* gold) {
    if (!gold) {
        engine::Log::Warning("UITutorial: the bonus-time popup has no gold button to point at");
        return;
    }
    // The popup or the driver can go away during the wait, so both are held as Refs and tested
    // when the timer fires. If either is gone, nothing is pointed at and the tutorial is not
    // recorded.
    engine::Ref<UITutorial> self(&driver);
    engine::Ref<engine::Button> goldRef(gold);
    engine::DOVirtual::DelayedCall(kBuyGuideDelay, [self, goldRef] {
        UITutorial* d = self.get();
        engine::Button* button = goldRef.get();
        if (!d || !button) return;
        d->GuideButtonClick(button, UITutorial::kGuideColor);
        // The listener has to remove itself, but its token exists only once AddListener has
        // returned. The shared token is captured first and filled afterwards; a copy by value
        // would still hold kNoEventToken when the button is pressed.
        auto token = std::make_shared<engine::EventToken>(engine::kNoEventToken);
        *token = button->onClick.AddListener([self, goldRef, token] {
            if (engine::Button* b = goldRef.get()) b->onClick.RemoveListener(*token);
            if (UITutorial* guide = self.get()) guide->ReleaseGuideButtonClick();
        });
        // Recorded as soon as the button is pointed at, not when it is pressed, so leaving the
        // popup without buying still completes the tutorial.
        UITutorial::CompleteTutorial(kTutBuyBonusTime);
    }).SetId(&driver);
}

} // namespace

// --- the bonus-time tutorials ----------------------------------------------------------------

void UITutorial::Tutorial6(std::function<void(int)> callback) {
    UIManager* ui = UIManager::Instance();
    if (UIBonusTimeFree* popup = ui ? ui->ShowPopup<UIBonusTimeFree>() : nullptr) {
        // The lambda does not capture the driver, so the seconds reach the caller even if the
        // driver is gone by then. The tutorial is recorded before the caller's callback runs.
        popup->SetUp(DataManager::Level(), [callback](int seconds) {
            CompleteTutorial(kTutFreeBonusTime);
            if (callback) callback(seconds);
        });
        return;
    }
    engine::Log::Error("UITutorial: the free bonus-time popup cannot show; the level starts without free seconds");
    // The caller still gets its answer, with 0 seconds, so the level start can go on. The tutorial
    // is not recorded on this path.
    if (callback) callback(0);
}

void UITutorial::Tutorial7(std::function<void(int)> callback) {
    engine::Ref<UITutorial> self(this);
    // Kept as a function because it runs either at once or later, through the ticket popup. By
    // then the driver may be gone; the offer still opens, only without the guide on its gold
    // button.
    auto offer = [self, callback] {
        UITutorial* driver = self.get();
        UIManager* ui = UIManager::Instance();
        engine::Button* gold = nullptr;
        bool shown = false;
        // The streak decides which popup is tried, and there is no second try: if the streak popup
        // cannot show, the plain one is not opened and the caller gets 0 seconds.
        if (StreakTimeManager::IsActiveStreakTime()) {
            if (UIBonusTimeStreakPopup* popup = ui ? ui->ShowPopup<UIBonusTimeStreakPopup>() : nullptr) {
                popup->SetUp(DataManager::Level(), callback);
                gold = popup->spendGoldButton.get();
                shown = true;
            }
        } else if (UIBonusTimePopup* popup = ui ? ui->ShowPopup<UIBonusTimePopup>() : nullptr) {
            popup->SetUp(DataManager::Level(), callback);
            gold = popup->spendGoldButton.get();
            shown = true;
        }
        if (!shown) {
            engine::Log::Error("UITutorial: the bonus-time popup cannot show; the level starts without bought seconds");
            if (callback) callback(0);
            return;
        }
        if (driver) GuideGoldButtonLater(*driver, gold);
    };
    // With the free ticket already claimed, the offer opens directly. Otherwise the ticket popup
    // comes first and is handed the offer, which is called here only if that popup cannot show.
    if (DataManager::IsClaimFreeTicket()) {
        offer();
        return;
    }
    UIManager* ui = UIManager::Instance();
    UIUnlockBoosterPopup* ticket = ui ? ui->ShowPopup<UIUnlockBoosterPopup>(offer) : nullptr;
    if (!ticket) {
        engine::Log::Warning("UITutorial: the free-ticket popup cannot show; the bonus-time offer opens at once");
        offer();
        return;
    }
    ticket->SetInfoFreeTicket();
}

// --- the buddy-rope drag ---------------------------------------------------------------------

void UITutorial::PlayHandLoop(const glm::vec3& source, const glm::vec3& target, float moveSeconds, float delay) {
    // Plays one round of the hand: press look at the source, wait, slide to the target, release
    // look, rest, then start over. With a delay of 1 second, a slide of 0.5 and a rest of 1, a
    // round takes 2.5 seconds. The next round is started from a timer, so the calls do not pile up
    // on the stack.
    engine::RectTransform* hand = handRectTransform.get();
    if (!hand) return;
    PlayHand(aniClick, false);
    hand->set_anchoredPosition(WorldToScreenPoint(source));
    // World positions are passed on from round to round and converted at the start of each, so a
    // changed view is picked up with the next round, not in the middle of a slide.
    const glm::vec2 to = WorldToScreenPoint(target);
    engine::Ref<UITutorial> self(this);
    engine::Ref<engine::RectTransform> handRef(hand);
    // The slide and the rest timer both carry the hand as their id. That lets EndBuddyTutorial
    // stop the loop with one Kill at whichever stage it is; a timer without the id would start the
    // hand again.
    engine::DOAnchorPos(hand, to, moveSeconds)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetId(hand)
        .OnComplete([self, handRef, source, target, to, moveSeconds, delay] {
            UITutorial* driver = self.get();
            engine::RectTransform* h = handRef.get();
            if (!driver || !h) return;
            driver->PlayHand(driver->aniRelease, false);
            h->set_anchoredPosition(to);
            engine::DOVirtual::DelayedCall(kHandRestSeconds, [self, source, target, moveSeconds, delay] {
                if (UITutorial* d = self.get()) d->PlayHandLoop(source, target, moveSeconds, delay);
            }).SetId(h);
        });
}

void UITutorial::Tutorial8(Vornic::AbsLevelController* controller) {
    if (!controller) return;
    Vornic::BuddyRope* buddy = nullptr;
    // There is no break, so the last buddy rope in the list is taken. The knot that stays free
    // comes from rope 0, so the highlighted character and that knot belong together only when this
    // rope is at index 0.
    for (const engine::Ref<Vornic::AbsRope>& ref : controller->listRope)
        if (auto* rope = dynamic_cast<Vornic::BuddyRope*>(ref.get())) buddy = rope;
    Vornic::BuddyModel* model = buddy ? buddy->Model() : nullptr;
    Vornic::AbsRope* ropeZero = controller->listRope.size() > kBuddyKnotRope ? controller->listRope[kBuddyKnotRope].get()
                                                                              : nullptr;
    const std::vector<Vornic::KnotBase*> knotsZero = ropeZero ? ropeZero->Knots() : std::vector<Vornic::KnotBase*>{};
    Vornic::KnotBase* shown = knotsZero.size() > kBuddyKnot ? knotsZero[kBuddyKnot] : nullptr;
    Vornic::PinPoint* hole = controller->listPoint.size() > kBuddyHole ? controller->listPoint[kBuddyHole].get() : nullptr;
    // Everything is looked up before anything is changed, so a level that lacks a part keeps its
    // locks, and a drag already running goes on.
    if (!model || !shown || !hole) {
        engine::Log::Warning("UITutorial: the level has no buddy character, knot 1 of rope 0 or hole 12; the buddy "
                             "drag does not start");
        return;
    }
    // Ends a drag that still runs before its tokens are overwritten below; its subscriptions could
    // not be removed after that. It does nothing when none is running.
    EndBuddyTutorial(false);
    // One pass sets each knot either way: the shown knot is unlocked even if it was locked before,
    // and all others are locked.
    for (const engine::Ref<Vornic::AbsRope>& ref : controller->listRope)
        if (Vornic::AbsRope* rope = ref.get())
            for (Vornic::KnotBase* knot : rope->Knots())
                if (knot) knot->isLocked = knot != shown;
    model->EnableHighlight(true, kBuddyHighlightWidth);
    buddyModel_ = model;
    buddyController_ = controller;

    const glm::vec3 source = model->transform()->position();
    const glm::vec3 target = hole->position();
    // The marker is optional: without a registered prefab the drag runs with the hand and the
    // highlight alone.
    if (const engine::Prefab* marker = engine::Prefabs::Find(kPathCriFX)) {
        engine::GameObject* placed = engine::Instantiate(*marker, controller->ObjectHolder());
        if (placed) placed->transform()->set_position(source);
        criFX = placed;
    }

    engine::Ref<UITutorial> self(this);
    // Pausing only switches the hand object off. The loop is not killed here, so resuming just has
    // to switch the object on again.
    buddyPauseToken_ = GameManager::OnPause.Subscribe([self] {
        if (UITutorial* d = self.get())
            if (engine::RectTransform* hand = d->handRectTransform.get()) hand->gameObject()->SetActive(false);
    });
    buddyResumeToken_ = GameManager::OnResume.Subscribe([self] {
        if (UITutorial* d = self.get())
            if (engine::RectTransform* hand = d->handRectTransform.get()) hand->gameObject()->SetActive(true);
    });
    auto leave = [self] {
        if (UITutorial* d = self.get()) d->EndBuddyTutorial(false);
    };
    // These two are single slots, not subscriptions: the assignment replaces the handler that was
    // there, and EndBuddyTutorial empties them instead of putting it back.
    GameManager::OnReplay = leave;
    GameManager::OnBackToMenu = leave;
    // The first knot move reported ends the drag, whichever hole the knot went to. Passing true is
    // what frees the other knots.
    buddyMoveToken_ = Vornic::AbsLevelController::OnKnotMoved.Subscribe([self] {
        if (UITutorial* d = self.get()) d->EndBuddyTutorial(true);
    });

    if (engine::RectTransform* hand = handRectTransform.get()) {
        hand->set_localScale(glm::vec3(1.0f));
        hand->gameObject()->SetActive(true);
    }
    PlayHandLoop(source, target, kBuddyMoveSeconds, kBuddyMoveDelay);
}

void UITutorial::EndBuddyTutorial(bool moved) {
    // The move token doubles as the running flag. A second call, or the one at the start of
    // Tutorial8 when nothing runs, stops here and touches neither the handlers nor the hand.
    const bool running = buddyMoveToken_ != engine::kNoEventToken;
    if (!running) return;
    Vornic::AbsLevelController::OnKnotMoved.Unsubscribe(buddyMoveToken_);
    GameManager::OnPause.Unsubscribe(buddyPauseToken_);
    GameManager::OnResume.Unsubscribe(buddyResumeToken_);
    buddyMoveToken_ = buddyPauseToken_ = buddyResumeToken_ = engine::kNoEventToken;
    GameManager::OnReplay = nullptr;
    GameManager::OnBackToMenu = nullptr;
    if (engine::RectTransform* hand = handRectTransform.get()) {
        // Killing comes before hiding: a hidden hand would still have its tween or rest timer, and
        // the loop would go on.
        engine::DOTween::Kill(hand);
        hand->gameObject()->SetActive(false);
    }
    if (engine::GameObject* marker = criFX.get()) engine::Object::Destroy(marker);
    criFX = nullptr;
    if (Vornic::BuddyModel* model = buddyModel_.get()) model->EnableHighlight(false, kBuddyHighlightWidth);
    buddyModel_ = nullptr;
    // Read out before the member is cleared, because the unlocking below still needs it.
    Vornic::AbsLevelController* controller = buddyController_.get();
    buddyController_ = nullptr;
    // Only the move frees the knots: a level being left keeps its locks.
    if (!moved || !controller) return;
    // Unlocks each knot of the level. The locks from before the tutorial are not remembered, so a
    // knot that was locked then is free now too.
    for (const engine::Ref<Vornic::AbsRope>& ref : controller->listRope)
        if (Vornic::AbsRope* rope = ref.get())
            for (Vornic::KnotBase* knot : rope->Knots())
                if (knot) knot->isLocked = false;
}

// --- the guild, decorate and building tutorials ----------------------------------------------

void UITutorial::Tutorial9_Guild() {}

void UITutorial::ShowTutorialModeDecorate(std::function<void()> completion) {
    // Replaces a completion set earlier; this method only stores it and does not call it.
    decorateCompletion_ = std::move(completion);
}

void UITutorial::ShowTutorialModeBuilding(bool /*fromMain*/) {
    UIManager* ui = UIManager::Instance();
    // Leaves before input is blocked, so without the main screen there is nothing to undo.
    if (!ui || !ui->GetScreen<MainScreenUI>()) return;
    // Input stays blocked across the timers that follow. It comes back once the build button is
    // active, or through EndBuildingTutorial.
    ui->SetBlockUI(true);
    if (engine::GameObject* blocker = ui->blockerUI.get())
        if (auto* image = blocker->GetComponent<engine::Image>()) image->set_enabled(true);
    engine::RectTransform* iris = IrisShotUI.get();
    if (iris) {
        iris->gameObject()->SetActive(true);
        // The hole starts 100 times its size, so that PointBuildingAt can close it down to scale 1
        // on the button.
        if (engine::Transform* hole = iris->Find(kUnmaskName)) hole->set_localScale(glm::vec3(kBuildingUnmaskScale));
    }
    engine::Ref<UITutorial> self(this);
    engine::DOVirtual::DelayedCall(kBuildingMainWait, [self] {
        UITutorial* driver = self.get();
        if (!driver) return;
        UIManager* manager = UIManager::Instance();
        UIBuilding* screen = manager ? manager->GetPopup<UIBuilding>() : nullptr;
        if (!screen || !screen->btnBuilding) {
            engine::Log::Warning("UITutorial: no building screen to point at; the building tutorial ends");
            // With false the preference is not written, so the tutorial does not count as done.
            driver->EndBuildingTutorial(false);
            return;
        }
        // The hole and the hand close in on the build button while the lock
        // opens; then the button replaces the locked look.
        driver->PointBuildingAt(screen->btnBuilding->transform()->position(), kBuildingPointSeconds);
        engine::Ref<UIBuilding> building(screen);
        // The unlock animation returns its length, which becomes the wait before the button is
        // activated. It runs alongside the 1-second closing of the hole; neither waits for the
        // other.
        const float unlock = screen->PlayAnimationUnLock();
        engine::DOVirtual::DelayedCall(unlock, [self, building] {
            if (!self || !building) return;
            // Input is given back only in this callback, after the button is active. The next step
            // is not timed: it starts when the building screen calls OnShowTutorial.
            building->ActiveButton([self, building] {
                if (UIManager* m = UIManager::Instance()) m->SetBlockUI(false);
                if (!building) return;
                building->OnShowTutorial = [self] {
                    if (UITutorial* d = self.get()) d->PointBuildingQuest();
                };
            });
        }).SetId(driver);
    }).SetId(this);
}

void UITutorial::PointBuildingAt(glm::vec3 position, float seconds) {
    engine::RectTransform* iris = IrisShotUI.get();
    if (engine::Transform* hole = iris ? iris->Find(kUnmaskName) : nullptr) {
        // The hole jumps to its place at once and only its size is animated, while the hand slides
        // there over the same time. If the overlay or the hand is missing, the other still works.
        hole->set_position(position);
        engine::DOScale(hole, 1.0f, seconds).SetId(this);
    }
    if (engine::RectTransform* hand = HandRectUI.get()) {
        hand->gameObject()->SetActive(true);
        engine::DOMove(hand, position, seconds).SetId(this);
    }
}

void UITutorial::PointBuildingQuest() {
    // The flag stays up until the hand has reached the quest, or until EndBuildingTutorial lowers
    // it.
    IsShowTutorialBuiding = true;
    if (UIManager* ui = UIManager::Instance()) ui->SetBlockUI(true);
    engine::RectTransform* iris = IrisShotUI.get();
    if (engine::Transform* hole = iris ? iris->Find(kUnmaskName) : nullptr)
        engine::DOScale(hole, kBuildingUnmaskScale, kBuildingReopenSeconds).SetId(this);
    engine::Ref<UITutorial> self(this);
    // Waits 0.5 seconds for the hole to open again plus 0.4 for the popup, 0.9 in all, before
    // looking for the quest. The hole is wide open by then when PointBuildingAt moves it over.
    engine::DOVirtual::DelayedCall(kBuildingReopenSeconds + kBuildingPopupWait, [self] {
        UITutorial* driver = self.get();
        if (!driver) return;
        UIManager* manager = UIManager::Instance();
        UIBuildingQuestPopup* popup = manager ? manager->GetPopup<UIBuildingQuestPopup>() : nullptr;
        BuildingQuestContainer* first = popup ? popup->questContainerTut() : nullptr;
        if (!first || !first->btnBuilding) {
            engine::Log::Warning("UITutorial: the quest popup has no quest to point at; the building tutorial ends");
            // Unlike a missing building screen, a missing quest ends the tutorial as finished, so
            // the preference is written and it counts as done.
            driver->EndBuildingTutorial(true);
            return;
        }
        driver->PointBuildingAt(first->btnBuilding->transform()->position(), kBuildingQuestSeconds);
        // The wait is as long as the movement, so input comes back when the hand arrives at the
        // quest button.
        engine::DOVirtual::DelayedCall(kBuildingQuestSeconds, [self] {
            if (UIManager* m = UIManager::Instance()) m->SetBlockUI(false);
            IsShowTutorialBuiding = false;
            // Set on the class, not on the one container pointed at. When it is called, the
            // tutorial ends as finished, provided the driver still exists.
            BuildingQuestContainer::OnShowTutorial = [self] {
                if (UITutorial* d = self.get()) d->EndBuildingTutorial(true);
            };
        }).SetId(driver);
    }).SetId(this);
}

void UITutorial::EndBuildingTutorial(bool finished) {
    // Takes back the flag, the input block, the overlay and the hand. Each step also works when
    // its part is already off or gone, so it can be called from each stage of the tutorial.
    IsShowTutorialBuiding = false;
    if (UIManager* manager = UIManager::Instance()) manager->SetBlockUI(false);
    if (engine::RectTransform* overlay = IrisShotUI.get()) overlay->gameObject()->SetActive(false);
    if (engine::RectTransform* hand = HandRectUI.get()) hand->gameObject()->SetActive(false);
    // Only a finished run is stored; after an early end the preference keeps its former value.
    if (finished) DataManager::StateTutorialModeBuiding(kBuildingTutorialDone);
}
