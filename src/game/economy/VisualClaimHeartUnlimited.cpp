/*
 * Handles the kinds in listRestype and writes their amount as a duration. DrawDuration is static
 * and takes the text as a parameter, so the unlimited boosters use it too.
 */
#include "economy/VisualClaimHeartUnlimited.h"

#include <algorithm>

#include "economy/RewardUI.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"

int VisualClaimHeartUnlimited::DurationFontSize(std::size_t length) {
    // "30m" has 3 characters and gets 44, "1h01m" has 5 and gets 40, "12h30m" has 6 and gets 36.
    if (length <= 4) return 44;
    if (length == 5) return 40;
    if (length == 6) return 36;
    return 32;
}

void VisualClaimHeartUnlimited::DrawDuration(engine::Text* text, int seconds) {
    if (!text) return;
    const std::string written = RewardUI::DurationText(seconds);
    text->set_text(written);
    // Counted in UTF-16 units, not bytes, so a multi-byte character does not shrink the text more
    // than its width calls for.
    text->set_fontSize(DurationFontSize(engine::Utf16Length(written)));
}

bool VisualClaimHeartUnlimited::CanVisual(zentrik::sdk::RES_type type) {
    return std::find(listRestype.begin(), listRestype.end(), type) != listRestype.end();
}

void VisualClaimHeartUnlimited::Init(const DataResource& data, const engine::Sprite* defaultBg,
                                     const engine::Sprite* defaultIcon, int star) {
    VisualClaimBase::Init(data, defaultBg, defaultIcon, star);
    DrawDuration(txtAmount.get(), data.DurationSeconds());
}
