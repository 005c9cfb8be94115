/*
 * Fits nine frame pieces to a face by setting their local positions and scales from its width and
 * height. A piece whose reference is empty is skipped, so a partial frame still lays out.
 */
#include "ads/billboards/AdMyFaceSize.h"

namespace {

void Place(const engine::Ref<engine::GameObject>& piece, glm::vec3 at) {
    if (engine::GameObject* each = piece.get()) each->transform()->set_localPosition(at);
}

void Scale(const engine::Ref<engine::GameObject>& piece, glm::vec3 scale) {
    if (engine::GameObject* each = piece.get()) each->transform()->set_localScale(scale);
}

} // namespace

void AdMyFaceSize::setSize(glm::vec2 size) {
    sizeAd = size;
    const float w = size.x;
    const float h = size.y;
    // Both factors reach zero at a size of 0.5 and turn negative below it; a width of 2 gives 3.
    const float a = (w - 0.5f) * 2.0f;
    const float b = (h - 0.5f) * 2.0f;
    Place(center, {0.0f, 0.0f, 0.0f});
    Scale(center, {a, b, kDepth});
    // Left lies on positive x: with w = 2 this corner's x is 1 - 0.125 = 0.875.
    Place(connerTL, {w / 2.0f - kCorner, h / 2.0f - kCorner, 0.0f});
    Place(connerTR, {kCorner - w / 2.0f, h / 2.0f - kCorner, 0.0f});
    Place(connerBL, {w / 2.0f - kCorner, kCorner - h / 2.0f, 0.0f});
    Place(connerBR, {kCorner - w / 2.0f, kCorner - h / 2.0f, 0.0f});
    Place(top, {0.0f, h / 2.0f - kCorner, 0.0f});
    Scale(top, {a, 1.0f, kDepth});
    Place(buttom, {0.0f, kCorner - h / 2.0f, 0.0f});
    Scale(buttom, {a, 1.0f, kDepth});
    Place(left, {w / 2.0f - kCorner, 0.0f, 0.0f});
    // The side pieces take the height factor on their own x, not on y.
    Scale(left, {b, 1.0f, kDepth});
    Place(right, {kCorner - w / 2.0f, 0.0f, 0.0f});
    Scale(right, {b, 1.0f, kDepth});
}
