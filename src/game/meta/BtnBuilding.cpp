/*
 * Builds the home page's building button and forwards its tap to the active main screen. Build
 * creates the nodes and sets btn, which Start then uses to register the tap listener. The building
 * mode switch is read both at build time and on each enable.
 */
#include "meta/BtnBuilding.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiBuilder.h"
#include "flow/MainScreenUI.h"
#include "meta/BuildingManager.h"
#include "ui/UIManager.h"

namespace {

// Canvas units: the button sits at the right edge of the home page, under
// the heart counter.
constexpr float kSize = 170.0f;
constexpr float kRight = -110.0f;
constexpr float kTop = -520.0f;

} // namespace

void BtnBuilding::Start() {
    // The listener holds a Ref and tests it before the call, since a tap may come when the
    // component is gone.
    engine::Ref<BtnBuilding> self(this);
    if (engine::Button* button = btn.get())
        button->onClick.AddListener([self] {
            if (self) self->OnClick();
        });
}

void BtnBuilding::OnEnable() {
    // Enabling the object while the mode is off turns it straight back off.
    if (!BuildingManager::IsActiveModeBuiding()) gameObject()->SetActive(false);
}

void BtnBuilding::OnClick() {
    UIManager* ui = UIManager::Instance();
    // Without a UI manager or an active main screen, the tap does nothing.
    if (MainScreenUI* menu = ui ? ui->GetScreenActive<MainScreenUI>() : nullptr) menu->UnlockBuilding();
}

BtnBuilding* BtnBuilding::Build(engine::ui::Node& page) {
    namespace ui = engine::ui;
    ui::Node button = ui::Node(page, "BtnBuilding")
                          .Rect({1.0f, 1.0f}, {kSize, kSize}, {kRight, kTop})
                          .Image("btn_orange")
                          .Button()
                          .Active(BuildingManager::IsActiveModeBuiding());
    ui::Node(button, "IconHammer").Rect({0.5f, 0.5f}, {110.0f, 110.0f}, {0.0f, 10.0f}).Image("icon_building_hammer").Clickless();
    ui::Node(button, "Txt").Rect({0.5f, 0.0f}, {kSize + 60.0f, 50.0f}, {0.0f, -20.0f}).Text("Build", 40).Clickless();
    auto* component = button.go()->AddComponent<BtnBuilding>();
    component->btn = button.button();
    return component;
}
