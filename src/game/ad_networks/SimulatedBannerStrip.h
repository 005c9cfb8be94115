#pragma once
// The banner the phone's simulated ad network has on screen, drawn as a
// plain strip across the top or bottom of the ad canvas that names the
// placement it was asked for. It follows the network every frame: up while
// the network holds a banner view, down when the view is taken down. Like a
// banner view over the game, it takes the taps that land on it.
//
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "platform/ads/SimulatedAdNetwork.h"

namespace zentrik::sdk {

class SimulatedBannerStrip : public engine::Component {
    COMPONENT(zentrik::sdk, SimulatedBannerStrip)
public:
    // The strip's height on the ad canvas (canvas units; a 50 dp banner at
    // the canvas's reference density).
    static constexpr float kStripHeight = 150.0f;
    // The label's text in front of the placement name.
    static constexpr const char* kLabelPrefix = "Ad  ";

    // The strip and its label; set when the canvas is built.
    engine::Ref<engine::GameObject> strip;
    engine::Ref<engine::Text> label;
    // The network package; null: the phone's one.
    platform::ads::SimulatedAdNetwork* network = nullptr;

    // The strip's height in screen pixels, whether it is up or not (the
    // height a banner asked for now will take).
    float HeightOnScreen() const;
    // Whether the strip is up at the bottom of the screen.
    bool UpAtBottom() const;

protected:
    void LateUpdate() override;
};

} // namespace zentrik::sdk
