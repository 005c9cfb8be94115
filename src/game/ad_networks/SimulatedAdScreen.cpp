#include "ad_networks/SimulatedAdScreen.h"

#include <glm/vec4.hpp>

#include "ad_networks/AdsSimulatedNetwork.h"
#include "engine/loop/Time.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiBuilder.h"

namespace zentrik::sdk {

namespace {

constexpr glm::vec4 kAdPanelColor{0.1f, 0.12f, 0.18f, 1.0f};
constexpr glm::vec4 kAdTitleColor{0.95f, 0.8f, 0.3f, 1.0f};
// The panel's canvas reference size (portrait, as the game's).
constexpr float kAdCanvasWidth = 1080.0f;
constexpr float kAdCanvasHeight = 1920.0f;
// Boxes of the texts (canvas units) and their heights above the centre.
constexpr float kAdTextWidth = 960.0f;
constexpr float kAdTextHeight = 120.0f;
constexpr float kAdTitleLift = 160.0f;
constexpr float kAdHintDrop = -220.0f;
constexpr int kAdTitleFontSize = 64;
constexpr int kAdPlacementFontSize = 48;
constexpr int kAdHintFontSize = 36;

} // namespace

SimulatedAdScreen* SimulatedAdScreen::Build(engine::Transform* parent) {
    engine::ui::Node canvas = engine::ui::Canvas("SimulatedAdCanvas", {kAdCanvasWidth, kAdCanvasHeight}, 0.0f,
                                                 kCanvasOrder, parent);
    auto* screen = canvas.go()->AddComponent<SimulatedAdScreen>();
    engine::Ref<SimulatedAdScreen> self(screen);
    engine::ui::Node panel(canvas, "AdPanel");
    panel.Stretch().Image({}, kAdPanelColor).Button([self] {
        if (self) self->CloseAd();
    });
    engine::ui::Node title(panel, "TxtTitle");
    title.Rect({0.5f, 0.5f}, {kAdTextWidth, kAdTextHeight}, {0.0f, kAdTitleLift})
        .Text(kTitleFull, kAdTitleFontSize, engine::TextAnchor::MiddleCenter);
    title.text()->set_color(kAdTitleColor);
    engine::ui::Node placement(panel, "TxtPlacement");
    placement.Rect({0.5f, 0.5f}, {kAdTextWidth, kAdTextHeight}, {0.0f, 0.0f})
        .Text("", kAdPlacementFontSize, engine::TextAnchor::MiddleCenter);
    engine::ui::Node hint(panel, "TxtHint");
    hint.Rect({0.5f, 0.5f}, {kAdTextWidth, kAdTextHeight}, {0.0f, kAdHintDrop})
        .Text(kHint, kAdHintFontSize, engine::TextAnchor::MiddleCenter);
    panel.go()->SetActive(false);
    screen->panel = panel.go();
    screen->txtTitle = title.text();
    screen->txtPlacement = placement.text();
    return screen;
}

platform::ads::SimulatedAdNetwork& SimulatedAdScreen::net() const {
    return network ? *network : platform::ads::SimulatedAdNetwork::Default();
}

void SimulatedAdScreen::CloseAd() {
    if (showId_ == 0) return;
    net().CloseShow(showId_);
    Follow();
}

void SimulatedAdScreen::Update() {
    Follow();
    if (showId_ == 0) return;
    onScreenFor_ += engine::Time::unscaledDeltaTime();
    if (const auto ad = net().OnScreen(); ad && onScreenFor_ >= ad->showSeconds) CloseAd();
}

void SimulatedAdScreen::Follow() {
    const auto ad = net().OnScreen();
    const int id = ad ? ad->showId : 0;
    if (id == showId_) return;
    showId_ = id;
    onScreenFor_ = 0.0f;
    if (ad) {
        if (txtTitle)
            txtTitle->set_text(ad->format == AdsSimulatedNetwork::kFormatGift ? kTitleGift : kTitleFull);
        if (txtPlacement) txtPlacement->set_text(ad->placement);
    }
    if (panel) panel->SetActive(ad.has_value());
}

} // namespace zentrik::sdk
