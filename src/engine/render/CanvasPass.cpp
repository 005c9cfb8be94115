#include "engine/render/CanvasPass.h"

#include <algorithm>
#include <cmath>

#include <SDL_ttf.h>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/FontCache.h"
#include "engine/render/ShapeBatch.h"
#include "engine/render/SpritePalette.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetric.h"

namespace engine {

namespace {

// Corners closer than this (pixels) to a box's edges count as axis-aligned.
constexpr float kAxisAlignedSlack = 0.01f;

bool AxisAligned(const std::vector<glm::vec2>& c) {
    // Bottom-left, top-left, top-right, bottom-right.
    return std::abs(c[0].x - c[1].x) < kAxisAlignedSlack && std::abs(c[2].x - c[3].x) < kAxisAlignedSlack &&
           std::abs(c[1].y - c[2].y) < kAxisAlignedSlack && std::abs(c[0].y - c[3].y) < kAxisAlignedSlack;
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{0, 0, 0, 0};
    if (!SDL_IntersectRect(&a, &b, &out)) out = SDL_Rect{0, 0, 0, 0};
    return out;
}

// The tint a pressable widget gives the graphic that shows its state: faded
// while it cannot be pressed, darker while held down.
glm::vec4 StateTint(const Graphic& graphic) {
    const Selectable* widget = graphic.gameObject()->GetComponent<Selectable>();
    if (!widget || !widget->enabled() || widget->targetGraphic.get() != &graphic) return glm::vec4(1.0f);
    if (!widget->IsInteractable()) return widget->colors.disabledColor;
    if (widget->isPointerDown() && widget->isPointerInside()) return widget->colors.pressedColor;
    return widget->colors.normalColor;
}

} // namespace

CanvasPass::~CanvasPass() { ReleaseTextures(); }

void CanvasPass::ReleaseTextures() {
    for (auto& [key, entry] : textCache_) SDL_DestroyTexture(entry.texture);
    textCache_.clear();
}

void CanvasPass::CollectCanvases(GameObject* object) {
    if (!object->activeSelf()) return;
    if (Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->enabled()) {
        if ((canvas->isRootCanvas() || canvas->overrideSorting()) &&
            canvas->rootCanvas()->renderMode != RenderMode::WorldSpace)
            canvases_.push_back(canvas);
    }
    for (const auto& child : object->children()) CollectCanvases(child.get());
}

void CanvasPass::Draw(SceneManager& scenes, SDL_Renderer* renderer, int width, int height, ShapeBatch& batch,
                      FontCache* fonts) {
    renderer_ = renderer;
    batch_ = &batch;
    fonts_ = fonts && fonts->available() ? fonts : nullptr;
    width_ = width;
    height_ = height;
    ++frame_;
    current_ = Clip{};
    SDL_RenderSetClipRect(renderer_, nullptr);

    canvases_.clear();
    for (Scene* scene : scenes.LoadedScenes())
        if (scene)
            for (const auto& root : scene->roots()) CollectCanvases(root.get());
    std::stable_sort(canvases_.begin(), canvases_.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    for (Canvas* canvas : canvases_) Walk(canvas->gameObject(), canvas, Clip{});

    batch_->Flush(renderer_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    DropUnusedTexts();
}

CanvasPass::Clip CanvasPass::ClipOf(GameObject* object, const Clip& parent) const {
    const auto* rt = dynamic_cast<const RectTransform*>(object->transform());
    if (!rt) return parent;
    glm::vec2 lo(1e30f);
    glm::vec2 hi(-1e30f);
    for (const glm::vec3& corner : rt->GetWorldCorners()) {
        const glm::vec2 p = ToSurface(corner);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Clip clip;
    clip.active = true;
    const int x0 = static_cast<int>(std::floor(lo.x));
    const int y0 = static_cast<int>(std::floor(lo.y));
    clip.rect = SDL_Rect{x0, y0, std::max(0, static_cast<int>(std::ceil(hi.x)) - x0),
                         std::max(0, static_cast<int>(std::ceil(hi.y)) - y0)};
    if (parent.active) clip.rect = Intersect(clip.rect, parent.rect);
    return clip;
}

void CanvasPass::Walk(GameObject* object, const Canvas* owner, Clip clip) {
    if (!object->activeSelf()) return;
    if (const Canvas* nested = object->GetComponent<Canvas>();
        nested && nested != owner && nested->enabled() && nested->overrideSorting())
        return;  // drawn at its own place in the canvas order

    const Mask* mask = object->GetComponent<Mask>();
    const bool masks = mask && mask->enabled();
    const RectMask2D* rectMask = object->GetComponent<RectMask2D>();
    const bool rectMasks = rectMask && rectMask->enabled();

    for (const auto& component : object->components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || !graphic->enabled()) continue;
        if (masks && !mask->showMaskGraphic) continue;
        const auto* maskable = dynamic_cast<const MaskableGraphic*>(graphic);
        DrawGraphic(*graphic, maskable && maskable->maskable ? clip : Clip{});
    }

    const Clip below = masks || rectMasks ? ClipOf(object, clip) : clip;
    for (const auto& child : object->children()) Walk(child.get(), owner, below);
}

void CanvasPass::UseClip(const Clip& clip) {
    const bool same = clip.active == current_.active &&
                      (!clip.active || SDL_RectEquals(&clip.rect, &current_.rect) == SDL_TRUE);
    if (same) return;
    batch_->Flush(renderer_);
    SDL_RenderSetClipRect(renderer_, clip.active ? &clip.rect : nullptr);
    current_ = clip;
}

void CanvasPass::DrawGraphic(Graphic& graphic, const Clip& clip) {
    if (clip.active && (clip.rect.w <= 0 || clip.rect.h <= 0)) return;
    const float alpha = CanvasGroup::EffectiveAlpha(graphic.gameObject());
    if (alpha <= 0.0f) return;
    UseClip(clip);

    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        DrawText(*text, alpha);
        return;
    }
    const VertexHelper& mesh = graphic.mesh();
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    if (vertices.empty() || indices.empty()) return;
    const glm::mat4 toWorld = graphic.transform()->localToWorldMatrix();
    corners_.clear();
    for (const UIVertex& v : vertices) corners_.push_back(ToSurface(glm::vec3(toWorld * glm::vec4(v.position, 1.0f))));

    const glm::vec4 tint = StateTint(graphic) * glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const bool box = vertices.size() == 4 && indices.size() == 6 && AxisAligned(corners_);
    if (image && box) {
        DrawImage(*image, corners_, vertices[0].color * tint);
        return;
    }
    // An animated picture (a clock, a chest) has no art here: it is drawn
    // as a picture named after its skeleton.
    if (const auto* skeleton = dynamic_cast<const SkeletonGraphic*>(&graphic); skeleton && box) {
        DrawNamedBox(skeleton->skeletonDataName, graphic.canvas(), corners_, vertices[0].color * tint);
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        const int n = static_cast<int>(corners_.size());
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        batch_->AddTriangle(corners_[a], corners_[b], corners_[c], vertices[static_cast<std::size_t>(a)].color * tint);
    }
}

void CanvasPass::DrawImage(const Image& image, const std::vector<glm::vec2>& corners, const glm::vec4& tint) {
    glm::vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    glm::vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    const Sprite& sprite = image.activeSprite();
    if (sprite.IsEmpty() && image.type != Image::Type::Filled) {
        batch_->AddRect(lo, hi, tint);
        return;
    }
    const SpriteLook look = sprite.IsEmpty() ? SpriteLook{} : LookOfSprite(sprite.name);
    const glm::vec4 color = tint * look.color;

    if (image.type == Image::Type::Filled) {
        const float fill = image.fillAmount();
        if (fill <= 0.0f) return;
        switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right))
                lo.x = hi.x - (hi.x - lo.x) * fill;
            else
                hi.x = lo.x + (hi.x - lo.x) * fill;
            break;
        case Image::FillMethod::Vertical:
            // Surface y grows downwards: the bottom edge is hi.y.
            if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top))
                hi.y = lo.y + (hi.y - lo.y) * fill;
            else
                lo.y = hi.y - (hi.y - lo.y) * fill;
            break;
        default:
            batch_->AddPie(lo, hi, fill, image.fillClockwise, color);
            return;
        }
    }
    DrawShape(look.shape, image.canvas(), lo, hi, color);
}

void CanvasPass::DrawNamedBox(const std::string& name, const Canvas* canvas, const std::vector<glm::vec2>& corners,
                              const glm::vec4& tint) {
    const glm::vec2 lo = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
    const glm::vec2 hi = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
    const SpriteLook look = LookOfSprite(name);
    DrawShape(look.shape, canvas, lo, hi, tint * look.color);
}

void CanvasPass::DrawShape(SpriteShape shape, const Canvas* canvas, glm::vec2 lo, glm::vec2 hi,
                           const glm::vec4& color) {
    if (shape == SpriteShape::Disc) {
        batch_->AddEllipse(lo, hi, color);
        return;
    }
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    const float radius = std::min(std::min(hi.x - lo.x, hi.y - lo.y) * kCornerRadiusFraction,
                                  kMaxCornerRadius * pixelsPerUnit);
    batch_->AddRoundedRect(lo, hi, radius, color);
}

void CanvasPass::DrawText(Text& text, float alpha) {
    if (!fonts_) return;
    const RectTransform* rt = text.rectTransform();
    if (!rt) return;
    const std::vector<std::string> lines = text.visibleLines();
    if (lines.empty()) return;

    const glm::mat4 toWorld = rt->localToWorldMatrix();
    const float scaleY = glm::length(glm::vec3(toWorld[1]));
    const int size = text.fontSizeUsedForBestFit();
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scaleY)));
    const TextMetric& metric = CurrentTextMetric();
    const float advance = metric.LineHeight(static_cast<float>(size)) * text.lineSpacing();
    const Rect box = rt->rect();
    const float blockHeight = advance * static_cast<float>(lines.size());
    const float top = box.yMax() - (box.height - blockHeight) * VerticalFractionFromTop(text.alignment);
    const float across = HorizontalFraction(text.alignment);

    // Each visible character's run, so a line's pieces take their run's
    // colour and style. Lines hold the visible characters in order, less the
    // spaces and line breaks dropped at wraps.
    const std::vector<RichTextRun> runs = text.runs();
    std::u32string visible;
    std::vector<int> runOf;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        visible += runs[r].text;
        runOf.insert(runOf.end(), runs[r].text.size(), static_cast<int>(r));
    }
    const int baseStyle = static_cast<int>(text.fontStyle);
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string line = Utf8ToUtf32(lines[i]);
        const float lineWidth = metric.Width(line, static_cast<float>(size));
        const float localX = box.xMin() + (box.width - lineWidth) * across;
        const float localY = top - advance * static_cast<float>(i);
        const glm::vec2 start = ToSurface(glm::vec3(toWorld * glm::vec4(localX, localY, 0.0f, 1.0f)));
        float x = start.x;
        const float lineHeightPixels = advance * scaleY;
        std::size_t pieceStart = 0;
        int pieceRun = -1;
        auto flush = [&](std::size_t end) {
            if (end <= pieceStart || pieceRun < 0) return;
            const RichTextRun& run = runs[static_cast<std::size_t>(pieceRun)];
            int style = baseStyle;
            if (run.bold) style |= TTF_STYLE_BOLD;
            if (run.italic) style |= TTF_STYLE_ITALIC;
            float width = 0.0f;
            DrawTextPiece(Utf32ToUtf8(std::u32string_view(line).substr(pieceStart, end - pieceStart)), pixelSize,
                          style, run.color, alpha, x, start.y + lineHeightPixels * 0.5f, width);
            x += width;
        };
        for (std::size_t k = 0; k < line.size(); ++k) {
            while (cursor < visible.size() && visible[cursor] != line[k]) ++cursor;
            const int run = cursor < visible.size() ? runOf[cursor] : pieceRun;
            if (cursor < visible.size()) ++cursor;
            if (run != pieceRun) {
                flush(k);
                pieceStart = k;
                pieceRun = run;
            }
        }
        flush(line.size());
    }
}

void CanvasPass::DrawTextPiece(const std::string& utf8, int pixelSize, int style, const glm::vec4& color,
                               float alpha, float x, float centerY, float& advance) {
    advance = 0.0f;
    if (utf8.empty()) return;
    const SDL_Color sc = ToSdlColor(color);
    key_ = utf8;
    key_ += '\x1f';
    key_ += std::to_string(pixelSize) + ':' + std::to_string(style) + ':' + std::to_string(sc.r) + ',' +
            std::to_string(sc.g) + ',' + std::to_string(sc.b);
    auto found = textCache_.find(key_);
    if (found == textCache_.end()) {
        TTF_Font* font = fonts_->Get(pixelSize, style);
        if (!font) return;
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{sc.r, sc.g, sc.b, 255});
        if (!glyphs) return;
        CachedText entry;
        entry.texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
        entry.width = glyphs->w;
        entry.height = glyphs->h;
        SDL_FreeSurface(glyphs);
        if (!entry.texture) return;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        found = textCache_.emplace(key_, entry).first;
    }
    CachedText& entry = found->second;
    entry.lastFrame = frame_;
    advance = static_cast<float>(entry.width);
    const float a = std::clamp(color.a * alpha, 0.0f, 1.0f);
    if (a <= 0.0f) return;
    batch_->Flush(renderer_);
    SDL_SetTextureAlphaMod(entry.texture, static_cast<Uint8>(std::lround(a * 255.0f)));
    const SDL_Rect target{static_cast<int>(std::lround(x)),
                          static_cast<int>(std::lround(centerY - static_cast<float>(entry.height) * 0.5f)),
                          entry.width, entry.height};
    SDL_RenderCopy(renderer_, entry.texture, nullptr, &target);
}

void CanvasPass::DropUnusedTexts() {
    for (auto it = textCache_.begin(); it != textCache_.end();) {
        if (it->second.lastFrame != frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = textCache_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
