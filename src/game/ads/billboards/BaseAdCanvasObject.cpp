/*
 * Ties a board to its adapter and current placement; the default picture is left to overrides.
 */
#include "ads/billboards/BaseAdCanvasObject.h"

#include "ads/billboards/BaseAdCanvas.h"

void BaseAdCanvasObject::initAds(BaseAdCanvas* adhelper, const std::string& placementName,
                                 const std::shared_ptr<engine::Texture2D>& /*ttdf*/) {
    adCanvasHelper_ = adhelper;
    placement = placementName;
}
