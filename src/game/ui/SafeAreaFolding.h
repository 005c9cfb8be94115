#pragma once
// The root canvas's fitter for the many screen shapes the game runs on: it
// answers whether the screen is wide (a folding phone opened, a tablet, any
// landscape screen), gives the canvas size the screen-and-popup manager lays
// out with, and re-fits the canvas and the banner after each screen change
// announced on "screen_resize". It also keeps the banner's room free at the
// bottom: while a banner is on screen (and, once one has been, while the game
// asks for one), the canvas's safe boxes (screens, popups, reward panels) end
// above it, so nothing a player can tap lies under the banner.
//
// Placed on the root canvas. Main thread only.

#include <glm/vec2.hpp>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace zentrik::sdk {
class SimulatedBannerStrip;
}

class SafeAreaFolding : public Singleton<SafeAreaFolding> {
    COMPONENT(, SafeAreaFolding)
public:
    // Width / height from which a screen counts as wide.
    static constexpr float kFoldingRatio = 0.85f;
    // The banner comes back this long (real time) after a screen change.
    static constexpr float kBannerRefreshDelay = 0.2f;
    static constexpr const char* kBannerRefreshPlace = "refresh_screen";

    // The canvas size in canvas units; (0, 0) until recorded.
    glm::vec2 canvasSize{0.0f, 0.0f};
    bool hasRegisterEvent = false;
    engine::EventToken sub = engine::kNoEventToken;
    // The room kept free for the banner at the bottom of the canvas, in
    // canvas units; 0 while no banner is shown or asked for.
    float bannerRoom = 0.0f;
    // Raised when bannerRoom changed and the safe boxes were re-fitted, so
    // what is framed inside them (the board) can be framed again.
    static inline engine::Event<> OnBannerRoomChanged;

    // Screen width / height (pixels) is at least 0.85.
    static bool IsFoldingScreen();

    // Records the canvas size if not yet recorded, then answers the size of
    // this component's own box (the root canvas area).
    glm::vec2 GetScreenSize();
    // Records canvasSize from the parent canvas while it is not recorded.
    void Initialized();
    void RegisterListener();
    void RemoveListener();
    void CheckSizeFoldingScreen() {}

    // The height in screen pixels the bottom banner takes now or will take
    // once the banner asked for is up; 0 when the game shows none (or has
    // not yet been served one).
    float BannerRoomPixels();
    // Measures the banner's room and, when it changed, ends the safe boxes
    // above it.
    void FitBannerRoom();

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnScreenResize();
    glm::vec2 CanvasBoxSize() const;

    // The strip that draws the banner; found once it exists.
    engine::Ref<zentrik::sdk::SimulatedBannerStrip> bannerStrip_;
    // A banner has been on screen since the game started.
    bool bannerServed_ = false;
};
