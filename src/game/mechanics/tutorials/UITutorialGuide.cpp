// The tutorial overlay's hand and guide mask, the completion flags, and the
// tutorial layer the game scene puts on top of its interface.

#include "mechanics/tutorials/UITutorial.h"

#include <string>
#include <utility>

#include "board/building/CameraManager.h"
#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "core/Observer.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/ItemTutorialFly.h"
#include "ui/ButtonLook.h"

// --- completion flags ------------------------------------------------------------------------

bool UITutorial::IsCompletedTutorial(int id) {
    // A key that was never written reads as 0, hence not completed; only the exact value 1 counts.
    // The id is appended to the shared prefix, so the numbers behind ETypeTutorial are part of the
    // saved data: renumbering them would mix up players' flags.
    return engine::PlayerPrefs::GetInt(kKeyCompletedTutorial + std::to_string(id), 0) == 1;
}

void UITutorial::CompleteTutorial(int id) {
    engine::PlayerPrefs::SetInt(kKeyCompletedTutorial + std::to_string(id), 1);
}

// --- the hand and the guide mask -------------------------------------------------------------

void UITutorial::PlayHand(const std::string& animation, bool loop) {
    // Without a valid skeleton the animation is skipped while the hand still moves and shows.
    // Track 0 is used for each call, so a new animation replaces the running one.
    engine::SkeletonGraphic* skeleton = skeletonGraphic.get();
    if (skeleton && skeleton->valid()) skeleton->AnimationState().SetAnimation(0, animation, loop);
}

void UITutorial::PlaceHand(const glm::vec2& anchored) {
    if (engine::RectTransform* hand = handRectTransform.get()) hand->set_anchoredPosition(anchored);
}

glm::vec2 UITutorial::WorldToScreenPoint(const glm::vec3& position) const {
    const Vornic::CameraManager* cameras = Vornic::CameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->mainCamera.get() : nullptr;
    // Without a camera the result is the canvas corner rather than an error, so a hand placed with
    // it goes there.
    if (!camera) return glm::vec2(0.0f);
    const glm::vec3 screen = camera->WorldToScreenPoint(position);
    const engine::Canvas* root = canvas.get();
    // Screen pixels become canvas units by dividing by the canvas scale: at a scale factor of 1.5
    // the pixel (540, 960) becomes (360, 640). A missing canvas or a factor of 0 or less counts as
    // 1, which also rules out a division by zero.
    const float scale = root && root->scaleFactor() > 0.0f ? root->scaleFactor() : 1.0f;
    return glm::vec2(screen.x, screen.y) / scale;
}

// Counterpart for interface elements: it goes through RectTransformUtility and needs no board
// camera. A null rect gives (0, 0), which GuideButtonClick relies on for a button without a
// RectTransform.
glm::vec2 UITutorial::WorldToScreenPoint(const engine::RectTransform* rect) const {
    if (!rect) return glm::vec2(0.0f);
    const glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(rect->position());
    const engine::Canvas* root = canvas.get();
    const float scale = root && root->scaleFactor() > 0.0f ? root->scaleFactor() : 1.0f;
    return screen / scale;
}

// Lifts the button out of its place and hangs it under the mask, with the hand on it, until
// ReleaseGuideButtonClick. The old parent and box are kept for one button only, so each guide has
// to be released before the next one begins; a second call would overwrite them.
void UITutorial::GuideButtonClick(engine::Button* button, const glm::vec4& color) {
    if (!button) return;
    PlayHand(aniClick2, true);
    engine::RectTransform* hand = handRectTransform.get();
    if (hand) {
        // Stops whatever still moves the hand, such as the HandPress loop, which would pull it
        // away from the button.
        engine::DOTween::Kill(hand);
        hand->set_localScale(glm::vec3(1.0f));
        hand->gameObject()->SetActive(true);
        // Above the mask and the lifted button.
        hand->SetAsLastSibling();
    }
    engine::Image* mask = guideButtonClick.get();
    if (mask) {
        mask->gameObject()->SetActive(true);
        mask->set_color(color);
    }
    // Read before the move below; afterwards the parent would be the mask itself.
    currentGuidingButtonParentTransform = button->transform()->parent();
    currentGuidingButton = button;
    engine::RectTransform* box = engine::RectTransformOf(button);
    if (mask && box) {
        // Saved before the anchors are changed. These four values describe the box relative to its
        // old parent and only make sense there again.
        guidedBox_ = {box->anchorMin(), box->anchorMax(), box->anchoredPosition(), box->sizeDelta()};
        // The button keeps its place and size on the screen above the mask.
        // Its box is pinned to its size where it stands before it moves: a
        // box stretched over its slot would take the mask's size with the
        // move, and what sits on the button (its count badge) would be left
        // behind where the larger box put it.
        const glm::vec2 size = box->rect().size();
        const glm::vec3 place = box->position();
        box->set_anchorMin(glm::vec2(0.5f));
        box->set_anchorMax(glm::vec2(0.5f));
        // With both anchors on one point, sizeDelta is the size itself. A box stretched over a 200
        // by 100 slot has a sizeDelta of (0, 0) and would shrink to nothing here if it were not
        // given (200, 100).
        box->set_sizeDelta(size);
        box->set_position(place);
        box->SetParent(mask->transform(), true);
    } else if (mask) {
        // A button without a RectTransform has no box to pin or save, so it is simply moved; the
        // release skips the box in the same way.
        button->transform()->SetParent(mask->transform(), true);
    }
    PlaceHand(WorldToScreenPoint(box));
}

// Reverses GuideButtonClick. With no guided button it returns at once and leaves mask and hand
// alone, so a hand shown by another tutorial is not hidden by it.
void UITutorial::ReleaseGuideButtonClick() {
    engine::Button* button = currentGuidingButton.get();
    if (!button) return;
    if (engine::Transform* parent = currentGuidingButtonParentTransform.get()) {
        // The parent comes first, since the saved anchors and offsets refer to its rectangle. The
        // place kept by this call is only temporary: the saved values overwrite it.
        button->transform()->SetParent(parent, true);
        if (engine::RectTransform* box = engine::RectTransformOf(button)) {
            box->set_anchorMin(guidedBox_.anchorMin);
            box->set_anchorMax(guidedBox_.anchorMax);
            box->set_sizeDelta(guidedBox_.sizeDelta);
            // Set last, because the anchored position is measured from the anchors restored above.
            box->set_anchoredPosition(guidedBox_.anchoredPosition);
        }
        const ConfigManager* config = ConfigManager::Instance();
        // Reparenting puts the button last among its siblings. On the very level that unlocks
        // FlipBoard it is moved to the front of the order instead; on other levels it stays last.
        if (config && DataManager::Level() == config->GetLevelUnLockFeature(EFeature::FlipBoard))
            button->transform()->SetAsFirstSibling();
    }
    // Hiding the mask hides whatever hangs under it, which is why the button is moved back first.
    if (engine::Image* mask = guideButtonClick.get()) mask->gameObject()->SetActive(false);
    currentGuidingButton = nullptr;
    currentGuidingButtonParentTransform = nullptr;
    if (engine::RectTransform* hand = handRectTransform.get()) hand->gameObject()->SetActive(false);
}

// Shows the hand on a button without lifting it and without the mask; CancelChooseHandRect is its
// counterpart.
void UITutorial::ChooseHandRect(engine::Button* button) {
    engine::RectTransform* hand = handRectTransform.get();
    if (!button || !hand) return;
    PlayHand(aniClick2, true);
    // Only the hand's own pop and shrink: a fly-in of the driver runs on.
    engine::DOTween::Kill(hand);
    PlaceHand(WorldToScreenPoint(engine::RectTransformOf(button)));
    // Place and zero scale are set before the hand is activated, so it never shows at its old spot
    // or at full size before it grows.
    hand->set_localScale(glm::vec3(0.0f));
    hand->gameObject()->SetActive(true);
    engine::DOScale(hand, 1.0f, kHandScaleSeconds).SetId(this);
}

void UITutorial::CancelChooseHandRect() {
    engine::RectTransform* hand = handRectTransform.get();
    if (!hand) return;
    // The callback touches only the hand, so it holds a Ref to that and does not depend on the
    // driver.
    engine::Ref<engine::RectTransform> ref(hand);
    engine::DOScale(hand, 0.0f, kHandScaleSeconds).SetId(this).OnComplete([ref] {
        if (engine::RectTransform* h = ref.get()) {
            // Once the shrink is over the scale goes back to 1 and the hand is hidden, so that
            // code which merely activates it later finds it at full size.
            h->set_localScale(glm::vec3(1.0f));
            h->gameObject()->SetActive(false);
        }
    });
}

// --- lifetime --------------------------------------------------------------------------------

void UITutorial::OnDisable() { StopListenFinishBooster(); }


// --- the tutorial layer ----------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

// The hand is drawn as a white disc.
constexpr glm::vec2 kTutHandSize{100.0f, 100.0f};
// Used both as the name of the skeleton data and as the graphic's skeletonDataName, so the two
// agree.
constexpr const char* kTutHandLook = "tutorial_hand_round_white";
constexpr glm::vec2 kTutTimePanelSize{900.0f, 520.0f};
constexpr glm::vec2 kTutTimeButtonSize{420.0f, 140.0f};
constexpr int kTutTimeTextFont = 56;
constexpr int kTutButtonFont = 52;
constexpr float kTutTimeDimAlpha = 0.6f;
constexpr float kTutUnmaskSize = 260.0f;
constexpr float kTutFlyIconSize = 200.0f;
// The hand's press, second press and release (seconds).
constexpr float kTutHandClickSeconds = 0.6f;

std::shared_ptr<engine::SkeletonData> HandSkeleton(const UITutorial& driver) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = kTutHandLook;
    // The animation names come from the driver's own fields, the same ones passed to PlayHand.
    // Renaming a field's value therefore renames the animation with it, as long as that happens
    // before Build calls this.
    data->animations = {engine::Animation{driver.aniClick, kTutHandClickSeconds, {}},
                        engine::Animation{driver.aniClick2, kTutHandClickSeconds, {}},
                        engine::Animation{driver.aniRelease, kTutHandClickSeconds, {}}};
    data->skins = {"default"};
    return data;
}

engine::Prefab FlyItemTemplate() {
    // The prefab is a function: the objects below are created when it is instantiated, once per
    // copy, and not when the template is made.
    return engine::Prefab{"ItemTutorialFly", [](engine::Transform* parent) {
                              ui::Node root(parent, "ItemTutorialFly");
                              root.Rect({0.5f, 0.5f}, {kTutFlyIconSize, kTutFlyIconSize});
                              auto* item = root.go()->AddComponent<ItemTutorialFly>();
                              ui::Node inner = ui::Node(root, "Trans").Stretch();
                              item->_trans = inner.go()->transform();
                              ui::Node icon = ui::Node(inner, "Icon").Stretch().Image("icon_booster");
                              // The icon, like the number below, takes no raycasts, so a tap goes
                              // through to what lies under the flying item.
                              icon.image()->set_raycastTarget(false);
                              item->_imgIcon = icon.image();
                              ui::Node number = ui::Node(inner, "TxtNumber")
                                                    .Rect({1.0f, 0.0f}, {140.0f, 80.0f}, {0.0f, 10.0f})
                                                    .Text("", 52);
                              number.text()->set_raycastTarget(false);
                              item->_txtNumber = number.text();
                              return root.go();
                          }};
}

} // namespace

UITutorial* UITutorial::Build(engine::Transform* canvasRoot) {
    ui::Node layer(canvasRoot, "UITutorial");
    layer.Stretch();
    auto* driver = layer.go()->AddComponent<UITutorial>();
    // Both WorldToScreenPoint overloads take their scale from this canvas. With no root, or a root
    // without a Canvas, they fall back to 1.
    if (canvasRoot) driver->canvas = canvasRoot->gameObject()->GetComponent<engine::Canvas>();

    // Children are drawn in the order they are created, so the mask lies lowest and the hand and
    // arrow come above it. Each child starts hidden and is shown by the tutorial that needs it.
    ui::Node mask = ui::Node(layer, "GuideButtonClick").Stretch().Image("", kGuideColor).Active(false);
    driver->guideButtonClick = mask.image();

    ui::Node iris = ui::Node(layer, "IrisShot").Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.6f}).Active(false);
    // The iris and its ring are drawn over the screen but let taps through to what is below.
    iris.image()->set_raycastTarget(false);
    ui::Node hole =
        ui::Node(iris, kUnmaskName).Rect({0.0f, 0.0f}, {kTutUnmaskSize, kTutUnmaskSize}).Image("iris_ring", {1.0f, 1.0f, 0.7f, 0.8f});
    hole.image()->set_raycastTarget(false);
    driver->irisShot = iris.go();
    driver->IrisShotUI = iris.rect();

    // Stretched over the whole layer with alpha 0: active or not, it cannot be seen. Unlike the
    // iris, its raycast setting is left at the default.
    ui::Node block = ui::Node(layer, "BlockUI").Stretch().Image("", {0.0f, 0.0f, 0.0f, 0.0f}).Active(false);
    driver->blockUI = block.go();

    // The time tutorial's panel: what the clock means, and one tap away.
    ui::Node time = ui::Node(layer, "PanelTutorialTime").Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kTutTimeDimAlpha});
    ui::Node box = ui::Node(time, "Panel").Rect({0.5f, 0.5f}, kTutTimePanelSize).Image("bg_popup");
    // The text is 840 wide, 60 less than the panel's 900, which keeps it off the edges.
    ui::Node(box, "TxtTime")
        .Rect({0.5f, 1.0f}, {kTutTimePanelSize.x - 60.0f, 240.0f}, {0.0f, -150.0f})
        .Text("Clear every rope before the clock runs out!", kTutTimeTextFont);
    ui::Node tap =
        ui::Node(box, "BtnTapTutorialTime").Rect({0.5f, 0.0f}, kTutTimeButtonSize, {0.0f, 120.0f}).Image("btn_green").Button();
    ButtonLook::IconBeside(tap, "icon_tick_white", ui::Node(tap, "Txt").Stretch().Text("GOT IT", kTutButtonFont).text());
    // The button has no listener yet. TutorialTime adds one each time it shows the panel and takes
    // it off again after the tap.
    driver->btnTapTutorialTime = tap.button();
    driver->objPanelTutorialTime = time.go();
    time.go()->SetActive(false);

    // The fingertip is the hand's upper left corner: the hand rests below
    // and to the right of the point it shows, so the knot stays in sight.
    ui::Node hand = ui::Node(layer, "Hand").Anchors({0.0f, 0.0f}, {0.0f, 0.0f}).Size(kTutHandSize).Pivot({0.0f, 1.0f});
    // The hand's anchors both sit at the canvas corner (0, 0), so what WorldToScreenPoint returns
    // can be used directly as its anchored position. Other anchors would shift the hand by their
    // own offset.
    hand.go()->SetActive(false);
    auto* skeleton = ui::Node(hand, "Skeleton").Stretch().go()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataName = kTutHandLook;
    skeleton->set_skeletonData(HandSkeleton(*driver));
    // The hand lies right over the knot or button it points at; if it took raycasts, it would
    // catch the very tap it asks for.
    skeleton->set_raycastTarget(false);
    driver->skeletonGraphic = skeleton;
    // This and HandRectUI below refer to the same rect, so a change made through one shows in the
    // other.
    driver->handRectTransform = hand.rect();
    driver->HandRectUI = hand.rect();

    // Anchored at the corner like the hand, so the same screen coordinates fit it.
    ui::Node arrow = ui::Node(layer, "Arrow").Rect({0.0f, 0.0f}, {120.0f, 120.0f}).Image("arrow_tutorial").Active(false);
    arrow.image()->set_raycastTarget(false);
    driver->ArrowRectUI = arrow.rect();

    // Only the template is stored; no fly item exists until something instantiates it.
    driver->itemTutorialFly = FlyItemTemplate();
    return driver;
}
