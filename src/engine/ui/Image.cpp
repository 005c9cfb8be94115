/*
 * Keeps an image's sprites and fill amount, marks what each change makes stale, and reports the
 * active sprite's size as the preferred size, or 0 when it has none.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::set_sprite(const Sprite& s) {
    // Setting the same sprite again costs no layout or mesh rebuild.
    if (s == sprite_) return;
    sprite_ = s;
    SetAllDirty();
}

void Image::set_overrideSprite(const Sprite& s) {
    if (s == overrideSprite_) return;
    overrideSprite_ = s;
    SetAllDirty();
}

void Image::set_fillAmount(float v) {
    fillAmount_ = std::clamp(v, 0.0f, 1.0f);
    // The fill does not enter the preferred size, so layout is not marked.
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    const Sprite& s = activeSprite();
    if (!s.size) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Bringing both anchors to one point makes sizeDelta the full size rather than a difference
    // from the parent's box.
    rt->SetAnchors(rt->anchorMax(), rt->anchorMax());
    rt->set_sizeDelta(glm::vec2(s.size->width, s.size->height));
}

float Image::preferredWidth() const {
    const Sprite& s = activeSprite();
    return s.size ? s.size->width : 0.0f;
}

float Image::preferredHeight() const {
    const Sprite& s = activeSprite();
    return s.size ? s.size->height : 0.0f;
}

bool Image::IsRaycastLocationValid(glm::vec2) const { return alphaHitTestMinimumThreshold <= 1.0f; }

} // namespace engine
