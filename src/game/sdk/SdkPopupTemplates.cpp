/*
 * Builds the SDK popups in code. Each template function returns a named prefab whose builder lays
 * out the nodes under a given parent, adds the popup's component where it has one, fills in that
 * component's fields and returns the root. Roots are built switched off, so a new popup stays
 * hidden until someone activates it. RegisterAll puts the prefabs into the engine's table, where
 * SDKManager finds its popups by name, so it has to run before the first of them is asked for.
 */
#include "sdk/SdkPopupTemplates.h"

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "ads/PopupMyOpenAds.h"
#include "ads/PopupNoConnectionCtr.h"
#include "ads/PopupRateCtl.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"
#include "sdk/SDKManager.h"
#include "sdk/UpdateGameController.h"
#include "ui/ButtonLook.h"

namespace {

// Black at 0.7 alpha, so the game still shows faintly through the backdrop.
constexpr glm::vec4 kSdkDim{0.0f, 0.0f, 0.0f, 0.7f};
constexpr glm::vec4 kSdkPanel{0.95f, 0.93f, 0.88f, 1.0f};
constexpr glm::vec4 kSdkInk{0.15f, 0.15f, 0.2f, 1.0f};
constexpr glm::vec4 kSdkGo{0.35f, 0.75f, 0.35f, 1.0f};
constexpr glm::vec4 kSdkQuiet{0.6f, 0.6f, 0.65f, 1.0f};
constexpr glm::vec4 kSdkStarOff{0.8f, 0.8f, 0.8f, 1.0f};
constexpr glm::vec4 kSdkStarOn{1.0f, 0.8f, 0.15f, 1.0f};
constexpr glm::vec4 kSdkAdPicture{0.3f, 0.45f, 0.75f, 1.0f};
// The text and button offsets below are measured from the panel's centre and chosen for this
// height. Half of 900 is 450, and the lowest button, 130 high at -350, ends at -415, still inside.
// A taller button or a shorter panel needs new offsets.
constexpr glm::vec2 kSdkPanelSize{860.0f, 900.0f};
constexpr glm::vec2 kSdkButtonSize{480.0f, 130.0f};
constexpr float kSdkStarSide = 130.0f;
// Measured from centre to centre: with stars 130 wide, a step of 150 leaves a gap of 20.
constexpr float kSdkStarStep = 150.0f;
constexpr int kSdkTitleSize = 60;
constexpr int kSdkBodySize = 40;
constexpr int kSdkButtonTextSize = 50;

// The dim backdrop over the parent (the first child is the panel).
engine::ui::Node SdkPanel(engine::ui::Node& root, glm::vec2 size = kSdkPanelSize) {
    // The backdrop sits on the root and the root starts inactive, so building a popup shows
    // nothing yet.
    root.Stretch().Image("popup_dim", kSdkDim).Active(false);
    // The panel has to stay the root's first child, because SDKManager's fitting for squarish
    // screens scales child 0.
    engine::ui::Node panel(root, "Panel");
    panel.Rect({0.5f, 0.5f}, size).Image("popup_panel", kSdkPanel);
    return panel;
}

// Adds one centred line or block of text, with y counted upwards from the panel's middle. The box
// is 760 wide, which leaves 50 on each side of an 860 panel. The node is returned so that a
// template can pass its text on to a component.
engine::ui::Node SdkText(engine::ui::Node& parent, const char* name, const char* text, float y, int size,
                         float height) {
    engine::ui::Node node(parent, name);
    node.Rect({0.5f, 0.5f}, {760.0f, height}, {0.0f, y}).Text(text, size, engine::TextAnchor::MiddleCenter, kSdkInk);
    return node;
}

// Gives the popups in this file one button size and text size, leaving the drawing to
// SdkPopupTemplates::Button.
engine::ui::Node SdkButton(engine::ui::Node& parent, const char* name, const char* label, glm::vec2 at,
                           glm::vec4 color, const std::string& icon) {
    return SdkPopupTemplates::Button(parent, name, label, at, color, kSdkButtonSize, kSdkButtonTextSize, icon);
}

} // namespace

engine::Prefab SdkPopupTemplates::UpdateTemplate() {
    // The prefab carries a builder, so the nodes are made when it runs with a parent, and each run
    // makes a separate popup.
    return engine::Prefab{zentrik::sdk::SDKManager::kUpdateTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "PopupUpdate");
                              engine::ui::Node panel = SdkPanel(root);
                              engine::ui::Node title =
                                  SdkText(panel, "TxtTitle", "New version available", 300.0f, kSdkTitleSize, 140.0f);
                              engine::ui::Node des = SdkText(panel, "TxtDes",
                                                             "Update the game to get the newest levels and fixes.",
                                                             60.0f, kSdkBodySize, 260.0f);
                              // The two buttons are 150 apart and 130 high, which leaves 20
                              // between them: this one spans -135 to -265 and the next -285 to
                              // -415.
                              engine::ui::Node update =
                                  SdkButton(panel, "BtnUpdate", "Update", {0.0f, -200.0f}, kSdkGo, "icon_download");
                              engine::ui::Node close =
                                  SdkButton(panel, "BtnClose", "Later", {0.0f, -350.0f}, kSdkQuiet, "icon_close");
                              // The component must be on the root, since SDKManager::showUpdate
                              // calls GetComponent on the object that Instantiate returns. Its
                              // fields are wired here by hand. Note that btClose takes the whole
                              // game object, while btUpdate takes the button component.
                              auto* controller = root.go()->AddComponent<zentrik::sdk::UpdateGameController>();
                              controller->txtTitle = title.text();
                              controller->txtDes = des.text();
                              controller->btUpdate = update.button();
                              controller->btClose = close.go();
                              return root.go();
                          }};
}

engine::Prefab SdkPopupTemplates::RateTemplate() {
    return engine::Prefab{zentrik::sdk::SDKManager::kRateTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "PopupRate");
                              engine::ui::Node panel = SdkPanel(root);
                              SdkText(panel, "TxtTitle", "Enjoying the game?", 300.0f, kSdkTitleSize, 140.0f);
                              SdkText(panel, "TxtDes", "Tap a star to rate us.", 170.0f, kSdkBodySize, 100.0f);
                              // Added before the stars are built, because the loop writes each
                              // star into its arrays.
                              auto* rate = root.go()->AddComponent<PopupRateCtl>();
                              for (int i = 0; i < PopupRateCtl::kStarCount; ++i) {
                                  const auto index = static_cast<std::size_t>(i);
                                  // Node names count from 1 and the arrays from 0, so "star1" is
                                  // index 0.
                                  engine::ui::Node star(panel, "star" + std::to_string(i + 1));
                                  // Subtracting 2 centres a row of five: index 0 lands at -300,
                                  // index 2 at 0 and index 4 at 300. Another kStarCount would need
                                  // a different middle value here.
                                  star.Rect({0.5f, 0.5f}, {kSdkStarSide, kSdkStarSide},
                                            {(static_cast<float>(i) - 2.0f) * kSdkStarStep, 10.0f})
                                      .Image("star_off", kSdkStarOff)
                                      .Button();
                                  // The lit star lies over the grey one and fills it. It takes no
                                  // clicks, so a tap goes to the button underneath. The same index
                                  // gives the button in starButtons and its overlay in stars.
                                  engine::ui::Node lit(star, "Lit");
                                  lit.Stretch().Image("star_on", kSdkStarOn).Clickless();
                                  rate->starButtons[index] = star.button();
                                  rate->stars[index] = lit.go();
                              }
                              rate->Rate = SdkButton(panel, "Rate", "Rate", {0.0f, -200.0f}, kSdkGo, "icon_star").button();
                              rate->Close = SdkButton(panel, "Close", "Not now", {0.0f, -350.0f}, kSdkQuiet, "icon_close").button();
                              return root.go();
                          }};
}

engine::Prefab SdkPopupTemplates::NoConnectionTemplate() {
    return engine::Prefab{zentrik::sdk::SDKManager::kNoConnectionTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "PopupNotConnection");
                              // A shorter panel, so the offsets differ from the taller popups:
                              // half of 600 is 300, and the message, 300 high at -60, ends at
                              // -210.
                              engine::ui::Node panel = SdkPanel(root, {860.0f, 600.0f});
                              engine::ui::Node title = SdkText(panel, "TxtTitle", PopupNoConnectionCtr::kDefaultTitle,
                                                               180.0f, kSdkTitleSize, 140.0f);
                              engine::ui::Node msg = SdkText(panel, "TxtMsg", PopupNoConnectionCtr::kDefaultMessage,
                                                             -60.0f, kSdkBodySize, 300.0f);
                              // On the root, where SDKManager::showPopupNotConnection looks for
                              // it. The two texts start with the component's defaults, and it is
                              // given the nodes so that they can be changed.
                              auto* popup = root.go()->AddComponent<PopupNoConnectionCtr>();
                              popup->title = title.text();
                              popup->msgtxt = msg.text();
                              return root.go();
                          }};
}

engine::Prefab SdkPopupTemplates::MyOpenAdsTemplate() {
    return engine::Prefab{kMyOpenAdsTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "PopupMyOpenAds");
                              // Sets up its own backdrop without SdkPanel, because the picture
                              // takes the place of the panel and is itself a button.
                              root.Stretch().Image("popup_dim", kSdkDim).Active(false);
                              engine::ui::Node content(root, "ImgContent");
                              content.Rect({0.5f, 0.5f}, {960.0f, 1500.0f}).Image("house_ad", kSdkAdPicture).Button();
                              engine::ui::Node tick(content, "ImgTick");
                              // Anchored to the picture's top left corner and moved inwards by 70
                              // both ways. It takes no clicks, so a tap on it still counts as a
                              // tap on the picture.
                              tick.Rect({0.0f, 1.0f}, {90.0f, 90.0f}, {70.0f, -70.0f})
                                  .Image("ad_tick", kSdkGo)
                                  .Clickless();
                              // A child of the root and not of the picture, so it keeps to the top
                              // right corner of the whole popup whatever size the picture has.
                              engine::ui::Node close(root, "BtClose");
                              close.Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-90.0f, -90.0f})
                                  .Image("btn_close", kSdkQuiet)
                                  .Button();
                              engine::ui::Node circle(close, "ImgCircle");
                              // Covers the close button but lets clicks through to it. The label
                              // is added afterwards, as a later sibling, so that the X is drawn
                              // over the circle.
                              circle.Stretch().Image("ad_circle", kSdkInk).Clickless();
                              engine::ui::Node(close, "Label").Stretch().Text("X", kSdkButtonTextSize,
                                                                              engine::TextAnchor::MiddleCenter,
                                                                              glm::vec4(1.0f));
                              auto* popup = root.go()->AddComponent<PopupMyOpenAds>();
                              popup->imgContent = content.image();
                              popup->imgTick = tick.image();
                              popup->imgCircle = circle.image();
                              popup->btClose = close.button();
                              return root.go();
                          }};
}

// The common button for a plate with an icon, a label or both. The position is relative to the
// parent's centre.
engine::ui::Node SdkPopupTemplates::Button(engine::ui::Node& parent, const char* name, const char* label, glm::vec2 at,
                                           glm::vec4 color, glm::vec2 size, int textSize, const std::string& icon) {
    engine::ui::Node button(parent, name);
    // A white plate takes the popup's own colour.
    button.Rect({0.5f, 0.5f}, size, at).Image("btn_white", color).Button();
    // A null or empty label gives a button with an icon alone. The icon call is told which case it
    // is, since it comes before the label is added.
    const bool labelled = label && *label;
    ButtonLook::Icon(button, icon, labelled);
    if (labelled) ButtonLook::Label(button, {}, label, true, textSize);
    return button;
}

engine::Prefab SdkPopupTemplates::NotSupportIAPTemplate() {
    return engine::Prefab{zentrik::sdk::SDKManager::kNotSupportIAPTemplate, [](engine::Transform* parent) {
                              engine::ui::Node root(parent, "PopupNotSupportIAP");
                              engine::ui::Node panel = SdkPanel(root, {860.0f, 600.0f});
                              SdkText(panel, "TxtTitle", "Purchases unavailable", 180.0f, kSdkTitleSize, 140.0f);
                              SdkText(panel, "TxtMsg", "Purchases are not supported on this device.", 10.0f,
                                      kSdkBodySize, 200.0f);
                              // The click handler outlives this builder, so it holds a Ref and
                              // checks it, where a plain pointer could be left pointing at a
                              // destroyed popup.
                              engine::Ref<engine::GameObject> popup(root.go());
                              // This popup has no component, so its button is wired here. OK hides
                              // the root without destroying it, which lets
                              // SDKManager::showNotSupportIAP show the same object again.
                              SdkButton(panel, "BtnOk", "OK", {0.0f, -200.0f}, kSdkGo, "icon_tick_white")
                                  .button()
                                  ->onClick.AddListener([popup] {
                                      if (engine::GameObject* shown = popup.get()) shown->SetActive(false);
                                  });
                              return root.go();
                          }};
}

void SdkPopupTemplates::RegisterAll() {
    // A new template has to be added to this list, or a lookup by its name finds nothing.
    for (engine::Prefab (*make)() :
         {&UpdateTemplate, &RateTemplate, &NoConnectionTemplate, &NotSupportIAPTemplate, &MyOpenAdsTemplate}) {
        engine::Prefab prefab = make();
        // A name that is already in the table is left alone, so a prefab registered earlier under
        // the same name wins, and calling this twice changes nothing.
        if (!engine::Prefabs::Find(prefab.name)) engine::Prefabs::Register(std::move(prefab));
    }
}
