#pragma once
// The phone's screen of a full-screen simulated ad: while an interstitial
// or a rewarded ad of the simulated ad network is on screen, a panel over
// the whole window names its placement. A tap on the panel closes the ad,
// as a player closes a real one; otherwise the ad closes once its scripted
// time on screen has passed. The network then reports the close (and a
// scripted reward before it) from its own thread, as it always does.
//
// Lives in the first scene beside the ad facade and is kept across scenes;
// its canvas draws above every other one. Main thread only.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
    static constexpr const char* kHint = "Tap to close";

    // The network package; null: the phone's one.
    platform::ads::SimulatedAdNetwork* network = nullptr;
    // The full-screen panel (a button) and its texts.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Text> txtPlacement;

    // The panel's canvas under parent, hidden, with this component on it.
    static SimulatedAdScreen* Build(engine::Transform* parent);

    // The player taps the panel: the ad on screen closes.
    void CloseAd();
    // The id of the network's show the panel stands for; 0 when hidden.
    int showId() const { return showId_; }

protected:
    void Update() override;

private:
    platform::ads::SimulatedAdNetwork& net() const;
    void Follow();

    int showId_ = 0;
    float onScreenFor_ = 0.0f;
};

} // namespace zentrik::sdk
