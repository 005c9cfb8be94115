#pragma once
// The drawing of unlimited hearts: the amount is a duration in seconds,
// written as "30m", "2h" or "1h01m", smaller the longer the text.

#include <string>
#include <vector>

#include "economy/VisualClaimBase.h"

class VisualClaimHeartUnlimited : public VisualClaimBase {
    COMPONENT(, VisualClaimHeartUnlimited)
public:
    std::vector<zentrik::sdk::RES_type> listRestype;

    void Init(const DataResource& data, const engine::Sprite* defaultBg, const engine::Sprite* defaultIcon,
              int star) override;
    bool CanVisual(zentrik::sdk::RES_type type) override;

    // Writes the duration into the text with its font size.
    static void DrawDuration(engine::Text* text, int seconds);
    // The font size for a duration text of that many characters.
    static int DurationFontSize(std::size_t length);
};
