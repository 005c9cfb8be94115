/*
 * Chooses the tablet or phone background and logo once at start, then sizes the background to
 * cover the screen while keeping the picture's proportions.
 */
#include "flow/AdjustSizeBackground.h"

#include <cstddef>
#include <optional>

#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/ui/RectTransform.h"
#include "sdk/SdkUtil.h"

namespace {
// The values are indices into spBG and logo, so both must be filled in this order.
enum Shape : std::size_t { kPhone = 0, kTablet = 1 };
}

void AdjustSizeBackground::Start() {
    const bool tablet = zentrik::sdk::SdkUtil::isiPad();
    const Shape use = tablet ? kTablet : kPhone;
    const Shape other = tablet ? kPhone : kTablet;
    if (bg) bg->set_sprite(spBG[use]);
    if (logo[other]) logo[other]->SetActive(false);
    if (logo[use]) logo[use]->SetActive(true);
    Fit(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
}

// A 1000 x 2000 picture on a 1500 x 2000 screen has the smaller ratio, 0.5 against 0.75, so the
// width is matched: 1500 wide and 2000 * 1500 / 1000 = 3000 high, overflowing vertically.
void AdjustSizeBackground::Fit(float screenWidth, float screenHeight) {
    engine::Image* image = bg.get();
    if (!image) return;
    const std::optional<engine::SpriteSize>& size = image->sprite().size;
    const engine::SpriteSize picture = size.value_or(engine::SpriteSize{});
    // An absent size reads as a default one. Stopping here also keeps zero out of the divisions
    // below.
    if (picture.width <= 0.0f || picture.height <= 0.0f || screenWidth <= 0.0f || screenHeight <= 0.0f) {
        engine::Log::Warning("AdjustSizeBackground: the background has no size to fit; it keeps its own");
        return;
    }
    auto* box = dynamic_cast<engine::RectTransform*>(image->transform());
    if (!box) return;
    // Cover the screen: the side that falls short is stretched to the screen.
    if (screenWidth / screenHeight > picture.width / picture.height)
        box->set_sizeDelta({screenWidth, picture.height * screenWidth / picture.width});
    else
        box->set_sizeDelta({picture.width * screenHeight / picture.height, screenHeight});
}

void AdjustSizeBackground::OnDestroy() {
    // Clears the image's own sprite as well as the tables it was chosen from.
    if (bg) bg->set_sprite(engine::Sprite{});
    spBG = {};
    logo = {};
}
