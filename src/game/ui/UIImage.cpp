/*
 * Draws one sprite as a nine-sliced, partly filled bar and tests touches against the same box.
 * Setters store a changed value and mark the graphic dirty; OnPopulateMesh later cuts the box into
 * cells and hands each to AddQuad with the share of it that the fill reaches. Drawing and hit
 * testing both fit the borders through pixelsPerUnit and GetAdjustedBorders, so they agree on
 * where the slices lie. An image whose sprite has no texture yet joins a static list, which
 * RebuildImage walks when an atlas is registered.
 */
#include "ui/UIImage.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/SpriteAtlasManager.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

// The sprite's size in pixels: its rect in a run-time texture, else its
// size from the art table (zero when unknown).
glm::vec2 SpritePixelSize(const engine::Sprite& s) {
    // One positive side is enough to pick the rect: a rect of 64 by 0 gives (64, 0) and the art
    // table is not asked.
    if (s.rect.width > 0.0f || s.rect.height > 0.0f) return {s.rect.width, s.rect.height};
    if (s.size) return {s.size->width, s.size->height};
    return {0.0f, 0.0f};
}

// A colour as the renderer stores it: 8 bits per channel.
glm::vec4 To8BitColor(const glm::vec4& c) {
    glm::vec4 out;
    // Clamping comes first, so a channel above 1 saturates at 255 steps. A channel of 0.5 becomes
    // round(127.5) = 128 and is returned as 128/255, about 0.502.
    for (int i = 0; i < 4; ++i) out[i] = std::round(std::clamp(c[i], 0.0f, 1.0f) * 255.0f) / 255.0f;
    return out;
}

// One axis of a touch, from the drawn box into sprite pixels: the borders
// keep their pixels, the middle stretches.
float MapToSpritePixels(float p, float boxSize, float spriteSize, float startBorder, float endBorder,
                        float adjustedStart, float adjustedEnd) {
    // With a box of 200, a sprite of 64 and borders of 16 on both sides, p = 10 stays 10, p = 190
    // lies in the end border and gives 190 - 136 = 54, and p = 100 is halfway through the middle
    // and gives 16 + 32 * 0.5 = 32.
    if (p <= adjustedStart) return p;
    if (boxSize - p <= adjustedEnd) return p - (boxSize - spriteSize);
    const float middle = boxSize - adjustedEnd - adjustedStart;
    // Borders that meet leave a middle of zero, which must not be divided by.
    float t = middle == 0.0f ? 0.0f : (p - adjustedStart) / middle;
    t = std::clamp(t, 0.0f, 1.0f);
    return startBorder + (spriteSize - endBorder - startBorder) * t;
}

} // namespace

// The result tells the setter whether to rebuild the mesh. Floats are compared exactly, so even a
// tiny step counts as a change.
bool UIImage::SetPropertyUtility::SetStruct(float& current, float value) {
    if (current == value) return false;
    current = value;
    return true;
}

bool UIImage::SetPropertyUtility::SetStruct(bool& current, bool value) {
    if (current == value) return false;
    current = value;
    return true;
}

bool UIImage::SetPropertyUtility::SetStruct(FillDirection& current, FillDirection value) {
    if (current == value) return false;
    current = value;
    return true;
}

bool UIImage::SetPropertyUtility::SetClass(engine::Sprite& current, const engine::Sprite& value) {
    // Two empty sprites count as the same even if their other fields differ, so clearing an
    // already cleared sprite dirties nothing.
    if ((current.IsEmpty() && value.IsEmpty()) || current == value) return false;
    current = value;
    return true;
}

UIImage::UIImage() = default;

void UIImage::set_sprite(const engine::Sprite& value) {
    if (!SetPropertyUtility::SetClass(m_Sprite, value)) return;
    SetAllDirty();
    // Tracking looks at activeSprite, not at the value just stored: while an override is set, it
    // is the override's texture that decides whether to wait.
    TrackSprite();
}

void UIImage::set_overrideSprite(const engine::Sprite& value) {
    // Storing an empty sprite removes the override, and activeSprite then falls back to m_Sprite.
    if (!SetPropertyUtility::SetClass(m_OverrideSprite, value)) return;
    SetAllDirty();
    TrackSprite();
}

void UIImage::OnEnable() {
    engine::MaskableGraphic::OnEnable();
    // OnDisable takes a waiting image off the list, so the texture test has to be made again each
    // time the image is enabled.
    TrackSprite();
}

void UIImage::OnDisable() {
    engine::MaskableGraphic::OnDisable();
    // The flag spares images that never waited a linear search of the shared list.
    if (m_Tracked) UnTrackImage(this);
}

void UIImage::TrackSprite() {
    const engine::Sprite& s = activeSprite();
    if (s.IsEmpty() || engine::SpriteAtlasManager::HasTexture(s)) return;
    TrackImage(this);
    m_Tracked = true;
}

void UIImage::TrackImage(UIImage* image) {
    // The handler is static and bound to no single image, so one subscription, made when the first
    // image has to wait, serves them all.
    if (!s_Initialized) {
        engine::SpriteAtlasManager::atlasRegistered.Subscribe(&UIImage::RebuildImage);
        s_Initialized = true;
    }
    m_TrackedTexturelessImages.emplace_back(image);
}

void UIImage::UnTrackImage(UIImage* image) {
    auto& list = m_TrackedTexturelessImages;
    // The entry may be missing, because RebuildImage also removes entries; the flag is cleared
    // either way.
    if (auto found = std::find(list.begin(), list.end(), engine::Ref<UIImage>(image)); found != list.end())
        list.erase(found);
    image->m_Tracked = false;
}

void UIImage::RebuildImage(const engine::SpriteAtlas& atlas) {
    auto& list = m_TrackedTexturelessImages;
    // Walked from the back, so erasing entry i does not shift the entries still to be visited. The
    // test reads i before lowering it, so the unsigned index stops cleanly at 0 and an empty list
    // runs no pass.
    for (std::size_t i = list.size(); i-- > 0;) {
        UIImage* image = list[i].get();
        // An image destroyed while it waited has nothing left to draw.
        if (!image) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Images this atlas cannot serve stay in the list for a later one.
        if (atlas.CanBindTo(image->activeSprite())) {
            image->SetAllDirty();
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void UIImage::set_fillDirection(FillDirection value) {
    if (SetPropertyUtility::SetStruct(m_FillDirection, value)) SetVerticesDirty();
}

void UIImage::set_fillAmount(float value) {
    // The value is clamped before it is compared, so setting 1.5 on a full bar is no change and
    // causes no rebuild.
    if (SetPropertyUtility::SetStruct(m_FillAmount, std::clamp(value, 0.0f, 1.0f))) SetVerticesDirty();
}

void UIImage::set_fillCenter(bool value) {
    if (SetPropertyUtility::SetStruct(m_FillCenter, value)) SetVerticesDirty();
}

void UIImage::set_pixelsPerUnitMultiplier(float value) {
    m_PixelsPerUnitMultiplier = std::max(value, kMinPixelsPerUnitMultiplier);
}

void UIImage::set_material(std::shared_ptr<engine::Material> value) {
    // There is no change test here: setting the same material again still marks the vertices
    // dirty.
    material = std::move(value);
    SetVerticesDirty();
}

float UIImage::pixelsPerUnit() const {
    const engine::Sprite& s = activeSprite();
    const float spritePixelsPerUnit = s.IsEmpty() ? kDefaultPixelsPerUnit : s.pixelsPerUnit;
    float referencePixelsPerUnit = kDefaultPixelsPerUnit;
    if (engine::Canvas* c = canvas()) {
        engine::Canvas* root = c->rootCanvas();
        // The scaler is looked for on the root canvas, and on the image's own canvas only when no
        // root is reported. Without a scaler the default reference stays.
        if (const auto* scaler = (root ? root : c)->gameObject()->GetComponent<engine::CanvasScaler>())
            referencePixelsPerUnit = scaler->referencePixelsPerUnit;
    }
    // A sprite at 100 pixels per unit with a multiplier of 2 and a reference of 100 gives 2, so a
    // border of 20 pixels is drawn 10 units wide. A larger multiplier therefore means thinner
    // borders.
    return spritePixelsPerUnit * m_PixelsPerUnitMultiplier / referencePixelsPerUnit;
}

bool UIImage::hasBorder() const {
    const engine::Sprite& s = activeSprite();
    if (s.IsEmpty()) return false;
    const glm::vec4& b = s.border;
    // The squared length is above zero as soon as one side is non-zero. This decides in
    // OnPopulateMesh between a single quad and nine slices.
    return b.x * b.x + b.y * b.y + b.z * b.z + b.w * b.w > 0.0f;
}

std::shared_ptr<const engine::Texture2D> UIImage::mainTexture() const {
    return activeSprite().texture;
}

float UIImage::preferredWidth() const {
    const engine::Sprite& s = activeSprite();
    if (s.IsEmpty()) return 0.0f;
    // Left plus right border: 20 and 20 pixels at 2 pixels per unit ask for 20 units, the width at
    // which the middle shrinks to nothing.
    return (s.border.x + s.border.z) / pixelsPerUnit();
}

float UIImage::preferredHeight() const {
    const engine::Sprite& s = activeSprite();
    if (s.IsEmpty()) return 0.0f;
    return (s.border.y + s.border.w) / pixelsPerUnit();
}

void UIImage::OnAfterDeserialize() {
    // Loaded data is written to the field without passing through set_fillAmount, so its 0 to 1
    // range is restored here.
    m_FillAmount = std::clamp(m_FillAmount, 0.0f, 1.0f);
}

engine::Rect UIImage::GetPixelAdjustedRect() const {
    const engine::RectTransform* rt = rectTransform();
    return rt ? rt->rect() : engine::Rect();
}

// Fits each axis by itself. For a box 30 wide with borders of 20 and 20, the sum of 40 is too
// wide, the ratio is 30 / 40 = 0.75 and both borders become 15. In a box of zero width they
// collapse to 0.
glm::vec4 UIImage::GetAdjustedBorders(glm::vec4 border, const engine::Rect& adjustedRect) const {
    const engine::RectTransform* rt = rectTransform();
    const engine::Rect original = rt ? rt->rect() : adjustedRect;
    const float adjustedSize[2] = {adjustedRect.width, adjustedRect.height};
    const float originalSize[2] = {original.width, original.height};
    for (int axis = 0; axis < 2; ++axis) {
        float& start = border[axis];
        float& end = border[axis + 2];
        // Both callers pass the rect transform's own rect, so this ratio is 1 for them; a zero
        // size is skipped to avoid dividing by it.
        if (originalSize[axis] != 0.0f) {
            const float ratio = adjustedSize[axis] / originalSize[axis];
            start *= ratio;
            end *= ratio;
        }
        // Borders wider than the box share it in proportion and meet.
        const float sum = start + end;
        if (sum != 0.0f && sum > adjustedSize[axis]) {
            const float ratio = adjustedSize[axis] / sum;
            start *= ratio;
            end *= ratio;
        }
    }
    return border;
}

void UIImage::OnPopulateMesh(engine::VertexHelper& vh) {
    const engine::Sprite& s = activeSprite();
    // Without a sprite the base class builds the mesh, and none of the slicing or fill steps below
    // run.
    if (s.IsEmpty()) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // Cleared before the fill test, so a bar that has just become empty does not keep its old
    // quads.
    vh.Clear();
    if (m_FillAmount < kMinVisibleFill) return;

    const engine::Rect rect = GetPixelAdjustedRect();
    const glm::vec4 outer = s.outerUV;
    const glm::vec4 padding = s.padding;

    if (!hasBorder()) {
        // Whole sprite as one quad, inset by its trimmed transparent margins.
        const glm::vec2 size = SpritePixelSize(s);
        const float w = std::nearbyint(size.x);  // halves to the even neighbour
        const float h = std::nearbyint(size.y);
        // The padding becomes a fraction of the sprite: 64 pixels wide with 4 trimmed on the left
        // and 8 on the right gives 0.0625 and 0.875. With an unknown size the quad covers the
        // whole box.
        const float left = w > 0.0f ? padding.x / w : 0.0f;
        const float right = w > 0.0f ? (w - padding.z) / w : 1.0f;
        const float bottom = h > 0.0f ? padding.y / h : 0.0f;
        const float top = h > 0.0f ? (h - padding.w) / h : 1.0f;
        AddQuad(vh, rect.x + rect.width * left, rect.y + rect.height * bottom, rect.x + rect.width * right,
                rect.y + rect.height * top, outer.x, outer.y, outer.z, outer.w, m_FillAmount);
        return;
    }

    const glm::vec4 inner = s.innerUV;
    const float ppu = pixelsPerUnit();
    // Borders are in sprite pixels and the rect is in local units, so the division has to come
    // before the fitting.
    const glm::vec4 border = GetAdjustedBorders(s.border / ppu, rect);
    const glm::vec4 insets = padding / ppu;

    // The four points lie on the box's diagonal and carry the cut lines of both axes. A width of
    // 200 with borders of 20 and no padding puts the x cuts at 0, 20, 180 and 200. Cell (i, j)
    // runs from cut i to i + 1 in x and from cut j to j + 1 in y.
    s_SlicedVertices[0] = {insets.x, insets.y};
    s_SlicedVertices[1] = {border.x, border.y};
    s_SlicedVertices[2] = {rect.width - border.z, rect.height - border.w};
    s_SlicedVertices[3] = {rect.width - insets.z, rect.height - insets.w};
    for (glm::vec2& v : s_SlicedVertices) v += glm::vec2(rect.x, rect.y);
    // Texture cuts in the same order as the vertex cuts: outer edges at the ends, border lines
    // between them.
    s_SlicedUVs[0] = {outer.x, outer.y};
    s_SlicedUVs[1] = {inner.x, inner.y};
    s_SlicedUVs[2] = {inner.z, inner.w};
    s_SlicedUVs[3] = {outer.z, outer.w};

    const bool horizontal = m_FillDirection == FillDirection::Right || m_FillDirection == FillDirection::Left;
    const int axis = horizontal ? 0 : 1;
    // The fill is measured between the first and last cut, so the trimmed padding does not count
    // towards it. A total of zero or less keeps a scale of 1 instead of dividing.
    const float start = s_SlicedVertices[0][axis];
    const float total = s_SlicedVertices[3][axis] - start;
    const float scale = total > 0.0f ? 1.0f / total : 1.0f;

    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 3; ++j) {
            if (!m_FillCenter && i == 1 && j == 1) continue;
            const float x0 = s_SlicedVertices[i].x, x1 = s_SlicedVertices[i + 1].x;
            const float y0 = s_SlicedVertices[j].y, y1 = s_SlicedVertices[j + 1].y;
            float cellStart = 0.0f, cellEnd = 0.0f;
            // Turns the cell into a span on the fill axis, counted from the side where the fill
            // starts. With cuts at 0, 20, 180 and 200, Right gives 0 to 0.1, 0.1 to 0.9 and 0.9 to
            // 1; Left mirrors this, so the leftmost column becomes 0.9 to 1.
            switch (m_FillDirection) {
            case FillDirection::Right:
                cellStart = (x0 - start) * scale;
                cellEnd = (x1 - start) * scale;
                break;
            case FillDirection::Left:
                cellStart = 1.0f - (x1 - start) * scale;
                cellEnd = 1.0f - (x0 - start) * scale;
                break;
            case FillDirection::Up:
                cellStart = (y0 - start) * scale;
                cellEnd = (y1 - start) * scale;
                break;
            case FillDirection::Down:
                cellStart = 1.0f - (y1 - start) * scale;
                cellEnd = 1.0f - (y0 - start) * scale;
                break;
            }
            if (cellStart >= m_FillAmount) continue;
            // A cell of no width on the fill axis is drawn whole (a zero
            // border leaves one behind).
            const float span = cellEnd - cellStart;
            // At a fill of 0.5 the middle column, 0.1 to 0.9, gets 0.4 / 0.8 = 0.5. The first
            // column gets 0.5 / 0.1 = 5; AddQuad trims only below 1, so it is drawn whole.
            const float fraction = span > 0.0f ? (m_FillAmount - cellStart) / span : 1.0f;
            AddQuad(vh, x0, y0, x1, y1, s_SlicedUVs[i].x, s_SlicedUVs[j].y, s_SlicedUVs[i + 1].x,
                    s_SlicedUVs[j + 1].y, fraction);
        }
    }
}

void UIImage::AddQuad(engine::VertexHelper& vh, float left, float bottom, float right, float top, float uLeft,
                      float vBottom, float uRight, float vTop, float fraction) const {
    if (m_FillAmount < kMinVisibleFill) return;
    // Position and texture coordinate are cut by the same fraction, so the picture is cropped and
    // not squeezed. The edge away from the fill's start is the one that moves: Right with a quad
    // from 20 to 180 and a fraction of 0.5 ends at 100.
    if (fraction < 1.0f) {
        switch (m_FillDirection) {
        case FillDirection::Right:
            right = left + (right - left) * fraction;
            uRight = uLeft + (uRight - uLeft) * fraction;
            break;
        case FillDirection::Left:
            left = right - (right - left) * fraction;
            uLeft = uRight - (uRight - uLeft) * fraction;
            break;
        case FillDirection::Down:
            bottom = top - (top - bottom) * fraction;
            vBottom = vTop - (vTop - vBottom) * fraction;
            break;
        case FillDirection::Up:
            top = bottom + (top - bottom) * fraction;
            vTop = vBottom + (vTop - vBottom) * fraction;
            break;
        }
    }
    s_Vertices[0] = {left, bottom, 0.0f};
    s_Vertices[1] = {left, top, 0.0f};
    s_Vertices[2] = {right, top, 0.0f};
    s_Vertices[3] = {right, bottom, 0.0f};
    s_UVs[0] = {uLeft, vBottom};
    s_UVs[1] = {uLeft, vTop};
    s_UVs[2] = {uRight, vTop};
    s_UVs[3] = {uRight, vBottom};
    const glm::vec4 c = To8BitColor(color());
    // Read before the vertices are added, because the indices must skip the quads already in the
    // mesh: the second quad has n = 4 and uses 4, 5, 6 and 6, 7, 4.
    const int n = vh.currentVertCount();
    for (int k = 0; k < 4; ++k) vh.AddVert(s_Vertices[static_cast<std::size_t>(k)], c, s_UVs[static_cast<std::size_t>(k)]);
    vh.AddTriangle(n, n + 1, n + 2);
    vh.AddTriangle(n + 2, n + 3, n);
}

bool UIImage::IsRaycastLocationValid(glm::vec2 screenPoint) const {
    const float threshold = alphaHitTestMinimumThreshold_;
    // At the default threshold of 0 every point passes, even over the unfilled part. No alpha can
    // reach a threshold above 1, so that refuses every point.
    if (threshold <= 0.0f) return true;
    if (threshold > 1.0f) return false;
    const engine::Sprite& s = activeSprite();
    if (s.IsEmpty()) return true;

    const engine::RectTransform* rt = rectTransform();
    glm::vec2 local;
    if (!rt || !engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, local)) return false;
    const engine::Rect rect = GetPixelAdjustedRect();
    // Moves the origin from the pivot to the box's lower left corner: with a width of 200 and a
    // pivot of 0.5, -100 to 100 becomes 0 to 200.
    local += glm::vec2(rect.width * rt->pivot().x, rect.height * rt->pivot().y);

    const glm::vec2 spriteSize = SpritePixelSize(s);
    const glm::vec4 adjusted = GetAdjustedBorders(s.border / pixelsPerUnit(), rect);
    const float boxSize[2] = {rect.width, rect.height};
    for (int axis = 0; axis < 2; ++axis)
        local[axis] = MapToSpritePixels(local[axis], boxSize[axis], spriteSize[axis], s.border[axis],
                                        s.border[axis + 2], adjusted[axis], adjusted[axis + 2]);

    // The sprite's place in its texture; a sprite of the art table is its
    // own texture.
    const bool cut = s.rect.width > 0.0f && s.rect.height > 0.0f;
    const engine::SpriteRect texRect = cut ? s.rect : engine::SpriteRect{0.0f, 0.0f, spriteSize.x, spriteSize.y};
    const float texWidth = s.texture && s.texture->width() > 0 ? static_cast<float>(s.texture->width()) : texRect.width;
    const float texHeight =
        s.texture && s.texture->height() > 0 ? static_cast<float>(s.texture->height()) : texRect.height;
    // Clamps the point to the sprite's rect and divides by the texture's size: a sprite filling a
    // 64 pixel texture gives 0.75 for p = 48. Without a known sprite size the share of the box is
    // used.
    auto toUV = [](float p, float rectMin, float rectSize, float texSize, float boxLength) {
        if (rectSize > 0.0f && texSize > 0.0f)
            return (rectMin + rectSize * std::clamp(p / rectSize, 0.0f, 1.0f)) / texSize;
        return boxLength > 0.0f ? std::clamp(p / boxLength, 0.0f, 1.0f) : 0.0f;
    };
    const float u = toUV(local.x, texRect.x, texRect.width, texWidth, rect.width);
    const float v = toUV(local.y, texRect.y, texRect.height, texHeight, rect.height);

    // For a sprite that fills its texture, u = 0.75 at a fill of 0.5 misses with Right, while Left
    // compares 1 - 0.75 = 0.25 and hits.
    switch (m_FillDirection) {
    case FillDirection::Right:
        if (m_FillAmount < u) return false;
        break;
    case FillDirection::Left:
        if (m_FillAmount < 1.0f - u) return false;
        break;
    case FillDirection::Up:
        if (m_FillAmount < v) return false;
        break;
    case FillDirection::Down:
        if (m_FillAmount < 1.0f - v) return false;
        break;
    }

    // Without a texture the bar is drawn plain white: fully opaque.
    if (!s.texture) return true;
    // Run-time textures keep only their image file, no pixels to sample.
    engine::Log::Error(std::string("Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture "
                                   "cannot be read. ") +
                       "Texture '" + s.texture->name + "' is not readable." +
                       " Also make sure to disable sprite packing for this sprite.");
    // The fill test has already passed, so the touch is accepted; the error is logged again for
    // each such touch.
    return true;
}
