/*
 * Warns what is lost by leaving or restarting a level and reports the choice through
 * callBackExits. Show hides the panels and resets the strip, so it has to come before the setup
 * calls: SetupLevelChallenge and SetupBattlePass switch on their panels, and setPositionMove lays
 * the strip out. The close button then steps through the strip before it reports, while confirm
 * reports from any panel.
 */
#include "flow/level_screens/UIWarningOnExitsLevel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "flow/level_challenge/VisualGiftLevelChallenge.h"
#include "flow/level_screens/StakeStrip.h"
#include "ui/UIExtention.h"
#include "ui/ButtonLook.h"
#include "meta/BattlePassTemplates.h"

namespace ui = engine::ui;

namespace {

void ShowPanel(const std::vector<engine::Ref<engine::RectTransform>>& holders, std::size_t index) {
    if (index < holders.size() && holders[index]) holders[index]->gameObject()->SetActive(true);
}

} // namespace

void UIWarningOnExitsLevel::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    engine::Ref<UIWarningOnExitsLevel> self(this);
    if (engine::Button* confirm = btnConfirm.get())
        confirm->onClick.AddListener([self] {
            if (self) self->OnConfirm();
        });
    if (engine::Button* close = btnClose.get())
        close->onClick.AddListener([self] {
            if (self) self->OnClose();
        });
}

void UIWarningOnExitsLevel::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    // Clears what the last showing left. With old offsets in the list, or the strip still slid
    // aside, the first panel could start out of view.
    listPosition.clear();
    if (engine::RectTransform* strip = holderAll.get()) strip->set_anchoredPosition({0.0f, 0.0f});
    for (const engine::Ref<engine::RectTransform>& panel : holders)
        if (panel) panel->gameObject()->SetActive(false);
}

void UIWarningOnExitsLevel::Setup(int state) {
    const bool home = state == 1;
    UIExtention::SetText(txtTitle.get(), home ? "_title_backtohome_battlepass" : "_title_retry_battlepass");
    UIExtention::SetText(txtConfirm.get(), home ? "give_up" : "retry");
    ButtonLook::SetIcon(btnConfirm.get(), home ? "icon_close" : "icon_replay");
    // Going home picks index 1, the red sprite, and a retry index 0, the green one; Template fills
    // the array in that order.
    if (engine::Button* confirm = btnConfirm.get())
        if (auto* image = confirm->gameObject()->GetComponent<engine::Image>()) image->set_sprite(spBtnConfirm[home ? 1 : 0]);
}

void UIWarningOnExitsLevel::SetupLevelChallenge() {
    ShowPanel(holders, 0);
    if (VisualGiftLevelChallenge* chest = giftLevelChallenge.get()) chest->IdleFail();
}

void UIWarningOnExitsLevel::SetupBattlePass() {
    ShowPanel(holders, 1);
    if (engine::Text* keys = txtKeyValue.get()) UIExtention::SetValue(keys, std::to_string(GameManager::CurrentPointBattlePass));
}

void UIWarningOnExitsLevel::setPositionMove() { StakeStrip::LayOut(holderAll.get(), holders, listPosition); }

// The callback is moved into a local, so it still runs if Hide destroys the popup. The member is
// cleared explicitly because a moved-from std::function may still hold a target; a second press
// then reports nothing.
void UIWarningOnExitsLevel::OnConfirm() {
    std::function<void(int)> report = std::move(callBackExits);
    callBackExits = {};
    Hide();
    if (report) report(1);
}

void UIWarningOnExitsLevel::OnClose() {
    // While SlideNext answers true the strip moved to another panel, and the callback stays in
    // place for a later press. With two panels at stake, the first press slides and the second
    // reports 0.
    if (StakeStrip::SlideNext(holderAll.get(), listPosition)) return;
    std::function<void(int)> report = std::move(callBackExits);
    callBackExits = {};
    // The report runs before Hide here and its receiver may destroy the popup, so self is checked
    // first.
    engine::Ref<UIWarningOnExitsLevel> self(this);
    if (report) report(0);
    if (self) Hide();
}

// Stops the tweens under the strip's id, so a strip caught in a slide does not move on while the
// popup is disabled.
void UIWarningOnExitsLevel::OnDisable() {
    if (engine::RectTransform* strip = holderAll.get()) engine::DOTween::Kill(engine::TweenId(strip));
}

engine::Prefab UIWarningOnExitsLevel::Template() {
    return engine::Prefab{std::string(StaticTypeName()), [](engine::Transform* parent) {
        ui::Node root(parent, std::string(StaticTypeName()));
        root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, 0.7f});
        auto* popup = root.go()->AddComponent<UIWarningOnExitsLevel>();
        popup->spBtnConfirm = {engine::Sprite("btn_green"), engine::Sprite("btn_red")};
        ui::Node body = ui::Node(root, "Body").Rect({0.5f, 0.5f}, {StakeStrip::kPanelWidth, 1000.0f}).Image("bg_popup");
        popup->mainPopUp = body.rect();
        popup->txtTitle = ui::Node(body, "TxtTitle").Rect({0.5f, 1.0f}, {800.0f, 140.0f}, {0.0f, -100.0f}).Text("", 52).text();
        popup->btnClose =
            ui::Node(body, "BtnClose").Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f}).Image("btn_close").Button().button();
        ui::Node view = ui::Node(body, "HolderView").Rect({0.5f, 0.5f}, {StakeStrip::kPanelWidth, 500.0f});
        // Anchored to the view's left edge at full height: the height of 0 adds nothing to the
        // stretch, and with the left pivot an x of 0 puts the strip's start at that edge.
        ui::Node strip = ui::Node(view, "HolderAll").Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size(
            {StakeStrip::kPanelWidth, 0.0f});
        popup->holderAll = strip.rect();
        // The order sets the indices that the setup methods pass to ShowPanel: 0 the gift, 1 the
        // keys. A panel added in front would shift both.
        for (const char* name : {"HolderGiftLevelChallenge", "HolderKeys"}) {
            ui::Node panel = ui::Node(strip, name).Anchors({0.0f, 0.0f}, {0.0f, 1.0f}).Pivot({0.0f, 0.5f}).Size(
                {StakeStrip::kPanelWidth, 0.0f});
            popup->holders.emplace_back(panel.rect());
        }
        ui::Node gift = ui::Node::Of(popup->holders[0]->gameObject());
        popup->giftLevelChallenge =
            VisualGiftLevelChallenge::Build(gift.go()->transform(), {260.0f, 260.0f}, {0.0f, 50.0f});
        ui::Node(gift, "GiftLabel").Rect({0.5f, 0.15f}, {800.0f, 100.0f}).Text("The challenge's gift is lost", 40);
        ui::Node keys = ui::Node::Of(popup->holders[1]->gameObject());
        ui::Node keyIcon = ui::Node(keys, "KeyIcon").Rect({0.5f, 0.6f}, {200.0f, 200.0f}).Image("icon_key");
        battle_pass_templates::SeasonalKey(keyIcon);
        popup->txtKeyValue = ui::Node(keys, "KeyValue").Rect({0.5f, 0.15f}, {300.0f, 100.0f}).Text("0", 56).text();
        ui::Node confirm =
            ui::Node(body, "BtnConfirm").Rect({0.5f, 0.0f}, {420.0f, 150.0f}, {0.0f, 140.0f}).Image("btn_red").Button();
        popup->btnConfirm = confirm.button();
        popup->txtConfirm = ui::Node(confirm, "TxtConfirm").Stretch().Text("", 48).text();
        ButtonLook::IconBeside(confirm, "icon_replay", popup->txtConfirm.get());
        return root.go();
    }};
}

void UIWarningOnExitsLevel::RegisterTemplate() {
    if (!engine::Prefabs::Find(StaticTypeName())) engine::Prefabs::Register(Template());
}
