/*
 * Picks the one tutorial of the coming classic play and starts it when the level has loaded.
 * CheckTutorial writes its choice into GameManager's static fields, and LoadComplete, subscribed
 * in Awake, reads it back from there, so the choice has to be made before the level finishes
 * loading. Mechanic introductions run here as popups that record completion when their callback
 * fires. Drag, time and booster tutorials are only dispatched from here. The hand and the guide
 * mask are shared by several tutorials, so LoadComplete first clears what an earlier level left
 * behind.
 */
#include "mechanics/tutorials/UITutorial.h"

#include <functional>
#include <string>
#include <utility>

#include "board/building/CameraManager.h"
#include "board/controllers/AbsLevelController.h"
#include "board/knots/KnotBase.h"
#include "board/ropes/AbsRope.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiBuilder.h"
#include "flow/EGameMode.h"
#include "flow/GameManager.h"
#include "flow/ShowPopupController.h"
#include "flow/level_screens/PopupUnlockNewItem.h"
#include "flow/level_screens/UIIngameScreen.h"
#include "mechanics/boosters/UIBoosterPanel.h"
#include "shop/AbsIAPManager.h"
#include "shop/ComIAP_AddTimeLevelPack.h"
#include "ui/UIManager.h"

namespace {

using Vornic::AbsLevelController;
using Vornic::KnotBase;

int TutorialId(ETypeTutorial id) { return static_cast<int>(id); }

// CheckTutorial narrows the id to eight bits for the game manager; this turns it back into the
// enum.
ETypeTutorial CurrentTutorialId() { return static_cast<ETypeTutorial>(GameManager::CurrentTutorial); }

// Moves the object and its children from one layer to another; objects on
// any other layer stay where they are.
void MoveTutorialLayer(engine::GameObject* go, int from, int to) {
    // An object on another layer keeps it, but the walk still goes on into its children. With from
    // 0 and to 30, a chain on layers 0, 5, 0 ends as 30, 5, 30.
    if (go->layer() == from) go->set_layer(to);
    engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) MoveTutorialLayer(t->GetChild(i)->gameObject(), from, to);
}

// The feature a mechanic introduction announces.
EFeature IntroducedFeature(ETypeTutorial id) {
    switch (id) {
    case ETypeTutorial::TUT_Mechanic_PinFreeze: return EFeature::PinFreeze;
    case ETypeTutorial::TUT_Mechanic_PinBomb: return EFeature::PinBomb;
    case ETypeTutorial::TUT_Mechanic_RollingDoor: return EFeature::RollingDoor;
    case ETypeTutorial::TUT_Mechanic_GrassHolder: return EFeature::GlassHolder;
    // Of the ids the two introductions pass in, only TUT_Mechanic_HolderLayer gets here. A new
    // mechanic id needs its own case, or its popup would announce the holder layer.
    default: return EFeature::HolderLayer;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Choosing the tutorial of a play


void UITutorial::CheckTutorial() {
    // All three fields are reset first because they are static and outlive a level; each early
    // return below relies on these values.
    GameManager::CurrentTutorial = static_cast<std::int8_t>(ETypeTutorial::NONE);
    GameManager::IsLoadLevelTutorial = false;
    GameManager::IsUseNewTut = false;
    const int level = DataManager::Level();
    if (level == 2 && !IsCompletedTutorial(TutorialId(ETypeTutorial::TUT_Time))) {
        // The clock is taught on the level's own board.
        GameManager::CurrentTutorial = static_cast<std::int8_t>(ETypeTutorial::TUT_Time);
        // This return leaves IsLoadLevelTutorial false, unlike the choices made further down.
        return;
    }
    ConfigManager* config = ConfigManager::Instance();
    ETypeTutorial chosen = ETypeTutorial::NONE;
    // Level 1 is chosen without asking for its completion flag, so replaying it runs the tutorial
    // again. It also needs no config.
    if (level == 1) {
        chosen = ETypeTutorial::TUT_StartGame;
    } else if (config) {
        // A feature teaches itself only at exactly its unlock level.
        static constexpr std::pair<EFeature, ETypeTutorial> kOrder[] = {
            {EFeature::Scissor, ETypeTutorial::TUT_Booster_Scissor},
            {EFeature::FreezeTime, ETypeTutorial::TUT_Booster_FreeTime},
            {EFeature::FlipBoard, ETypeTutorial::TUT_Booster_Shuffle},
            {EFeature::Hammer, ETypeTutorial::TUT_Booster_Hammer},
            {EFeature::PinFreeze, ETypeTutorial::TUT_Mechanic_PinFreeze},
            {EFeature::PinBomb, ETypeTutorial::TUT_Mechanic_PinBomb},
            {EFeature::RollingDoor, ETypeTutorial::TUT_Mechanic_RollingDoor},
            {EFeature::GlassHolder, ETypeTutorial::TUT_Mechanic_GrassHolder},
            {EFeature::HolderLayer, ETypeTutorial::TUT_Mechanic_HolderLayer},
        };
        // The order of the table is the priority. If the scissors and the hammer unlocked at the
        // same level, the scissors would be taught first, and the hammer on a later play of that
        // level, once the scissors' flag is set.
        for (const auto& [feature, id] : kOrder) {
            if (config->IsActiveFeature(config->GetLevelUnLockFeature(feature), true) && !IsCompletedTutorial(TutorialId(id))) {
                chosen = id;
                break;
            }
        }
    }
    if (chosen == ETypeTutorial::NONE) return;
    GameManager::CurrentTutorial = static_cast<std::int8_t>(chosen);
    GameManager::IsLoadLevelTutorial = true;
    // Without a config this stays false, which can only happen at level 1, since the table is not
    // searched then.
    GameManager::IsUseNewTut = config && config->IsUseNewLevelTut(TutorialId(chosen));
}

// ---------------------------------------------------------------------------
// Running the chosen tutorial

void UITutorial::Awake() {
    engine::Ref<UITutorial> self(this);
    // The event is static and can outlast this overlay, so the handler checks self, and the token
    // is kept for OnDestroy to unsubscribe.
    loadToken_ = AbsLevelController::OnLoadLevelComplete.Subscribe([self](AbsLevelController* controller) {
        if (self) self->LoadComplete(controller);
    });
}

void UITutorial::OnDestroy() {
    StopListenFinishBooster();
    EndBuddyTutorial(false);
    AbsLevelController::OnLoadLevelComplete.Unsubscribe(loadToken_);
    EndDragTutorial();
    DropDailyListeners();
    if (engine::Button* button = btnTapTutorialTime.get()) button->onClick.RemoveListener(timeTapToken_);
    // Two kills are needed: this one stops tweens that run on the hand, the last one stops those
    // tagged with this component through SetId, such as the booster's fly-in.
    if (handRectTransform) engine::DOTween::Kill(handRectTransform.get());
    engine::DOTween::Kill(this);
}

void UITutorial::LoadComplete(AbsLevelController* controller) {
    ReleaseGuideButtonClick();
    // A tutorial of the level played before ends with it.
    EndDragTutorial();
    // The clean-up above runs in every mode, but the chosen tutorial and the start-of-level popups
    // below are skipped in these two.
    if (GameManager::CurrentMode == EGameMode::DailyChallenge || GameManager::CurrentMode == EGameMode::PvPChallenge)
        return;
    const ETypeTutorial id = CurrentTutorialId();
    switch (id) {
    case ETypeTutorial::TUT_StartGame:
        if (controller) TutorialStartGame(controller);
        return;
    case ETypeTutorial::TUT_Time: TutorialTime(); return;
    case ETypeTutorial::TUT_Booster_Scissor: TutBoosterScissor(); return;
    case ETypeTutorial::TUT_Booster_FreeTime: TutBoosterFreeTime(); return;
    case ETypeTutorial::TUT_Booster_Shuffle: TutBoosterShuffle(); return;
    case ETypeTutorial::TUT_Booster_Hammer: TutBoosterHammer(); return;
    case ETypeTutorial::TUT_Mechanic_PinFreeze:
    case ETypeTutorial::TUT_Mechanic_PinBomb: IntroduceKnot(controller, id); return;
    case ETypeTutorial::TUT_Mechanic_RollingDoor:
    case ETypeTutorial::TUT_Mechanic_GrassHolder:
    case ETypeTutorial::TUT_Mechanic_HolderLayer: IntroduceFeature(id); return;
    case ETypeTutorial::NONE: StartLevelWithoutTutorial(controller); return;
    }
}

void UITutorial::StartLevelWithoutTutorial(AbsLevelController* controller) {
    engine::Ref<AbsLevelController> level(controller);
    // The callback belongs to the popup controller and may run after the board has gone, so it
    // holds a Ref and looks the level up again.
    ShowPopupController::OnStartLevel([level] {
        AbsLevelController* c = level.get();
        if (!c) return;
        GameManager* manager = GameManager::Instance();
        AbsIAPManager* iap = manager ? manager->GetManagerComponent<AbsIAPManager>() : nullptr;
        auto* pack = iap ? iap->GetComponentIAP<Vornic::ComIAP_AddTimeLevelPack>() : nullptr;
        std::int32_t seconds = 0;
        // HasBonusTime fills in seconds and answers whether there is a bonus. A missing manager,
        // shop or pack simply means no extra time.
        if (pack && pack->HasBonusTime(seconds)) c->BonusTime(seconds, true);
    });
}

void UITutorial::IntroduceKnot(AbsLevelController* controller, ETypeTutorial id) {
    const bool bomb = id == ETypeTutorial::TUT_Mechanic_PinBomb;
    liftedRopes_.clear();
    if (KnotBase* knot = !controller ? nullptr : bomb ? controller->GetBombKnotExist() : controller->GetIceKnotExist()) {
        for (const engine::Ref<Vornic::AbsRope>& ref : knot->Ropes()) {
            Vornic::AbsRope* rope = ref.get();
            if (!rope) continue;
            // The parent is lifted in place of a child rope. Two ropes with one parent put it in
            // the list twice, which does no harm: the second move finds nothing left on the source
            // layer, both when lifting and when putting back.
            if (Vornic::AbsRope* parent = rope->ParentRope()) rope = parent;
            engine::GameObject* go = rope->gameObject();
            MoveTutorialLayer(go, 0, kLayerIntroduced);
            liftedRopes_.emplace_back(go);
        }
    }
    if (Vornic::CameraManager* cameras = Vornic::CameraManager::Instance()) cameras->ActiveActionCamera(true);
    engine::Ref<UITutorial> self(this);
    engine::Ref<AbsLevelController> level(controller);
    UIManager* ui = UIManager::Instance();
    PopupUnlockNewItem* popup = ui ? ui->ShowPopup<PopupUnlockNewItem>([self, level, id, bomb] {
        // Completion is stored before self is checked, so it is kept even if the overlay has gone.
        // The camera is static too and is switched off in either case; only the lifted ropes and
        // the bomb tutorial need the overlay.
        CompleteTutorial(TutorialId(id));
        if (Vornic::CameraManager* cameras = Vornic::CameraManager::Instance()) cameras->ActiveActionCamera(false);
        if (!self) return;
        for (const engine::Ref<engine::GameObject>& go : self->liftedRopes_)
            if (go) MoveTutorialLayer(go.get(), kLayerIntroduced, 0);
        self->liftedRopes_.clear();
        if (bomb && level) self->TutorialKnotBomb(level.get());
    })
                                   : nullptr;
    if (popup) {
        popup->ShowFeature(IntroducedFeature(id));
    } else {
        engine::Log::Warning("UITutorial: the new-feature popup is not loaded; the introduction is skipped");
        // The popup's callback will not run here, so the camera and the layers are undone on the
        // spot. The tutorial is not marked completed, so CheckTutorial can choose it again.
        if (Vornic::CameraManager* cameras = Vornic::CameraManager::Instance()) cameras->ActiveActionCamera(false);
        for (const engine::Ref<engine::GameObject>& go : liftedRopes_)
            if (go) MoveTutorialLayer(go.get(), kLayerIntroduced, 0);
        liftedRopes_.clear();
    }
}

void UITutorial::IntroduceFeature(ETypeTutorial id) {
    UIManager* ui = UIManager::Instance();
    // The callback captures only the id, so it does not depend on this overlay still existing.
    PopupUnlockNewItem* popup = ui ? ui->ShowPopup<PopupUnlockNewItem>([id] { CompleteTutorial(TutorialId(id)); }) : nullptr;
    if (popup)
        popup->ShowFeature(IntroducedFeature(id));
    else
        engine::Log::Warning("UITutorial: the new-feature popup is not loaded; the introduction is skipped");
}

// ---------------------------------------------------------------------------
// The hand and the guide mask

void UITutorial::ShowHand(bool shown) {
    if (engine::RectTransform* hand = handRectTransform.get()) hand->gameObject()->SetActive(shown);
}

void UITutorial::RecommentButtonClick(engine::Button* button, const glm::vec4& color) {
    if (!button) return;
    // The hand is placed while still hidden or at its old spot and only then shown, so it does not
    // appear first at a stale position. The button is not moved under the mask here; the mask
    // takes the colour but is switched off.
    PlayHand(aniClick2, true);
    PlaceHand(WorldToScreenPoint(engine::RectTransformOf(button)));
    ShowHand(true);
    if (engine::Image* mask = guideButtonClick.get()) {
        mask->set_color(color);
        mask->gameObject()->SetActive(false);
    }
    currentGuidingButton = button;
}

void UITutorial::DeActiveHandel() {
    engine::RectTransform* hand = handRectTransform.get();
    if (!hand) return;
    // Tweens on the hand are stopped before it is hidden, otherwise they would go on changing it
    // while it is out of sight.
    engine::DOTween::Kill(hand);
    hand->gameObject()->SetActive(false);
}

