/*
 * Runs the booster bar from tap to effect. SelectBooster keeps the button's callback in
 * OnComplete, then offers a purchase or opens the booster's own panel. Flip board and freeze time
 * go off from a confirm button, while scissors and hammer raise a using flag that makes Update
 * treat the next tap on the board as a cut or a blow. Each path calls OnComplete once the booster
 * is used, and a cancel leaves it uncalled. Build assembles the widgets, and Initialize has to
 * follow before the bar is used, since it wires the buttons and subscribes to the events.
 */
#include "mechanics/boosters/UIBoosterPanel.h"

#include <string>
#include <utility>

#include "board/building/CameraManager.h"
#include "board/controllers/AbsLevelController.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/ItemType.h"
#include "core/Observer.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "flow/EGameState.h"
#include "flow/GameManager.h"
#include "mechanics/boosters/Hammer.h"
#include "mechanics/boosters/UIBoosterButton.h"
#include "board/knots/KnotBase.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/core/LayerMask.h"
#include <glm/gtc/quaternion.hpp>
#include "mechanics/boosters/UIBuyBoosterPopup.h"
#include "sdk/Type_vibreate.h"
#include "ui/UIManager.h"

namespace {

// An unset or destroyed reference is passed over, so a bar that lacks some widgets still works.
void ShowBoosterObject(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

void ShowBoosterRect(const engine::Ref<engine::RectTransform>& rect, bool shown) {
    if (engine::RectTransform* r = rect.get()) r->gameObject()->SetActive(shown);
}

// The hammer's ray from the camera through the tap (world units).
constexpr float kHammerRayLength = 100.0f;

// Asked for at each use and not kept, so the panel follows whichever controller the game manager
// holds now. Callers have to expect null.
Vornic::AbsLevelController* ActiveController() {
    GameManager* game = GameManager::Instance();
    return game ? game->levelController.get() : nullptr;
}

// Missing data gives 0, which SelectBooster treats as none owned and answers with the buy popup.
int BoosterCount(EBoosterType type) {
    const DataManager* data = DataManager::Instance();
    return data ? data->GetItemData(ItemType::Booster, static_cast<int>(type)).quantity : 0;
}

// The booster records of the item catalogue, by booster number.
std::vector<std::shared_ptr<const Vornic::ItemBoosterSO>> CatalogueBoosters() {
    std::vector<std::shared_ptr<const Vornic::ItemBoosterSO>> items;
    const DataManager* data = DataManager::Instance();
    if (!data) return items;
    // The loop runs from Scissor to Hammer inclusive, so a booster numbered outside that range
    // would not be found. Missing records are skipped, which means a position in the list is not a
    // booster number.
    for (int id = static_cast<int>(EBoosterType::Scissor); id <= static_cast<int>(EBoosterType::Hammer); ++id)
        if (auto item = data->GetItemObject<Vornic::ItemBoosterSO>(id, ItemType::Booster)) items.push_back(item);
    return items;
}

void SetBlocker(bool shown) {
    if (UIManager* ui = UIManager::Instance())
        if (engine::GameObject* blocker = ui->blockerUI.get()) blocker->SetActive(shown);
}

} // namespace

// --- life ----------------------------------------------------------------------------------------

void UIBoosterPanel::Initialize() {
    // A list that is already filled is kept; the catalogue only fills an empty one.
    if (itemBoosters.empty()) itemBoosters = CatalogueBoosters();
    for (const engine::Ref<UIBoosterButton>& button : boosterButtons)
        if (UIBoosterButton* b = button.get()) b->Initialize(this);
    HideFreezeVisuals();
    ShowBoosterObject(scissorPanel, false);
    ShowBoosterObject(hammerPanel, false);
    ShowBoosterObject(shufflePanel, false);
    ShowBoosterObject(freezeTimePanel, false);
    if (iceBall) iceBallPosition = iceBall->anchoredPosition();
    // What stands above may run at each call. What follows adds listeners and subscriptions, and a
    // second round would make one tap act twice. The resting height is also measured just once,
    // before any slide has moved the bar.
    if (initialized_) return;
    initialized_ = true;
    if (engine::RectTransform* rect = bottomRect.get()) bottomRestY = rect->anchoredPosition().y;
    engine::Ref<UIBoosterPanel> self(this);
    // The helper borrows self, but each listener copies it, so the listener still has a valid Ref
    // after Initialize has returned. The member pointer lets one helper serve all the buttons
    // below.
    const auto wire = [&self](const engine::Ref<engine::Button>& button, void (UIBoosterPanel::*action)()) {
        if (engine::Button* b = button.get())
            b->onClick.AddListener([self, action] {
                if (UIBoosterPanel* panel = self.get()) (panel->*action)();
            });
    };
    wire(cancelScissorButton, &UIBoosterPanel::CancelScissors);
    wire(shuffleButton, &UIBoosterPanel::ShuffleMap);
    wire(cancelShuffleButton, &UIBoosterPanel::CancelShuffle);
    wire(cancelHammerButton, &UIBoosterPanel::CancelHammer);
    wire(freezeTimeButton, &UIBoosterPanel::FreezeTime);
    wire(cancelFreezeTimeButton, &UIBoosterPanel::CancelFreezeTime);
    usingScissor = false;
    usingHammer = false;
    subscribed_ = true;
    // Redraws the whole bar whichever item changed. Code in this panel that edits the inventory
    // therefore does not refresh the buttons itself.
    itemToken_ = DataManager::OnItemDataModified.Subscribe([self](const ItemData&) {
        if (UIBoosterPanel* panel = self.get()) panel->Refresh();
    });
    // A message without a number becomes -1, which OnFinshBooster ignores.
    finishToken_ = master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1)
                       .Subscribe([self](const master::ObserverValue& value) {
                           if (UIBoosterPanel* panel = self.get()) panel->OnFinshBooster(value.AsInt(-1));
                       });
}

void UIBoosterPanel::Renew() {
    // A freeze left over from the last level would otherwise go on counting down in Update.
    freezeTimer = 0.0f;
    // A tutorial of the last level may have slid the bar away.
    if (engine::RectTransform* rect = bottomRect.get()) {
        // A slide still under way has to be killed first, or its next step would move the bar off
        // the resting height set below.
        engine::DOTween::Kill(rect);
        rect->set_anchoredPosition({rect->anchoredPosition().x, bottomRestY});
    }
    ShowBoosterObject(scissorPanel, false);
    ShowBoosterObject(hammerPanel, false);
    ShowBoosterObject(shufflePanel, false);
    ShowBoosterObject(freezeTimePanel, false);
    HideFreezeVisuals();
    if (iceBall) iceBallPosition = iceBall->anchoredPosition();
}

void UIBoosterPanel::Refresh() {
    for (const engine::Ref<UIBoosterButton>& button : boosterButtons)
        if (UIBoosterButton* b = button.get()) b->Refresh();
}

// The flag lets this be called more than once, as when OnDestroy follows an earlier Dispose. The
// observable has to be asked for with the same name and key as in Initialize, because the token
// belongs to that one.
void UIBoosterPanel::Dispose() {
    if (!subscribed_) return;
    subscribed_ = false;
    DataManager::OnItemDataModified.Unsubscribe(itemToken_);
    master::Observer::GetObservable(master::ObserverName::OnFinishBooster, -1).Unsubscribe(finishToken_);
    itemToken_ = finishToken_ = engine::kNoEventToken;
}

void UIBoosterPanel::OnEnable() {
    // A newly loaded level disarms scissors and hammer, so a tool chosen on the old board does not
    // act on the first tap of the new one. This subscription lives from enable to disable, unlike
    // the two of Initialize, which last until Dispose.
    engine::Ref<UIBoosterPanel> self(this);
    loadToken_ = Vornic::AbsLevelController::OnLoadLevelComplete.Subscribe([self](Vornic::AbsLevelController*) {
        if (UIBoosterPanel* panel = self.get()) {
            panel->usingScissor = false;
            panel->usingHammer = false;
        }
    });
}

void UIBoosterPanel::OnDisable() {
    Vornic::AbsLevelController::OnLoadLevelComplete.Unsubscribe(loadToken_);
    loadToken_ = engine::kNoEventToken;
}

void UIBoosterPanel::OnDestroy() {
    // The bar's slides, the mask intros and the ice ball's flight carry this panel as their id, so
    // one call stops them all.
    engine::DOTween::Kill(this);
    Dispose();
}

// --- lookups and display ---------------------------------------------------------------------

UIBoosterButton* UIBoosterPanel::GetBoosterButton(EBoosterType type) const {
    // With no button of that type the first one is returned, and null only for an empty bar or an
    // empty first entry. A caller that needs the exact booster has to compare boosterType.
    for (const engine::Ref<UIBoosterButton>& button : boosterButtons)
        if (UIBoosterButton* b = button.get(); b && b->boosterType == type) return b;
    return boosterButtons.empty() ? nullptr : boosterButtons.front().get();
}

std::shared_ptr<const Vornic::ItemBoosterSO> UIBoosterPanel::GetItemBooster(EBoosterType type) const {
    // Searched by type and not indexed, since the list may have gaps. The result is null when the
    // booster has no record.
    for (const auto& item : itemBoosters)
        if (item && item->boosterType == type) return item;
    return nullptr;
}

void UIBoosterPanel::SetActiveButton(bool active) {
    // Both ends are measured from the resting height and not from where the bar is now, so hiding
    // twice does not push it further down.
    if (engine::RectTransform* rect = bottomRect.get())
        engine::DOAnchorPosY(rect, active ? bottomRestY : bottomRestY - kHiddenDrop, kSlideSeconds).SetId(this);
}

void UIBoosterPanel::ChangeThemeButtonBooster(const engine::Sprite& sprite) {
    for (const engine::Ref<UIBoosterButton>& button : boosterButtons)
        if (UIBoosterButton* b = button.get()) b->ChangeThemeButton(sprite);
}

// A type without a cancel button changes nothing.
void UIBoosterPanel::SetActionCancelButton(EBoosterType type, bool active) {
    engine::Button* cancel = nullptr;
    switch (type) {
    case EBoosterType::Scissor: cancel = cancelScissorButton.get(); break;
    case EBoosterType::FreezeTime: cancel = cancelFreezeTimeButton.get(); break;
    case EBoosterType::FlipBoard: cancel = cancelShuffleButton.get(); break;
    case EBoosterType::Hammer: cancel = cancelHammerButton.get(); break;
    default: return;
    }
    if (cancel) cancel->gameObject()->SetActive(active);
}

// --- a tap -----------------------------------------------------------------------------------

void UIBoosterPanel::SelectBooster(EBoosterType type, std::function<void()> completion) {
    if (const UIBoosterButton* button = GetBoosterButton(type); button && button->IsLocked()) return;
    Vornic::AbsLevelController* controller = ActiveController();
    // Scissors and flip board raise this flag while their panels are open, so another booster
    // cannot be chosen on top of them.
    if (controller && controller->IsBlockAction) return;
    // One callback is kept for the whole bar, and a new choice replaces the one before it. It is
    // stored ahead of the checks below, so it may belong to a choice that was never carried out.
    OnComplete = std::move(completion);
    // With none left the tap leads to the shop and ends there. Buying only adds to the inventory,
    // so the player has to tap again to use the booster.
    if (BoosterCount(type) < 1) {
        OpenBuyPopup(type);
        return;
    }
    switch (type) {
    case EBoosterType::Scissor: ActiveScissors(); break;
    case EBoosterType::FreezeTime:
        // Tested before the panel opens, so a freeze without a running clock is refused and no
        // booster is spent.
        if (!ClockRuns()) {
            TellClockNotStarted();
            return;
        }
        ActiveFreezeTime();
        break;
    case EBoosterType::FlipBoard: ActiveShuffle(); break;
    case EBoosterType::Hammer: ActiveHammer(); break;
    }
}

void UIBoosterPanel::OpenBuyPopup(EBoosterType type) {
    GameManager* game = GameManager::Instance();
    // The pause has to be paired with a Resume on each way out: the failure branch resumes at
    // once, and otherwise the popup's callback does it.
    if (game) game->Pause();
    UIManager* ui = UIManager::Instance();
    // Tries the catalogue again in case the player data was not there yet when Initialize ran.
    if (itemBoosters.empty()) itemBoosters = CatalogueBoosters();
    UIBuyBoosterPopup* popup = ui ? ui->ShowPopup<UIBuyBoosterPopup>() : nullptr;
    const auto item = GetItemBooster(type);
    if (!popup || !item) {
        // Without the popup (or the booster's record) the game would stay
        // paused with nothing on screen to resume it.
        engine::Log::Error(std::string("UIBoosterPanel: the buy popup for ") + std::string(engine::EnumName(type)) +
                           " cannot open");
        if (popup) popup->Hide();
        if (game) game->Resume();
        return;
    }
    // The callback captures the type alone and looks up the managers when it runs, so the purchase
    // is booked even if this panel is gone by then.
    popup->SetItemInfo(item, [type](int number) {
        // Resumed before the number is looked at, so a result of 0 ends the pause too.
        if (GameManager* manager = GameManager::Instance()) manager->Resume();
        if (number <= 0) return;
        DataManager* data = DataManager::Instance();
        if (!data) return;
        // Read at the time of purchase, so the sum starts from the current count: 2 owned and 3
        // bought give 5.
        ItemData line = data->GetItemData(ItemType::Booster, static_cast<int>(type));
        line.quantity += number;
        data->ModifyItemData(line);
    });
}

// --- the masks -------------------------------------------------------------------------------

void UIBoosterPanel::MaskIntro(engine::RectTransform* mask, engine::RectTransform* content, engine::Button* cancel,
                               int index) {
    if (mask) mask->set_localScale(glm::vec3(kMaskStartScale));
    // The content starts at its own height mirrored below zero and slides back: one resting at 200
    // starts at -200, and one resting at 0 stays put.
    const float contentY = content ? content->anchoredPosition().y : 0.0f;
    if (content) content->set_anchoredPosition({content->anchoredPosition().x, -contentY});
    // Blocks input while the content slides in; the end of the slide, or the branch without
    // content, lifts it again.
    SetBlocker(true);
    // The cancel button is laid over the booster button that was tapped. An index outside the bar
    // leaves it where it is.
    if (cancel && index >= 0 && index < static_cast<int>(boosterButtons.size()))
        if (UIBoosterButton* button = boosterButtons[static_cast<std::size_t>(index)].get())
            cancel->transform()->set_position(button->transform()->position());
    if (mask) {
        const Vornic::AbsLevelController* controller = ActiveController();
        const Vornic::CameraManager* cameras = Vornic::CameraManager::Instance();
        UIManager* ui = UIManager::Instance();
        if (controller && cameras && ui) {
            const glm::vec2 visible = cameras->GetSizePerfective();
            const glm::vec2 canvas = ui->GetCanvasSize();
            const glm::vec3 board = controller->bounds.size();
            // Scales the board from world units to canvas units, as its share of the visible area.
            // If the inset were 1, a board 11 wide in a view 20 wide on a canvas of 1000 would
            // give 10 / 20 * 1000 = 500. Depth z stands for the height on screen, and the test
            // keeps a zero view out of the division.
            if (visible.x > 0.0f && visible.y > 0.0f)
                mask->set_sizeDelta({(board.x - kMaskInset) / visible.x * canvas.x,
                                     (board.z - kMaskInset) / visible.y * canvas.y});
        }
        engine::DOScale(mask, 1.0f, timeAnimation).SetId(this);
    }
    if (content) {
        engine::Ref<engine::RectTransform> ref(content);
        // The blocker is lifted even if the content has been destroyed meanwhile, because only the
        // last position depends on the Ref.
        engine::DOAnchorPosY(content, contentY, timeAnimation).SetId(this).OnComplete([ref, contentY] {
            SetBlocker(false);
            if (engine::RectTransform* rect = ref.get()) rect->set_anchoredPosition({rect->anchoredPosition().x, contentY});
        });
    } else {
        SetBlocker(false);
    }
}

// --- scissors and hammer ---------------------------------------------------------------------

void UIBoosterPanel::ActiveScissors() {
    // The intro comes before the panel is shown, so the first visible frame already has the small
    // mask and the shifted content.
    MaskIntro(maskRect.get(), rectContentScissor.get(), cancelScissorButton.get(), kIndexScissor);
    ShowBoosterObject(scissorPanel, true);
    Vornic::AbsLevelController* controller = ActiveController();
    if (controller) controller->IsBlockAction = true;
    usingScissor = true;
    if (controller)
        for (const engine::Ref<Vornic::AbsRope>& rope : controller->listRope)
            if (Vornic::AbsRope* r = rope.get()) r->EnableHighlight(true, 5.0f);
}

// Serves the cancel button and also the end of a successful cut, where Update raises the block
// flag again afterwards.
void UIBoosterPanel::CancelScissors() {
    ShowBoosterObject(scissorPanel, false);
    Vornic::AbsLevelController* controller = ActiveController();
    if (controller) controller->IsBlockAction = false;
    usingScissor = false;
    if (controller)
        for (const engine::Ref<Vornic::AbsRope>& rope : controller->listRope)
            if (Vornic::AbsRope* r = rope.get()) r->EnableHighlight(false, 5.0f);
}

void UIBoosterPanel::ActiveHammer() {
    MaskIntro(maskHammer.get(), contentHammer.get(), cancelHammerButton.get(), kIndexHammer);
    ShowBoosterObject(hammerPanel, true);
    // The highlight points out locked knots, the only ones HammerTap accepts.
    if (Vornic::AbsLevelController* controller = ActiveController()) controller->EnableHightLightLockedKnotExist(true);
    usingHammer = true;
}

// Also called by HammerTap after a hit, so the highlight and the armed state end in the same way
// for a blow and a cancel.
void UIBoosterPanel::CancelHammer() {
    ShowBoosterObject(hammerPanel, false);
    usingHammer = false;
    if (Vornic::AbsLevelController* controller = ActiveController()) controller->EnableHightLightLockedKnotExist(false);
}

void UIBoosterPanel::HammerTap(const glm::vec3& pointer) {
    const Vornic::CameraManager* cameras = Vornic::CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    // Each early return in this method leaves the hammer armed and unspent, so a tap that misses
    // can be repeated.
    if (!camera) return;
    engine::RaycastHit hit;
    // The mask limits the ray to the knot layer, so objects on other layers in front of a knot do
    // not catch the tap.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(pointer), hit, kHammerRayLength, engine::LayerMask(knotLayer)))
        return;
    // The collider may sit on a child of the knot, so the search goes up through its parents.
    Vornic::KnotBase* knot = hit.collider ? hit.collider->gameObject()->GetComponentInParent<Vornic::KnotBase>() : nullptr;
    if (!knot || !knot->isLocked) return;
    // The knot counts as unlocked from the tap; its lock model breaks at the blow.
    knot->isLocked = false;
    if (Vornic::Hammer* hammer = engine::Instantiate<Vornic::Hammer>(hammerTemplate)) {
        hammer->transform()->set_position(Vornic::Hammer::kSpawnPosition);
        // glm takes w first, so this is the identity: the hammer starts without any rotation.
        hammer->transform()->set_rotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        hammer->SmashToKnot(knot, Vornic::Hammer::kFlightSeconds);
    } else {
        engine::Log::Warning("UIBoosterPanel: no hammer template; the knot is unlocked without the blow");
        knot->Unlock();
    }
    // The tool is put away before the others are told and the booster is paid for, so a listener
    // finds the hammer no longer armed.
    CancelHammer();
    master::Observer::Notify(master::ObserverName::OnFinishBooster, static_cast<int>(EBoosterType::Hammer), true);
    if (OnComplete) OnComplete();
}

// --- flip board ------------------------------------------------------------------------------

void UIBoosterPanel::ActiveShuffle() {
    MaskIntro(maskShuffle.get(), contenShuffle.get(), cancelShuffleButton.get(), kIndexFlip);
    ShowBoosterObject(shufflePanel, true);
    // The board stays blocked while the question is open. CancelShuffle lifts the block, whereas
    // ShuffleMap leaves it raised when the flip begins.
    if (Vornic::AbsLevelController* controller = ActiveController()) controller->IsBlockAction = true;
}

void UIBoosterPanel::ShuffleMap() {
    if (Vornic::AbsLevelController* controller = ActiveController()) controller->ShuffleMap();
    ShowBoosterObject(shufflePanel, false);
    // The booster is spent as soon as the flip has been requested, without waiting for its end.
    if (OnComplete) OnComplete();
}

void UIBoosterPanel::CancelShuffle() {
    ShowBoosterObject(shufflePanel, false);
    if (Vornic::AbsLevelController* controller = ActiveController()) controller->IsBlockAction = false;
}

// --- freeze time -----------------------------------------------------------------------------

void UIBoosterPanel::ActiveFreezeTime() {
    // As in MaskIntro, the cancel button takes the place of the tapped one. No mask is needed,
    // since nothing on the board has to be picked.
    if (engine::Button* cancel = cancelFreezeTimeButton.get(); cancel && !boosterButtons.empty())
        if (UIBoosterButton* button = boosterButtons[kIndexFreeze].get())
            cancel->transform()->set_position(button->transform()->position());
    ShowBoosterObject(freezeTimePanel, true);
}

bool UIBoosterPanel::ClockRuns() {
    // The level must exist and have started, and its clock must not already be stopped.
    const Vornic::AbsLevelController* controller = ActiveController();
    return controller && controller->IsStarted && !GameManager::IsStopTime;
}

void UIBoosterPanel::TellClockNotStarted() {
    if (UIManager* ui = UIManager::Instance()) ui->NotifyContent(kClockNotStartedText, kClockNotStartedKey, 0);
}

void UIBoosterPanel::FreezeTime() {
    // The panel stays open across a pause; the clock may have stopped since.
    if (!ClockRuns()) {
        ShowBoosterObject(freezeTimePanel, false);
        TellClockNotStarted();
        return;
    }
    if (engine::RectTransform* ball = iceBall.get()) {
        ball->gameObject()->SetActive(true);
        ball->set_anchoredPosition(iceBallPosition);
        // Ball and explosion may hang under different parents, so the flight uses world positions
        // and not anchored ones. Without an explosion the ball flies to where it already is, and
        // the frost still appears after the same delay.
        const glm::vec3 target = iceExplosion ? iceExplosion->position() : ball->position();
        engine::Ref<UIBoosterPanel> self(this);
        // The frost and its sound wait for the ball to land, while the timer and SlowTime below
        // start at once.
        engine::DOMove(ball, target, kIceBallSeconds).SetEase(engine::Ease::OutCubic).SetId(this).OnComplete([self] {
            UIBoosterPanel* panel = self.get();
            if (!panel) return;
            ShowBoosterRect(panel->iceExplosion, true);
            ShowBoosterObject(panel->bgFreeze, true);
            if (!panel->soundFreeTimeBoom.empty())
                if (AudioManager* audio = AudioManager::Instance()) {
                    audio->PlayOneShot(panel->soundFreeTimeBoom);
                    audio->PlayVibrate(zentrik::sdk::Type_vibreate::Vib_Medium);
                }
            for (const engine::Ref<engine::GameObject>& img : panel->freezeImgs) ShowBoosterObject(img, true);
        });
    }
    const ConfigManager* config = ConfigManager::Instance();
    // Without a config the time is 0, and Update then has nothing to count down.
    freezeTimer = config ? static_cast<float>(config->GetTimeFreeze()) : 0.0f;
    if (engine::Image* fill = fillIceImage.get()) {
        fill->set_fillAmount(1.0f);
        // The parent is switched because it carries the bar's background; HideFreezeVisuals hides
        // the same object.
        if (engine::Transform* parent = fill->transform()->parent()) parent->gameObject()->SetActive(true);
    }
    if (Vornic::AbsLevelController* controller = ActiveController()) controller->SlowTime();
    ShowBoosterObject(freezeTimePanel, false);
    if (OnComplete) OnComplete();
}

void UIBoosterPanel::CancelFreezeTime() { ShowBoosterObject(freezeTimePanel, false); }

// Changes only what is seen. The timer is left alone, so a caller that also wants the countdown to
// end resets it itself, as Renew does.
void UIBoosterPanel::HideFreezeVisuals() {
    ShowBoosterRect(iceBall, false);
    ShowBoosterRect(iceExplosion, false);
    ShowBoosterObject(bgFreeze, false);
    if (engine::Image* fill = fillIceImage.get())
        if (engine::Transform* parent = fill->transform()->parent()) parent->gameObject()->SetActive(false);
    for (const engine::Ref<engine::GameObject>& img : freezeImgs) ShowBoosterObject(img, false);
}

void UIBoosterPanel::OnFinshBooster(int value) {
    // Negative values carry no booster. Any other finish turns off all glows, but the frost goes
    // only when freeze time itself has ended, so a cut during a freeze leaves it on screen.
    if (value < 0) return;
    for (const engine::Ref<UIBoosterButton>& button : boosterButtons)
        if (UIBoosterButton* b = button.get()) b->EnableHighlight(false);
    if (value == static_cast<int>(EBoosterType::FreezeTime)) HideFreezeVisuals();
}

// --- every frame -----------------------------------------------------------------------------

void UIBoosterPanel::Update() {
    const engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return;
    const glm::vec3 pointer = engine::Input::mousePosition();
    // A pointer over a widget ends the step here, so pressing a cancel button does not also cut a
    // rope behind it. Decorations stay out of this list through PassThrough.
    if (!events->RaycastAll(glm::vec2(pointer.x, pointer.y)).empty()) return;

    // True only in the frame of the press, so a held finger does not act again.
    const bool pressed = engine::Input::GetMouseButtonDown(engine::Input::kPrimaryButton);
    if (usingScissor && pressed) {
        Vornic::AbsLevelController* controller = ActiveController();
        // When no rope is taken the scissors stay armed and nothing is spent.
        if (controller && controller->TryGetRope()) {
            CancelScissors();
            // CancelScissors has just lowered the flag, so it has to be raised after that call; in
            // the other order the board would be open again.
            controller->IsBlockAction = true;
            master::Observer::Notify(master::ObserverName::OnFinishBooster, static_cast<int>(EBoosterType::Scissor), true);
            if (OnComplete) OnComplete();
        }
    }
    if (usingHammer && pressed) HammerTap(pointer);
    // The countdown moves only while the game runs, so a pause holds it. Reaching zero hides
    // nothing here: the frost goes when OnFinishBooster reports freeze time.
    if (GameManager::GameState == EGameState::RUNNING && freezeTimer > 0.0f) {
        freezeTimer -= engine::Time::deltaTime();
        const ConfigManager* config = ConfigManager::Instance();
        const float total = config ? static_cast<float>(config->GetTimeFreeze()) : 0.0f;
        // The total is read again because only the remaining time is kept. Of 10 s with 7.5 s left
        // the fill is 0.75, and a total of 0 gives an empty bar without a division.
        if (engine::Image* fill = fillIceImage.get()) fill->set_fillAmount(total > 0.0f ? freezeTimer / total : 0.0f);
    }
}

// --- the bar's template ----------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kBoosterButtonSize = 170.0f;
constexpr float kBoosterButtonGap = 60.0f;
constexpr float kCancelSize = 170.0f;
constexpr float kHintWidth = 900.0f;
constexpr float kHintHeight = 120.0f;
constexpr float kConfirmWidth = 320.0f;
constexpr float kConfirmHeight = 130.0f;
// The dark sides of a mask reach this far beyond the board hole (canvas units).
constexpr float kMaskReach = 4000.0f;
constexpr float kMaskAlpha = 0.7f;
constexpr int kBoosterFont = 40;

// One row of the table the bar is built from. The name becomes part of the object names, as in
// SlotHammer and BtnHammer.
struct BoosterLook {
    EBoosterType type;
    EFeature feature;
    const char* name;
    const char* icon;
};

// In the bar's order: freeze time, scissors, flip board, hammer.
constexpr BoosterLook kLooks[] = {
    {EBoosterType::FreezeTime, EFeature::FreezeTime, "FreezeTime", "icon_booster_freeze_time"},
    {EBoosterType::Scissor, EFeature::Scissor, "Scissor", "icon_booster_scissor"},
    {EBoosterType::FlipBoard, EFeature::FlipBoard, "FlipBoard", "icon_booster_flip_board"},
    {EBoosterType::Hammer, EFeature::Hammer, "Hammer", "icon_booster_hammer"},
};

// Takes a picture or text out of pointer raycasts. Otherwise it would count as a widget in Update,
// and taps on the board beneath it would be ignored.
void PassThrough(ui::Node& node) {
    if (engine::Graphic* graphic = node.go()->GetComponent<engine::Graphic>()) graphic->set_raycastTarget(false);
}

// Builds the button with its lock, count and glow and stores each part in the field that Refresh
// or EnableHighlight switches. The button fills a slot of fixed size, so only the slot needs a
// position in the row.
UIBoosterButton* BuildBoosterButton(ui::Node& row, const BoosterLook& look, float x) {
    ui::Node slot = ui::Node(row, std::string("Slot") + look.name)
                        .Rect({0.5f, 0.5f}, {kBoosterButtonSize, kBoosterButtonSize}, {x, 0.0f});
    ui::Node node = ui::Node(slot, std::string("Btn") + look.name).Stretch().Image("btn_booster_normal").Button();
    auto* button = node.go()->AddComponent<UIBoosterButton>();
    button->boosterType = look.type;
    button->feature = look.feature;
    // Uses the same sum as BoosterUsed, so the reward that flies to this button and the logged
    // spending name the same resource.
    button->Type = static_cast<zentrik::sdk::RES_type>(static_cast<int>(zentrik::sdk::RES_type::BOOSTER_Scissor) +
                                                       static_cast<int>(look.type));
    button->button = node.button();
    button->imgButton = node.image();
    ui::Node icon = ui::Node(node, "Icon").Stretch({20, 20, 20, 20}).Image(look.icon);
    PassThrough(icon);
    ui::Node amount = ui::Node(node, "AmountHolder")
                          .Rect({1.0f, 0.0f}, {70.0f, 70.0f}, {-10.0f, 10.0f})
                          .Image("bg_amount", {0.2f, 0.6f, 0.2f, 1.0f});
    PassThrough(amount);
    button->amountHolder = amount.go();
    ui::Node amountText = ui::Node(amount, "TxtAmount").Stretch().Text("0", kBoosterFont);
    PassThrough(amountText);
    button->amountText = amountText.text();
    // Has the same place and size as the amount holder and comes after it, so at a count of 0 the
    // plus covers the number.
    ui::Node empty = ui::Node(node, "EmptyIcon")
                         .Rect({1.0f, 0.0f}, {70.0f, 70.0f}, {-10.0f, 10.0f})
                         .Image("icon_plus", {0.9f, 0.6f, 0.1f, 1.0f})
                         .Active(false);
    PassThrough(empty);
    ui::Node plus = ui::Node(empty, "TxtPlus").Stretch().Text("+", kBoosterFont);
    PassThrough(plus);
    button->emptyIcon = empty.go();
    ui::Node lock = ui::Node(node, "Lock").Stretch().Image("bg_lock", {0.1f, 0.1f, 0.1f, 0.85f}).Active(false);
    PassThrough(lock);
    button->lockObj = lock.go();
    // A child of the lock, so the level text vanishes together with it.
    ui::Node level = ui::Node(lock, "TxtLevel").Stretch().Text("", kBoosterFont);
    PassThrough(level);
    button->levelText = level.text();
    ui::Node glow = ui::Node(node, "FxHighlight").Stretch({-12, -12, -12, -12}).Image("fx_highlight",
                                                                                      {1.0f, 0.9f, 0.2f, 0.5f});
    PassThrough(glow);
    glow.Active(false);
    button->fxHighlight = glow.go();
    return button;
}

// A dark mask around a board-sized hole, under a full-screen panel that lets
// taps through to the board; the content holds the hint and the buttons.
struct MaskedPanel {
    ui::Node panel;
    engine::RectTransform* mask = nullptr;
    ui::Node content;
};

MaskedPanel BuildMaskedPanel(engine::Transform* screen, const char* name, const char* hint) {
    ui::Node panel = ui::Node(ui::Node::Of(screen->gameObject()), name).Stretch();
    // This size is a placeholder; MaskIntro fits the mask to the board when the controller and
    // both managers are there.
    ui::Node mask = ui::Node(panel, "Mask").Rect({0.5f, 0.5f}, {800.0f, 800.0f});
    const glm::vec4 dark{0.0f, 0.0f, 0.0f, kMaskAlpha};
    // Each side is anchored to one edge of the mask and grows outwards from it, so the hole
    // follows any change of the mask's size. Top and bottom are 8000 wide to cover the corners as
    // well: with a hole 800 wide they reach 3600 past it on either side. Left and right add 0 to
    // the mask's height and so match it.
    ui::Node sides[] = {
        ui::Node(mask, "Top").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 0.0f}).Size({2.0f * kMaskReach, kMaskReach}),
        ui::Node(mask, "Bottom").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 1.0f}).Size({2.0f * kMaskReach, kMaskReach}),
        ui::Node(mask, "Left").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({1.0f, 0.5f}).Size({kMaskReach, 0.0f}),
        ui::Node(mask, "Right").Anchors({1.0f, 0.0f}, {1.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size({kMaskReach, 0.0f}),
    };
    for (ui::Node& side : sides) {
        side.Image("bg_mask", dark);
        PassThrough(side);
    }
    ui::Node content = ui::Node(panel, "Content").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Size(
        {0.0f, 2.0f * kHintHeight});
    ui::Node text = ui::Node(content, "TxtHint")
                        .Rect({0.5f, 1.0f}, {kHintWidth, kHintHeight}, {0.0f, kHintHeight})
                        .Text(hint, kBoosterFont);
    PassThrough(text);
    panel.Active(false);
    return MaskedPanel{panel, mask.rect(), content};
}

// The position given here holds until the panel opens, when the button moves onto the booster's
// own. Both are 170 wide, so it covers that one fully.
engine::Button* BuildCancel(ui::Node& parent, const char* name) {
    ui::Node node = ui::Node(parent, name)
                        .Rect({0.5f, 0.0f}, {kCancelSize, kCancelSize}, {0.0f, kCancelSize})
                        .Image("btn_cancel_booster", {0.8f, 0.2f, 0.2f, 1.0f})
                        .Button();
    ui::Node text = ui::Node(node, "TxtCancel").Stretch().Text("X", kBoosterFont * 2);
    PassThrough(text);
    return node.button();
}

// Placed 264 units up from the content's top edge, against 120 for the hint, so the button stands
// clear of the text.
engine::Button* BuildConfirm(ui::Node& parent, const char* name, const char* label) {
    ui::Node node = ui::Node(parent, name)
                        .Rect({0.5f, 1.0f}, {kConfirmWidth, kConfirmHeight}, {0.0f, kHintHeight * 2.2f})
                        .Image("btn_confirm_booster", {0.2f, 0.6f, 0.9f, 1.0f})
                        .Button();
    ui::Node text = ui::Node(node, "TxtConfirm").Stretch().Text(label, kBoosterFont);
    PassThrough(text);
    return node.button();
}

} // namespace

// Creates the component and its widgets and fills in the references. No listener is attached here,
// so the buttons do nothing until Initialize has run.
UIBoosterPanel* UIBoosterPanel::Build(engine::Transform* box) {
    ui::Node holder = ui::Node::Of(box->gameObject());
    auto* panel = holder.go()->AddComponent<UIBoosterPanel>();
    ui::Node bottom = ui::Node(holder, "Bottom").Stretch();
    panel->bottomRect = bottom.rect();
    const float pitch = kBoosterButtonSize + kBoosterButtonGap;
    // The table's order becomes the order of boosterButtons, and the kIndex constants used for the
    // cancel buttons have to agree with it: freeze time 0, scissors 1, flip board 2, hammer 3.
    for (std::size_t i = 0; i < std::size(kLooks); ++i) {
        // Centres four buttons at a pitch of 170 + 60 = 230, which gives -345, -115, 115 and 345.
        // The 1.5 is half of the last index, so it has to change with the length of the table.
        const float x = (static_cast<float>(i) - 1.5f) * pitch;
        panel->boosterButtons.emplace_back(BuildBoosterButton(bottom, kLooks[i], x));
    }
    // The panels are to cover more than the bar's own box, so they go under its parent. A box
    // without a parent takes them itself.
    engine::Transform* screen = box->parent() ? box->parent() : box;

    MaskedPanel scissor = BuildMaskedPanel(screen, "ScissorPanel", "Tap a rope to cut it");
    panel->scissorPanel = scissor.panel.go();
    panel->maskRect = scissor.mask;
    panel->rectContentScissor = scissor.content.rect();
    // The cancel button belongs to the panel and not to the content, so it does not slide along
    // during the intro.
    panel->cancelScissorButton = BuildCancel(scissor.panel, "BtnCancelScissor");

    MaskedPanel hammer = BuildMaskedPanel(screen, "HammerPanel", "Tap a locked knot to break it");
    panel->hammerPanel = hammer.panel.go();
    panel->maskHammer = hammer.mask;
    panel->contentHammer = hammer.content.rect();
    panel->cancelHammerButton = BuildCancel(hammer.panel, "BtnCancelHammer");
    // HammerTap makes a copy of this for each blow; without it the knot is unlocked directly.
    panel->hammerTemplate = Vornic::Hammer::Template();

    MaskedPanel shuffle = BuildMaskedPanel(screen, "ShufflePanel", "Flip the board over?");
    panel->shufflePanel = shuffle.panel.go();
    panel->maskShuffle = shuffle.mask;
    panel->contenShuffle = shuffle.content.rect();
    // This one belongs to the content, unlike the cancel button, and moves in with the hint.
    panel->shuffleButton = BuildConfirm(shuffle.content, "BtnShuffle", "Flip");
    panel->cancelShuffleButton = BuildCancel(shuffle.panel, "BtnCancelShuffle");

    // Built by hand because it has no mask; its content strip has the same measures as in the
    // masked panels.
    ui::Node freeze = ui::Node(ui::Node::Of(screen->gameObject()), "FreezeTimePanel").Stretch();
    ui::Node freezeContent = ui::Node(freeze, "Content").Anchors({0.0f, 0.0f}, {1.0f, 0.0f}).Pivot({0.5f, 0.0f}).Size(
        {0.0f, 2.0f * kHintHeight});
    ui::Node freezeHint = ui::Node(freezeContent, "TxtHint")
                              .Rect({0.5f, 1.0f}, {kHintWidth, kHintHeight}, {0.0f, kHintHeight})
                              .Text("Freeze the clock?", kBoosterFont);
    PassThrough(freezeHint);
    panel->freezeTimeButton = BuildConfirm(freezeContent, "BtnFreezeTime", "Freeze");
    panel->cancelFreezeTimeButton = BuildCancel(freeze, "BtnCancelFreezeTime");
    freeze.Active(false);
    panel->freezeTimePanel = freeze.go();

    // The frost over the screen while the clock stands, and its countdown fill.
    ui::Node frost = ui::Node(ui::Node::Of(screen->gameObject()), "BgFreeze")
                         .Stretch()
                         .Image("bg_freeze", {0.6f, 0.85f, 1.0f, 0.25f});
    // The frost fills the screen, so as a raycast target it would make Update return early for the
    // whole freeze and stop both the tools and the countdown.
    PassThrough(frost);
    frost.Active(false);
    panel->bgFreeze = frost.go();
    const glm::vec2 corners[] = {{0.0f, 1.0f}, {1.0f, 1.0f}};
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        ui::Node decoration = ui::Node(frost, "Frost" + std::to_string(i))
                                  .Rect(corners[i], {260.0f, 260.0f})
                                  .Image("frost_corner", {0.85f, 0.95f, 1.0f, 0.8f});
        PassThrough(decoration);
        // The corners are children of the frost, so they show only while it is active as well.
        panel->freezeImgs.emplace_back(decoration.go());
    }
    ui::Node fillHolder = ui::Node(holder, "FreezeFill")
                              .Rect({0.5f, 1.0f}, {pitch * 3.0f, 24.0f}, {0.0f, 20.0f})
                              .Image("bg_freeze_fill", {0.1f, 0.2f, 0.3f, 0.8f});
    PassThrough(fillHolder);
    ui::Node fill = ui::Node(fillHolder, "FillIce").Stretch().Image("fill_ice", {0.5f, 0.85f, 1.0f, 1.0f});
    PassThrough(fill);
    // The fill amount has an effect only on a filled image; with another type the bar would stay
    // full.
    fill.image()->type = engine::Image::Type::Filled;
    fill.image()->fillMethod = engine::Image::FillMethod::Horizontal;
    panel->fillIceImage = fill.image();
    fillHolder.Active(false);
    ui::Node explosion = ui::Node(ui::Node::Of(screen->gameObject()), "IceExplosion")
                             .Rect({0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -200.0f})
                             .Image("fx_ice_explosion", {0.7f, 0.9f, 1.0f, 0.9f});
    PassThrough(explosion);
    explosion.Active(false);
    panel->iceExplosion = explosion.rect();
    // The x of -1.5 * 230 = -345 is that of the first button, so the ball starts from freeze time.
    ui::Node ball = ui::Node(holder, "IceBall")
                        .Rect({0.5f, 0.5f}, {90.0f, 90.0f}, {-1.5f * pitch, 0.0f})
                        .Image("ice_ball", {0.6f, 0.9f, 1.0f, 1.0f});
    PassThrough(ball);
    ball.Active(false);
    panel->iceBall = ball.rect();
    // FreezeTime tests this name before the landing, and an empty one would leave out the
    // vibration along with the sound.
    panel->soundFreeTimeBoom = "SFX_Booster_Freeze";
    return panel;
}
