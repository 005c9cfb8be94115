/*
 * Shows a card that takes itself away: Show starts a timer from the clip's length and the timer
 * calls Hide. The timer is tagged with the popup, so a new showing or a disable can cancel it. The
 * template sets the clip length that this timing depends on.
 */
#include "flow/level_screens/PopupBreakAds.h"

#include <utility>

#include "engine/core/Find.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/UIManager.h"

namespace ui = engine::ui;

namespace {

// The card's clip: it slides in, holds and leaves within a second.
constexpr float kBreakClipSeconds = 1.0f;
constexpr float kBreakDimAlpha = 0.5f;

// Covers picture and text alike and skips whichever the node lacks. Each visible node needs its
// own call, since the setting is made per graphic.
void TakesNoTouches(const ui::Node& node) {
    if (engine::Image* image = node.image()) image->set_raycastTarget(false);
    if (engine::Text* text = node.text()) text->set_raycastTarget(false);
}

} // namespace

void PopupBreakAds::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // Drops the timer of an earlier showing, which would otherwise hide the new card too soon.
    engine::DOTween::Kill(this);
    engine::Ref<PopupBreakAds> self(this);
    // With the template's clip this is 1.0 - 0.05 = 0.95 seconds.
    engine::DOVirtual::DelayedCall(clip.length - kHideBeforeClipEnd, [self] {
        if (self) self->Hide();
    }).SetId(this);
}

// A card disabled early leaves no timer behind to cut a later showing short.
void PopupBreakAds::OnDisable() { engine::DOTween::Kill(this); }

// Also false when the scene has no UIManager.
bool PopupBreakAds::ShowBreak() {
    UIManager* manager = engine::FindObjectOfType<UIManager>();
    return manager && manager->ShowPopup<PopupBreakAds>() != nullptr;
}

engine::Prefab PopupBreakAds::Template() {
    return engine::Prefab{"PopupBreakAds", [](engine::Transform* parent) {
                              ui::Node root(parent, "PopupBreakAds");
                              root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kBreakDimAlpha});
                              TakesNoTouches(root);
                              auto* popup = root.go()->AddComponent<PopupBreakAds>();
                              popup->clip.name = "BreakAds";
                              popup->clip.length = kBreakClipSeconds;
                              ui::Node card =
                                  ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {700.0f, 300.0f}).Image("bg_popup");
                              TakesNoTouches(card);
                              popup->mainPopUp = card.rect();
                              TakesNoTouches(ui::Node(card, "Txt").Stretch().Text("AD BREAK", 72));
                              return root.go();
                          }};
}

void PopupBreakAds::RegisterTemplate() {
    if (!engine::Prefabs::Find(Template().name)) engine::Prefabs::Register(Template());
}
