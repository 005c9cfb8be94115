#include "ad_networks/SimulatedAdScreen.h"

#include <cmath>

#include <glm/vec4.hpp>

#include "ad_networks/AdsSimulatedNetwork.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"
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
// The close button in the top right corner, as real ads place it (canvas
// units: its side, and its centre's distance from both edges).
constexpr float kAdCloseSize = 110.0f;
constexpr float kAdCloseInset = 90.0f;

} // namespace

SimulatedAdScreen* SimulatedAdScreen::Build(engine::Transform* parent) {
    engine::ui::Node canvas = engine::ui::Canvas("SimulatedAdCanvas", {kAdCanvasWidth, kAdCanvasHeight}, 0.0f,
                                                 kCanvasOrder, parent);
    auto* screen = canvas.go()->AddComponent<SimulatedAdScreen>();
    engine::Ref<SimulatedAdScreen> self(screen);
    // The panel catches every touch but answers none: the ad is not closed
    // by a tap on it.
    engine::ui::Node panel(canvas, "AdPanel");
    panel.Stretch().Image({}, kAdPanelColor);
    engine::ui::Node title(panel, "TxtTitle");
    title.Rect({0.5f, 0.5f}, {kAdTextWidth, kAdTextHeight}, {0.0f, kAdTitleLift})
        .Text(kTitleFull, kAdTitleFontSize, engine::TextAnchor::MiddleCenter);
    title.text()->set_color(kAdTitleColor);
    engine::ui::Node placement(panel, "TxtPlacement");
    placement.Rect({0.5f, 0.5f}, {kAdTextWidth, kAdTextHeight}, {0.0f, 0.0f})
        .Text("", kAdPlacementFontSize, engine::TextAnchor::MiddleCenter);
    engine::ui::Node hint(panel, "TxtHint");
    hint.Rect({0.5f, 0.5f}, {kAdTextWidth, kAdTextHeight}, {0.0f, kAdHintDrop})
        .Text("", kAdHintFontSize, engine::TextAnchor::MiddleCenter);
    engine::ui::Node close(panel, "BtnClose");
    close.Rect({1.0f, 1.0f}, {kAdCloseSize, kAdCloseSize}, {-kAdCloseInset, -kAdCloseInset})
        .Image("btn_close")
        .Button([self] {
            if (self) self->CloseAd();
        });
    close.go()->SetActive(false);
    panel.go()->SetActive(false);
    screen->panel = panel.go();
    screen->txtTitle = title.text();
    screen->txtPlacement = placement.text();
    screen->txtHint = hint.text();
    screen->btnClose = close.button();
    return screen;
}

platform::ads::SimulatedAdNetwork& SimulatedAdScreen::net() const {
    return network ? *network : platform::ads::SimulatedAdNetwork::Default();
}

bool SimulatedAdScreen::closeShown() const {
    return showId_ != 0 && btnClose && btnClose->gameObject()->activeSelf();
}

void SimulatedAdScreen::CloseAd() {
    if (!closeShown()) return;
    net().CloseShow(showId_);
    Follow();
}

void SimulatedAdScreen::Update() {
    Follow();
    if (showId_ == 0) return;
    onScreenFor_ += engine::Time::unscaledDeltaTime();
    const auto ad = net().OnScreen();
    if (!ad) return;
    ShowTimeLeft(ad->showSeconds);
    // A scripted player taps the close button as soon as it shows (even when
    // the network never reports the close).
    if (ad->closedByScript && closeShown()) CloseAd();
}

void SimulatedAdScreen::ShowTimeLeft(float showSeconds) {
    const float left = showSeconds - onScreenFor_;
    const bool over = left <= 0.0f;
    if (engine::Button* close = btnClose.get()) close->gameObject()->SetActive(over);
    if (engine::Text* hint = txtHint.get())
        hint->set_text(over ? std::string(kHintDone)
                            : engine::Format(kHintPlaying, static_cast<int>(std::ceil(left))));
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
        ShowTimeLeft(ad->showSeconds);
    } else if (engine::Button* close = btnClose.get()) {
        close->gameObject()->SetActive(false);
    }
    if (panel) panel->SetActive(ad.has_value());
}

} // namespace zentrik::sdk
