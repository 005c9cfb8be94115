/*
 * Shows one booster by name and picture and closes when the claim button is tapped.
 * RegisterTemplate stores a prefab whose builder makes the widgets and fills the Ref fields and
 * listSprite that the other methods read. Initialize hooks up the button, and SetBoosterGift then
 * fills the widgets in for one booster number. The claim tap just hides the popup: no player data
 * is read or changed here.
 */
#include "mechanics/boosters/UIGiftBoosterPopup.h"

#include <string>

#include "core/EBoosterType.h"
#include "engine/assets/Prefab.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "ui/UIExtention.h"
#include "ui/ButtonLook.h"

void UIGiftBoosterPopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    if (engine::Button* claim = btnClaim.get()) {
        engine::Ref<UIGiftBoosterPopup> self(this);
        // The listener keeps a Ref instead of a bare this and asks it again on each click, so a
        // click that finds the popup gone does nothing.
        claim->onClick.AddListener([self] {
            if (UIGiftBoosterPopup* popup = self.get()) popup->Hide();
        });
    }
}

// The number is used twice, as an EBoosterType value for the name and as an index into listSprite
// for the picture, so the list has to stay in the enum's number order.
void UIGiftBoosterPopup::SetBoosterGift(int booster) {
    const std::string name = engine::EnumToString(static_cast<EBoosterType>(booster));
    if (engine::Text* text = textDesc.get()) UIExtention::SetValue(text, name);
    if (engine::Text* text = textBooster.get()) UIExtention::SetValue(text, name);
    // This check guards the picture alone, since both texts are already set. With the template's
    // four sprites, 0 to 3 pick a picture, while -1 or 4 leaves the one already shown.
    if (booster < 0 || static_cast<std::size_t>(booster) >= listSprite.size()) return;
    if (engine::Image* image = imgBooster.get()) image->set_sprite(listSprite[static_cast<std::size_t>(booster)]);
}

// --- the template ----------------------------------------------------------------------------

namespace {

namespace ui = engine::ui;

constexpr float kGiftPanelWidth = 800.0f;
constexpr float kGiftPanelHeight = 820.0f;

// By booster number: scissors, freeze time, flip board, hammer.
constexpr const char* kGiftSprites[] = {"icon_booster_scissor", "icon_booster_freeze_time", "icon_booster_flip_board",
                                        "icon_booster_hammer"};

} // namespace

engine::Prefab UIGiftBoosterPopup::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
                              ui::Node root(parent, std::string(StaticTypeName()));
                              root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.6f});
                              auto* popup = root.go()->AddComponent<UIGiftBoosterPopup>();
                              // Position in the list is the booster number, so index 3 gives the
                              // hammer. A sprite inserted in the middle would shift the pictures
                              // of the boosters after it.
                              for (const char* sprite : kGiftSprites) popup->listSprite.emplace_back(sprite);
                              ui::Node body = ui::Node(root, "PopupRect")
                                                  .Rect({0.5f, 0.5f}, {kGiftPanelWidth, kGiftPanelHeight})
                                                  .Image("bg_popup");
                              popup->mainPopUp = body.rect();
                              popup->textBooster = ui::Node(body, "TxtBooster")
                                                       .Rect({0.5f, 1.0f}, {kGiftPanelWidth, 140.0f}, {0.0f, -90.0f})
                                                       .Text("", 64)
                                                       .text();
                              // The first sprite is a placeholder until SetBoosterGift picks one;
                              // the two texts start empty for the same reason.
                              popup->imgBooster = ui::Node(body, "ImgBooster")
                                                      .Rect({0.5f, 0.5f}, {260.0f, 260.0f}, {0.0f, 90.0f})
                                                      .Image(kGiftSprites[0])
                                                      .image();
                              popup->textDesc = ui::Node(body, "TxtDesc")
                                                    .Rect({0.5f, 0.5f}, {kGiftPanelWidth - 80.0f, 100.0f}, {0.0f, -110.0f})
                                                    .Text("", 40)
                                                    .text();
                              ui::Node claim = ui::Node(body, "BtnClaim")
                                                   .Rect({0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 120.0f})
                                                   .Image("btn_green")
                                                   .Button();
                              popup->btnClaim = claim.button();
                              ButtonLook::IconBeside(claim, "icon_tick_white", ui::Node(claim, "TxtClaim").Stretch().Text("Claim", 52).text());
                              return root.go();
                          }};
}

void UIGiftBoosterPopup::RegisterTemplate() {
    // Registers under the type name only when that name is still free, so a repeated call keeps
    // the prefab that is already there.
    if (!engine::Prefabs::Find(std::string(StaticTypeName()))) engine::Prefabs::Register(Template());
}
