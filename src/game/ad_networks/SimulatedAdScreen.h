#pragma once
// The phone's screen of a full-screen simulated ad: while an interstitial
// or a rewarded ad of the simulated ad network is on screen, a panel over
// the whole window names its placement and takes every touch, so nothing of
// the game beneath hears a press, a release or a click. The ad plays for its
// scripted time, counted down on the panel; then its close button shows, and
// only that button closes it, as the player closes a real one. The network
// then reports the close (and a scripted reward before it) from its own
// thread, as it always does.
//
// Lives in the first scene beside the ad facade and is kept across scenes;
// its canvas draws above every other one. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace engine {
class Transform;
}

namespace zentrik::sdk {

class SimulatedAdScreen : public engine::Component {
    COMPONENT(zentrik::sdk, SimulatedAdScreen)
public:
    // Above the loading canvas and the ad backdrop: a real ad covers the
    // whole app.
    static constexpr int kCanvasOrder = 1000;
    static constexpr const char* kTitleGift = "Rewarded ad";
    static constexpr const char* kTitleFull = "Interstitial ad";
    // While the ad plays: the whole seconds left.
    static constexpr const char* kHintPlaying = "Ad ends in {0} s";
    static constexpr const char* kHintDone = "Tap X to close";

    // The network package; null: the phone's one.
    platform::ads::SimulatedAdNetwork* network = nullptr;
    // The full-screen panel, its texts and its close button.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtPlacement;
    engine::Ref<engine::Text> txtHint;
    engine::Ref<engine::Button> btnClose;

    // The panel's canvas under parent, hidden, with this component on it.
    static SimulatedAdScreen* Build(engine::Transform* parent);

    // The player taps the close button: the ad on screen closes. Nothing
    // while the ad still plays (its button is not shown yet).
    void CloseAd();
    // The id of the network's show the panel stands for; 0 when hidden.
    int showId() const { return showId_; }
    // Whether the ad's time is over and its close button shows.
    bool closeShown() const;

protected:
    void Update() override;

private:
    platform::ads::SimulatedAdNetwork& net() const;
    void Follow();
    // The countdown or the close button, after the time the ad has played.
    void ShowTimeLeft(float showSeconds);

    int showId_ = 0;
    float onScreenFor_ = 0.0f;
};

} // namespace zentrik::sdk
