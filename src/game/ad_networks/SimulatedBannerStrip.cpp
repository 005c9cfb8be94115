/*
 * Mirrors the ad network's banner views onto one strip object. LateUpdate polls the network, then
 * anchors, labels and switches the strip, while the two queries only read the canvas and the
 * strip. UpAtBottom therefore answers for the last LateUpdate, not for a banner asked for since.
 */
#include "ad_networks/SimulatedBannerStrip.h"

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace zentrik::sdk {

float SimulatedBannerStrip::HeightOnScreen() const {
    const engine::Canvas* canvas = gameObject()->GetComponentInParent<engine::Canvas>();
    // At a scale factor of 2 the strip is 300 pixels high; without a canvas above it, units count
    // as pixels.
    return kStripHeight * (canvas ? canvas->scaleFactor() : 1.0f);
}

bool SimulatedBannerStrip::UpAtBottom() const {
    if (!strip || !strip->activeInHierarchy()) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(strip->transform());
    // The exact comparison works because LateUpdate writes only 0 or 1 here.
    return rect && rect->anchorMin().y == 0.0f;
}

void SimulatedBannerStrip::LateUpdate() {
    if (!strip) return;
    platform::ads::SimulatedAdNetwork& net = network ? *network : platform::ads::SimulatedAdNetwork::Default();
    const std::vector<platform::ads::SimulatedAdNetwork::BannerView> views = net.BannerViews();
    if (views.empty()) {
        if (strip->activeSelf()) strip->SetActive(false);
        return;
    }
    // The banner that went up last covers the others.
    const platform::ads::SimulatedAdNetwork::BannerView& view = views.back();
    // Only position 0 goes to the top; every other value lands at the bottom.
    const float edge = view.position == 0 ? 1.0f : 0.0f;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(strip->transform())) {
        rect->set_anchorMin({0.0f, edge});
        rect->set_anchorMax({1.0f, edge});
        // With the pivot on the same edge as the anchors, the strip grows inward and a zero offset
        // keeps it flush.
        rect->set_pivot({0.5f, edge});
        rect->set_sizeDelta({0.0f, kStripHeight});
        rect->set_anchoredPosition({0.0f, 0.0f});
    }
    const std::string text = kLabelPrefix + view.placement;
    if (label && label->text() != text) label->set_text(text);
    if (!strip->activeSelf()) strip->SetActive(true);
}

} // namespace zentrik::sdk
