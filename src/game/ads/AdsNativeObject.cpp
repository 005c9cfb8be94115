/*
 * Builds and runs one native ad frame that shows either a network ad or a promo of another game.
 * Both kinds share the same frame, and the current ad type decides which part of it takes taps:
 * the box collider for a network ad, the button for a promo. Changes to the type or the click
 * switch end in applyClick, which sets both parts from those two values. A promo's texts and
 * textures arrive through pushPromoToNative, and a later tap reports the game stored there.
 */
#include "ads/AdsNativeObject.h"

#include <cmath>
#include <utility>

#include "ads/AdsNativeWrapper.h"
#include "ads/PromoGame.h"
#include "engine/core/GameObject.h"
#include "level_data/cache/ImageLoader.h"
#include "sdk/FIRhelper.h"
#include "sdk/SDKManager.h"
#include "ui/GameLook.h"

namespace zentrik::sdk {

namespace {

constexpr float kIconSize = 100.0f;
constexpr float kPad = 16.0f;
constexpr int kHeadlineFont = 32;
constexpr int kBodyFont = 24;
constexpr float kInstallWidth = 160.0f;
constexpr float kInstallHeight = 70.0f;

} // namespace

AdsNativeObject* AdsNativeObject::Build(engine::ui::Node& holder, glm::vec2 contentSize) {
    namespace ui = engine::ui;
    // The content sits on top with the icon row below it, so the height holds three pads: above,
    // between and below. Content of 600 x 300 gives a frame of 632 x 448.
    const float width = contentSize.x + kPad * 2.0f;
    const float height = contentSize.y + kIconSize + kPad * 3.0f;
    ui::Node frame = ui::Node(holder, "AdsNativeObject").Rect({0.5f, 0.5f}, {width, height}).Image("bg_popup_inner").Button();
    ui::Node content = ui::Node(frame, "Content")
                           .Rect({0.5f, 1.0f}, contentSize, {0.0f, -kPad - contentSize.y / 2.0f})
                           .Image(PromoGame::kDefaultSprite)
                           .Clickless();
    ui::Node icon = ui::Node(frame, "Icon")
                        .Rect({0.0f, 0.0f}, {kIconSize, kIconSize}, {kPad + kIconSize / 2.0f, kPad + kIconSize / 2.0f})
                        .Image(PromoGame::kDefaultSprite)
                        .Clickless();
    const float textLeft = kPad * 2.0f + kIconSize;
    // What is left between the icon and the install button, with a pad on both sides of the
    // button. In a 632 wide frame the text starts at 132 and is 308 wide, ending at 440; the
    // button starts at 456.
    const float textWidth = width - textLeft - kInstallWidth - kPad * 2.0f;
    ui::Node headline = ui::Node(frame, "Headline")
                            .Rect({0.0f, 0.0f}, {textWidth, kIconSize / 2.0f},
                                  {textLeft + textWidth / 2.0f, kPad + kIconSize * 0.75f})
                            .Text("", kHeadlineFont, engine::TextAnchor::MiddleLeft)
                            .Clickless();
    ui::Node body = ui::Node(frame, "Body")
                        .Rect({0.0f, 0.0f}, {textWidth, kIconSize / 2.0f}, {textLeft + textWidth / 2.0f, kPad + kIconSize * 0.25f})
                        .Text("", kBodyFont, engine::TextAnchor::MiddleLeft)
                        .Clickless();
    ui::Node install = ui::Node(frame, "CallToAction")
                           .Rect({1.0f, 0.0f}, {kInstallWidth, kInstallHeight},
                                 {-kPad - kInstallWidth / 2.0f, kPad + kIconSize / 2.0f})
                           .Image("btn_green")
                           .Clickless();
    ui::Node label = ui::Node(install, "Label").Stretch().Text("", kBodyFont).Clickless();
    auto* binder = frame.go()->AddComponent<AdsNativeObject>();
    binder->contentImg = content.image();
    binder->iconImg = icon.image();
    binder->headlineTxt = headline.text();
    binder->bodyTxt = body.text();
    binder->callActionTxt = label.text();
    frame.go()->AddComponent<engine::BoxCollider>();
    return binder;
}

// Runs its body once, whichever of Awake, initAd or setEnableClick comes first. Without the guard
// each further call would add another click listener, and one tap would be reported several times.
void AdsNativeObject::bindParts() {
    if (isBound_) return;
    isBound_ = true;
    clickCollider_ = GetComponent<engine::BoxCollider>();
    rect_ = GetComponent<engine::RectTransform>();
    parentRect_ = rect_ ? rect_->parentRectTransform() : nullptr;
    button_ = GetComponent<engine::Button>();
    if (engine::Button* button = button_.get()) {
        // The listener goes through a Ref, so a click after the component is gone does nothing.
        engine::Ref<AdsNativeObject> self(this);
        button->onClick.AddListener([self] {
            if (AdsNativeObject* binder = self.get()) binder->onClickPromo();
        });
    }
    // A parentAd set beforehand is kept.
    if (!parentAd) parentAd = gameObject()->GetComponentInParent<AdsNativeWrapper>();
}

void AdsNativeObject::Awake() {
    bindParts();
    applyClick();
}

void AdsNativeObject::Start() {
    engine::BoxCollider* collider = clickCollider_.get();
    engine::RectTransform* own = rect_.get();
    engine::RectTransform* parent = parentRect_.get();
    if (!collider || !own || !parent) return;
    const engine::Rect box = parent->rect();
    // With both anchors at one point the span is 0 and the size comes from sizeDelta alone: a
    // width of 632 gives |0 - 632| = 632.
    collider->size = {std::fabs((own->anchorMax().x - own->anchorMin().x) * box.width - own->sizeDelta().x),
                      std::fabs((own->anchorMax().y - own->anchorMin().y) * box.height - own->sizeDelta().y),
                      kColliderDepth};
}

// Also turns clicks back on after an earlier setEnableClick(false).
void AdsNativeObject::initAd() {
    adType_ = kTypeNetwork;
    isEnableClick_ = true;
    bindParts();
    applyClick();
}

void AdsNativeObject::setEnableClick(bool isEnable) {
    bindParts();
    isEnableClick_ = isEnable;
    applyClick();
}

// At most one of the two is on at a time. Every type other than kTypeNetwork counts as a promo,
// and a part that is not bound is skipped.
void AdsNativeObject::applyClick() {
    engine::BoxCollider* collider = clickCollider_.get();
    engine::Button* button = button_.get();
    const bool network = adType_ == kTypeNetwork;
    if (collider) collider->set_enabled(network && isEnableClick_);
    if (button) button->set_interactable(!network && isEnableClick_);
}

// Keeps the click switch as it was. Before the parts are bound only the type is stored; applyClick
// in Awake then puts it into effect.
void AdsNativeObject::switchAdType(int type) {
    if (type == adType_) return;
    adType_ = type;
    applyClick();
}

bool AdsNativeObject::isActiveIcon() const {
    const engine::Image* icon = iconImg.get();
    return icon && icon->gameObject()->activeSelf();
}

// Needs a game and at least one texture; a missing texture leaves the former picture in place. The
// ad type is not changed here, so taps reach the promo only once switchAdType has left
// kTypeNetwork.
void AdsNativeObject::pushPromoToNative(const std::optional<PromoGameOb>& game, std::shared_ptr<engine::Texture2D> ttIcon,
                                        std::shared_ptr<engine::Texture2D> ttContent) {
    if (!game || isDestroyOb_ || (!ttIcon && !ttContent)) return;
    game_ = game;
    if (ttIcon) {
        ttIcon_ = std::move(ttIcon);
        if (engine::Image* icon = iconImg.get()) icon->set_sprite(ImageLoader::CreateSprite(ttIcon_));
    }
    if (ttContent) {
        ttContent_ = std::move(ttContent);
        if (engine::Image* content = contentImg.get()) content->set_sprite(ImageLoader::CreateSprite(ttContent_));
    }
    if (engine::Text* headline = headlineTxt.get()) headline->set_text(game->name);
    if (engine::Text* body = bodyTxt.get()) body->set_text(game->des);
    if (engine::Text* action = callActionTxt.get()) action->set_text(kCallToAction);
    // Shown last, when the texts and pictures are already filled in.
    gameObject()->SetActive(true);
}

void AdsNativeObject::onClickPromo() {
    // Empty until a first promo has been accepted.
    if (!game_) return;
    if (FIRhelper* fir = FIRhelper::Instance.get()) fir->onclickNativePromo(game_);
    if (SDKManager* sdk = SDKManager::Instance.get()) sdk->onClickAd();
}

void AdsNativeObject::OnDestroy() {
    // Makes a promo that arrives after this point return early instead of storing textures again.
    isDestroyOb_ = true;
    ttAdChoise.reset();
    ttIcon_.reset();
    ttContent_.reset();
}

} // namespace zentrik::sdk
