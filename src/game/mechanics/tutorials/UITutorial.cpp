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

ETypeTutorial CurrentTutorialId() { return static_cast<ETypeTutorial>(GameManager::CurrentTutorial); }

// Moves the object and its children from one layer to another; objects on
// any other layer stay where they are.
void MoveTutorialLayer(engine::GameObject* go, int from, int to) {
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
    default: return EFeature::HolderLayer;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Choosing the tutorial of a play

bool UITutorial::IsCompleted(int id) {
    return engine::PlayerPrefs::GetInt(kKeyCompletedTutorial + std::to_string(id), 0) == 1;
}

void UITutorial::SetCompleted(int id) { engine::PlayerPrefs::SetInt(kKeyCompletedTutorial + std::to_string(id), 1); }

void UITutorial::CheckTutorial() {
    GameManager::CurrentTutorial = static_cast<std::int8_t>(ETypeTutorial::NONE);
    GameManager::IsLoadLevelTutorial = false;
    GameManager::IsUseNewTut = false;
    const int level = DataManager::Level();
    if (level == 2 && !IsCompleted(TutorialId(ETypeTutorial::TUT_Time))) {
        // The clock is taught on the level's own board.
        GameManager::CurrentTutorial = static_cast<std::int8_t>(ETypeTutorial::TUT_Time);
        return;
    }
    ConfigManager* config = ConfigManager::Instance();
    ETypeTutorial chosen = ETypeTutorial::NONE;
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
        for (const auto& [feature, id] : kOrder) {
            if (config->IsActiveFeature(config->GetLevelUnLockFeature(feature), true) && !IsCompleted(TutorialId(id))) {
                chosen = id;
                break;
            }
        }
    }
    if (chosen == ETypeTutorial::NONE) return;
    GameManager::CurrentTutorial = static_cast<std::int8_t>(chosen);
    GameManager::IsLoadLevelTutorial = true;
    GameManager::IsUseNewTut = config && config->IsUseNewLevelTut(TutorialId(chosen));
}

// ---------------------------------------------------------------------------
// Running the chosen tutorial

void UITutorial::Awake() {
    engine::Ref<UITutorial> self(this);
    loadToken_ = AbsLevelController::OnLoadLevelComplete.Subscribe([self](AbsLevelController* controller) {
        if (self) self->LoadComplete(controller);
    });
}

void UITutorial::OnDestroy() {
    AbsLevelController::OnLoadLevelComplete.Unsubscribe(loadToken_);
    EndDragTutorial();
    DropDailyListeners();
    if (engine::Button* button = btnTapTutorialTime.get()) button->onClick.RemoveListener(timeTapToken_);
    if (handRectTransform) engine::DOTween::Kill(handRectTransform.get());
    engine::DOTween::Kill(this);
}

void UITutorial::LoadComplete(AbsLevelController* controller) {
    ReleaseGuideButtonClick();
    // A tutorial of the level played before ends with it.
    EndDragTutorial();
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
    ShowPopupController::OnStartLevel([level] {
        AbsLevelController* c = level.get();
        if (!c) return;
        GameManager* manager = GameManager::Instance();
        AbsIAPManager* iap = manager ? manager->GetManagerComponent<AbsIAPManager>() : nullptr;
        auto* pack = iap ? iap->GetComponentIAP<Vornic::ComIAP_AddTimeLevelPack>() : nullptr;
        std::int32_t seconds = 0;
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
        SetCompleted(TutorialId(id));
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
        if (Vornic::CameraManager* cameras = Vornic::CameraManager::Instance()) cameras->ActiveActionCamera(false);
        for (const engine::Ref<engine::GameObject>& go : liftedRopes_)
            if (go) MoveTutorialLayer(go.get(), kLayerIntroduced, 0);
        liftedRopes_.clear();
    }
}

void UITutorial::IntroduceFeature(ETypeTutorial id) {
    UIManager* ui = UIManager::Instance();
    PopupUnlockNewItem* popup = ui ? ui->ShowPopup<PopupUnlockNewItem>([id] { SetCompleted(TutorialId(id)); }) : nullptr;
    if (popup)
        popup->ShowFeature(IntroducedFeature(id));
    else
        engine::Log::Warning("UITutorial: the new-feature popup is not loaded; the introduction is skipped");
}

// ---------------------------------------------------------------------------
// The hand and the guide mask

void UITutorial::PlayHand(const std::string& animation, bool loop) {
    if (engine::SkeletonGraphic* skeleton = skeletonGraphic.get()) skeleton->AnimationState().SetAnimation(0, animation, loop);
}

void UITutorial::ShowHand(bool shown) {
    if (engine::RectTransform* hand = handRectTransform.get()) hand->gameObject()->SetActive(shown);
}

void UITutorial::GuideButtonClick(engine::RectTransform* button, const glm::vec4& color) {
    if (!button) return;
    PlayHand(aniClick2, true);
    ShowHand(true);
    engine::Image* mask = guideButtonClick.get();
    if (mask) {
        mask->gameObject()->SetActive(true);
        mask->set_color(color);
    }
    currentGuidingButtonParentTransform = button->parent();
    currentGuidingButton = button;
    if (mask) button->SetParent(mask->transform(), true);
    if (engine::RectTransform* hand = handRectTransform.get()) hand->set_anchoredPosition(WorldToScreenPoint(button));
}

void UITutorial::ReleaseGuideButtonClick() {
    engine::RectTransform* button = currentGuidingButton.get();
    if (!button) return;
    if (engine::Transform* parent = currentGuidingButtonParentTransform.get()) {
        button->SetParent(parent, true);
        ConfigManager* config = ConfigManager::Instance();
        if (config && DataManager::Level() == config->GetLevelUnLockFeature(EFeature::FlipBoard))
            button->SetAsFirstSibling();
    }
    if (engine::Image* mask = guideButtonClick.get()) mask->gameObject()->SetActive(false);
    currentGuidingButton = {};
    currentGuidingButtonParentTransform = {};
    ShowHand(false);
}

void UITutorial::ChooseHandRect(engine::RectTransform* button) {
    engine::RectTransform* hand = handRectTransform.get();
    if (!hand || !button) return;
    engine::DOTween::Kill(this);
    PlayHand(aniClick2, true);
    hand->set_anchoredPosition(WorldToScreenPoint(button));
    hand->set_localScale(glm::vec3(0.0f));
    ShowHand(true);
    engine::DOScale(hand, 1.0f, kHandScaleSeconds).SetId(this);
}

void UITutorial::CancelChooseHandRect() {
    engine::RectTransform* hand = handRectTransform.get();
    if (!hand) return;
    engine::Ref<UITutorial> self(this);
    engine::DOScale(hand, 0.0f, kHandScaleSeconds).SetId(this).OnComplete([self] {
        if (!self) return;
        if (engine::RectTransform* h = self->handRectTransform.get()) h->set_localScale(glm::vec3(1.0f));
        self->ShowHand(false);
    });
}

void UITutorial::RecommentButtonClick(engine::RectTransform* button, const glm::vec4& color) {
    if (!button) return;
    PlayHand(aniClick2, true);
    if (engine::RectTransform* hand = handRectTransform.get()) hand->set_anchoredPosition(WorldToScreenPoint(button));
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
    engine::DOTween::Kill(hand);
    hand->gameObject()->SetActive(false);
}

glm::vec2 UITutorial::WorldToScreenPoint(const glm::vec3& world) const {
    Vornic::CameraManager* cameras = Vornic::CameraManager::Instance();
    engine::Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    if (!camera) return {0.0f, 0.0f};
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const engine::Canvas* c = canvas.get();
    const float scale = c && c->scaleFactor() > 0.0f ? c->scaleFactor() : 1.0f;
    return glm::vec2(screen.x, screen.y) / scale;
}

glm::vec2 UITutorial::WorldToScreenPoint(const engine::RectTransform* rect) const {
    const engine::RectTransform* hand = handRectTransform.get();
    if (!rect || !hand) return {0.0f, 0.0f};
    const engine::RectTransform* space = dynamic_cast<const engine::RectTransform*>(hand->parent());
    if (!space) return {0.0f, 0.0f};
    glm::vec2 local{0.0f, 0.0f};
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        space, engine::RectTransformUtility::WorldToScreenPoint(rect->position()), local);
    // From the parent's pivot to the hand's anchor point (the parent's lower left).
    const glm::vec2 size = space->rect().size();
    return local + space->pivot() * size;
}

// ---------------------------------------------------------------------------
// The tutorial layer of the game scene

namespace tutorial_layer {

namespace ui = engine::ui;

// Layout (canvas units of the 1080 x 1920 reference screen).
constexpr glm::vec2 kHandSize{100.0f, 100.0f};
// The hand is drawn as a white disc.
constexpr const char* kHandLook = "tutorial_hand_round_white";
constexpr glm::vec2 kTimePanelSize{900.0f, 520.0f};
constexpr glm::vec2 kTimeButtonSize{420.0f, 140.0f};
constexpr int kTimeTextFont = 56;
constexpr int kButtonFont = 52;
constexpr float kTimeDimAlpha = 0.6f;
// The hand's animations: one press, the press held while guiding, the lift.
constexpr float kClickSeconds = 0.4f;
constexpr float kReleaseSeconds = 0.3f;

std::shared_ptr<const engine::SkeletonData> HandSkeleton(const UITutorial& tutorial) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = kHandLook;
    data->animations.push_back(engine::Animation{tutorial.aniClick, kClickSeconds, {}});
    data->animations.push_back(engine::Animation{tutorial.aniClick2, kClickSeconds, {}});
    data->animations.push_back(engine::Animation{tutorial.aniRelease, kReleaseSeconds, {}});
    data->skins = {"default"};
    return data;
}

} // namespace tutorial_layer

UITutorial* UITutorial::Build(engine::Transform* canvasTransform) {
    using namespace tutorial_layer;
    ui::Node root(canvasTransform, "UITutorial");
    root.Stretch();
    auto* tutorial = root.go()->AddComponent<UITutorial>();
    tutorial->canvas = canvasTransform->gameObject()->GetComponent<engine::Canvas>();

    ui::Node mask = ui::Node(root, "GuideButtonClick").Stretch().Image({}, kGuideColor).Active(false);
    tutorial->guideButtonClick = mask.image();

    ui::Node time = ui::Node(root, "PanelTutorialTime").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kTimeDimAlpha});
    ui::Node box = ui::Node(time, "Panel").Rect({0.5f, 0.5f}, kTimePanelSize).Image("bg_popup");
    ui::Node(box, "TxtTime")
        .Rect({0.5f, 1.0f}, {kTimePanelSize.x - 60.0f, 240.0f}, {0.0f, -150.0f})
        .Text("Clear every rope before the clock runs out!", kTimeTextFont);
    ui::Node tap = ui::Node(box, "BtnTapTutorialTime")
                       .Rect({0.5f, 0.0f}, kTimeButtonSize, {0.0f, 120.0f})
                       .Image("btn_green")
                       .Button();
    ui::Node(tap, "Txt").Stretch().Text("GOT IT", kButtonFont);
    tutorial->btnTapTutorialTime = tap.button();
    tutorial->objPanelTutorialTime = time.go();
    time.go()->SetActive(false);

    // The fingertip is the hand's upper left corner: the hand rests below
    // and to the right of the point it shows, so the knot stays in sight.
    ui::Node hand = ui::Node(root, "Hand").Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Size(kHandSize).Pivot({0.0f, 1.0f});
    ui::Node skeleton = ui::Node(hand, "Skeleton").Stretch();
    auto* graphic = skeleton.go()->AddComponent<engine::SkeletonGraphic>();
    graphic->skeletonDataName = kHandLook;
    graphic->set_skeletonData(HandSkeleton(*tutorial));
    graphic->set_raycastTarget(false);
    tutorial->skeletonGraphic = graphic;
    tutorial->handRectTransform = hand.rect();
    hand.go()->SetActive(false);
    return tutorial;
}
