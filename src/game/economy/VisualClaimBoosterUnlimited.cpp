/*
 * Handles the kinds in listRestype: the base draws the sprites, then the heart drawing's static
 * DrawDuration writes the line's seconds, so both share one text format and size rule.
 */
#include "economy/VisualClaimBoosterUnlimited.h"

#include <algorithm>

#include "economy/VisualClaimHeartUnlimited.h"

bool VisualClaimBoosterUnlimited::CanVisual(zentrik::sdk::RES_type type) {
    return std::find(listRestype.begin(), listRestype.end(), type) != listRestype.end();
}

void VisualClaimBoosterUnlimited::Init(const DataResource& data, const engine::Sprite* defaultBg,
                                       const engine::Sprite* defaultIcon, int star) {
    VisualClaimBase::Init(data, defaultBg, defaultIcon, star);
    VisualClaimHeartUnlimited::DrawDuration(txtAmount.get(), data.DurationSeconds());
}
