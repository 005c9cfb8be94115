/*
 * Builds the common nodes of a popup template with the UI builder. A template calls DimRoot first,
 * adds its popup component to that root, and then hangs the other pieces under the node Body
 * returns.
 */
#include "flow/level_challenge/LevelChallengePopupParts.h"

#include "ui/PopupUI.h"
#include "ui/ButtonLook.h"

namespace level_challenge_parts {

namespace ui = engine::ui;

ui::Node DimRoot(engine::Transform* parent, const std::string& name) {
    ui::Node root(parent, name);
    root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kDimAlpha});
    return root;
}

// Needs a popup that already exists, because it stores the new panel in the popup's mainPopUp.
ui::Node Body(ui::Node& root, PopupUI* popup) {
    ui::Node body = ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kBodyWidth, kBodyHeight}).Image("bg_popup");
    popup->mainPopUp = body.rect();
    return body;
}

engine::Ref<engine::Text> Title(ui::Node& body, const std::string& text) {
    return ui::Node(body, "TxtTitle").Rect({0.5f, 1.0f}, {kBodyWidth, 140.0f}, {0.0f, -90.0f}).Text(text, kTitleFont).text();
}

engine::Ref<engine::Button> CloseButton(ui::Node& body) {
    return ui::Node(body, "BtnClose")
        .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
        .Image("btn_close")
        .Button()
        .button();
}

engine::Ref<engine::Button> WideButton(ui::Node& body, const std::string& name, const std::string& label,
                                       const std::string& icon) {
    ui::Node button = ui::Node(body, name).Rect({0.5f, 0.0f}, {480.0f, 150.0f}, {0.0f, 140.0f}).Image("btn_green").Button();
    // The label is created inside the call, since IconBeside takes both the button and its text to
    // place the icon.
    ButtonLook::IconBeside(button, icon, ui::Node(button, "Txt").Stretch().Text(label, kFont).text());
    return button.button();
}

} // namespace level_challenge_parts
