/*
 * Turns the active canvases of the loaded scenes into a flat, ordered list of rectangles,
 * pictures, triangles, texts and particles. Collect finds the canvases, sorts them, and walks each
 * one's objects depth first, handing clip and group state down by value; a canvas's particle
 * effects wait in effects_ until its graphics are in the list. The parts cache and the output list
 * are borrowed through members that hold only while Collect runs, so the drawing helpers work only
 * inside it. DrawGraphic leaves the current mesh's surface points in corners_, which the
 * box-drawing helpers read. Text layouts outlive a collection and are rebuilt only when one of
 * their inputs changes.
 */
#include "engine/render/CanvasPass.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/ParticleDraw.h"
#include "engine/render/SpriteDrawings.h"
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

// Needs four corners in mesh order. A quad turned by 90 degrees fails, because its left edge then
// lies flat, and is drawn as triangles.
bool AxisAligned(const std::vector<glm::vec2>& c) {
    // Bottom-left, top-left, top-right, bottom-right.
    return std::abs(c[0].x - c[1].x) < kAxisAlignedSlack && std::abs(c[2].x - c[3].x) < kAxisAlignedSlack &&
           std::abs(c[1].y - c[2].y) < kAxisAlignedSlack && std::abs(c[0].y - c[3].y) < kAxisAlignedSlack;
}

void BoxOf(const std::vector<glm::vec2>& c, glm::vec2& lo, glm::vec2& hi) {
    // Taking the extremes of all four corners gives lo <= hi even for a mirrored quad, and
    // although the mesh's bottom corners have the larger y on the surface.
    lo = glm::min(glm::min(c[0], c[1]), glm::min(c[2], c[3]));
    hi = glm::max(glm::max(c[0], c[1]), glm::max(c[2], c[3]));
}

// The tint a pressable widget gives the graphic that shows its state: faded
// while it cannot be pressed, darker while held down.
glm::vec4 StateTint(const DrawParts& parts, const Graphic& graphic, bool groupsAllowInteraction) {
    const Selectable* widget = parts.selectable;
    if (!widget || !widget->enabled() || widget->targetGraphic.get() != &graphic) return glm::vec4(1.0f);
    // Tested before the pressed state, so a widget that is switched off while held down looks
    // disabled.
    if (!widget->interactable() || !groupsAllowInteraction) return widget->colors.disabledColor;
    // Both are needed: a finger that slides off a held widget brings back the normal colour.
    if (widget->isPointerDown() && widget->isPointerInside()) return widget->colors.pressedColor;
    return widget->colors.normalColor;
}

} // namespace

// Merges the enabled groups of one object and sets the result over what its ancestors gave. With
// an outer alpha of 0.5 and an own alpha of 0.5 the result is 0.25; if one of the object's groups
// ignores its parents it is 0.5, and the outer interactable flag is dropped as well.
CanvasPass::Groups CanvasPass::Apply(const DrawParts& parts, Groups outer) {
    if (parts.canvasGroups.empty()) return outer;
    Groups level;
    bool ignoresParents = false;
    for (const CanvasGroup* group : parts.canvasGroups) {
        if (!group->enabled()) continue;
        level.alpha *= group->alpha;
        level.interactable = level.interactable && group->interactable;
        ignoresParents = ignoresParents || group->ignoreParentGroups;
    }
    if (ignoresParents) return level;
    return Groups{outer.alpha * level.alpha, outer.interactable && level.interactable};
}

CanvasPass::Groups CanvasPass::GroupsAbove(const GameObject* object) {
    // Outermost first, so each level applies over the ones above it.
    chain_.clear();
    // Starts at the parent, since Walk applies the object's own groups; beginning with the object
    // would fade it twice.
    for (const GameObject* o = object->parent(); o; o = o->parent()) chain_.push_back(o);
    Groups groups;
    for (auto it = chain_.rbegin(); it != chain_.rend(); ++it) groups = Apply(parts_->Of(**it), groups);
    return groups;
}

// Adds a root for each canvas that has its own place in the drawing order. The topmost canvas is
// the outermost enabled one on the path down; canvases nested in it take their render mode, their
// side of the world and their scale from it, not from their own fields. An inactive object hides
// its whole subtree.
void CanvasPass::FindCanvases(GameObject* object, const Canvas* topmost, bool behindWorld) {
    if (!object->activeSelf()) return;
    const DrawParts& parts = parts_->Of(*object);
    if (const Canvas* canvas = parts.canvas; canvas && canvas->enabled()) {
        const Canvas* top = topmost ? topmost : canvas;
        // A nested canvas without its own sorting gets no root; it is drawn as ordinary content
        // when Walk passes through its parent canvas.
        if ((!topmost || canvas->overrideSorting()) && top->renderMode != RenderMode::WorldSpace &&
            top->DrawsBehindWorld() == behindWorld) {
            Root root;
            root.canvas = canvas;
            root.order = canvas->sortingOrder();
            root.scale = top->scaleFactor();
            // The position of discovery, which breaks ties: std::sort may swap equal elements, and
            // two canvases of the same order could then trade places between frames.
            root.sequence = roots_.size();
            roots_.push_back(root);
        }
        topmost = top;
    }
    for (const auto& child : object->children()) FindCanvases(child.get(), topmost, behindWorld);
}

// One call gathers either the canvases behind the world or the others. With texts false, labels
// are left out and everything else is still collected.
void CanvasPass::Collect(SceneManager& scenes, int width, int height, bool texts, DrawPartsCache& parts,
                         DrawList& out, bool behindWorld) {
    parts_ = &parts;
    out_ = &out;
    texts_ = texts;
    width_ = width;
    height_ = height;
    out_->SetClip(nullptr);
    // Layouts of labels no collection showed since the one before last go.
    ++collects_;
    // A layout last used in collection 5 is still kept in collection 7 and goes in collection 8.
    // The slack matters when calls alternate behindWorld, as a label is then shown only in every
    // other collection.
    for (auto it = textLayouts_.begin(); it != textLayouts_.end();)
        it = it->second.lastCollect + 2 < collects_ ? textLayouts_.erase(it) : std::next(it);

    roots_.clear();
    scenes.LoadedScenes(scenes_);
    for (Scene* scene : scenes_)
        if (scene)
            for (const auto& root : scene->roots()) FindCanvases(root.get(), nullptr, behindWorld);
    // In order, ties in the scenes' order (a plain sort needs no buffer).
    std::sort(roots_.begin(), roots_.end(), [](const Root& a, const Root& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    for (Root& root : roots_) {
        GameObject* object = root.canvas->gameObject();
        root.above = GroupsAbove(object);
        // Emptied for each canvas and drawn right after its walk, so effects lie over all of their
        // own canvas's graphics but under the next canvas.
        effects_.clear();
        // The walk starts without a clip even for a nested canvas inside a mask, so a canvas with
        // its own sorting is not cut by the masks above it. The groups above it still count.
        Walk(object, root, Clip{}, root.above);
        DrawEffects();
    }
    out_->SetClip(nullptr);
    parts_ = nullptr;
    out_ = nullptr;
}

// The clip is the upright box around the object's corners on the surface, so a rotated mask cuts
// to its bounding box and not to its outline. An object without a RectTransform adds nothing and
// passes the parent's clip on.
CanvasPass::Clip CanvasPass::ClipOf(const DrawParts& parts, const Clip& parent) const {
    const RectTransform* rt = parts.rect;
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
    // Rounds outwards so that partly covered pixels stay visible: edges at 10.3 and 20.2 give x0 =
    // 10 and a width of 21 - 10 = 11.
    const int x0 = static_cast<int>(std::floor(lo.x));
    const int y0 = static_cast<int>(std::floor(lo.y));
    clip.rect = PixelRect{x0, y0, std::max(0, static_cast<int>(std::ceil(hi.x)) - x0),
                          std::max(0, static_cast<int>(std::ceil(hi.y)) - y0)};
    // Nested masks can only narrow the clip. An empty result stays active, because an inactive
    // clip means no limit at all.
    if (parent.active) clip.rect = Intersect(clip.rect, parent.rect);
    return clip;
}

void CanvasPass::Walk(GameObject* object, const Root& root, Clip clip, Groups groups) {
    if (!object->activeSelf()) return;
    const DrawParts& parts = parts_->Of(*object);
    // Must match the test by which FindCanvases makes a nested canvas a root; if the two differ,
    // the subtree is drawn twice or not at all.
    if (const Canvas* nested = parts.canvas;
        nested && nested != root.canvas && nested->enabled() && nested->overrideSorting())
        return;  // drawn at its own place in the canvas order

    // Done before anything is drawn, so an object's own groups affect its own graphics as well as
    // its children.
    groups = Apply(parts, groups);
    const Mask* mask = parts.mask;
    const bool masks = mask && mask->enabled();
    const bool rectMasks = parts.rectMask && parts.rectMask->enabled();

    for (const DrawParts::GraphicPart& part : parts.graphics) {
        if (!part.graphic->enabled()) continue;
        // Hides only the graphics on the mask's own object; the children are still walked and
        // clipped.
        if (masks && !mask->showMaskGraphic) continue;
        // The object's own graphics get the clip from above, not the one its own mask makes. A
        // graphic that is not maskable drops even that and is drawn unclipped.
        DrawGraphic(parts, part, part.maskable && part.maskable->maskable ? clip : Clip{}, groups, root);
    }

    // Effects keep the clip and alpha of their place in the tree, because both have moved on by
    // the time DrawEffects runs.
    if (const ParticleSystem* effect = parts.particles; effect && effect->enabled() && effect->particleCount() > 0)
        effects_.push_back(Effect{effect, clip, groups.alpha});

    // Only the children see the narrowed clip. Each call works on its own copy, so siblings of a
    // mask are not affected.
    const Clip below = masks || rectMasks ? ClipOf(parts, clip) : clip;
    for (const auto& child : object->children()) Walk(child.get(), root, below, groups);
}

void CanvasPass::DrawEffects() {
    for (const Effect& effect : effects_) {
        if (effect.clip.active && effect.clip.rect.empty()) continue;
        UseClip(effect.clip);
        const glm::mat4 toWorld = effect.system->transform()->localToWorldMatrix();
        // The length of the transformed x axis, which is the object's world scale. It sizes the
        // particles in both simulation spaces, while only local positions go through the matrix.
        const float pixelsPerUnit = glm::length(glm::vec3(toWorld[0]));
        const bool local = effect.system->simulationSpace == ParticleSpace::Local;
        AddParticles(
            *effect.system, effect.alpha,
            [&](const glm::vec3& position, glm::vec2& centre, float& pixels) {
                centre = ToSurface(local ? glm::vec3(toWorld * glm::vec4(position, 1.0f)) : position);
                pixels = pixelsPerUnit;
                return true;
            },
            *out_);
    }
    effects_.clear();
}

void CanvasPass::UseClip(const Clip& clip) { out_->SetClip(clip.active ? &clip.rect : nullptr); }

void CanvasPass::DrawGraphic(const DrawParts& parts, const DrawParts::GraphicPart& part, const Clip& clip,
                             const Groups& groups, const Root& root) {
    // Fully clipped or fully faded graphics leave here, before their mesh is asked for.
    if (clip.active && clip.rect.empty()) return;
    const float alpha = groups.alpha;
    if (alpha <= 0.0f) return;
    UseClip(clip);

    Graphic& graphic = *part.graphic;
    // Text takes its own path before the mesh and the state tint, so of the group state only the
    // alpha reaches it.
    if (part.kind == GraphicKind::Text) {
        DrawText(static_cast<Text&>(graphic), alpha);
        return;
    }
    const VertexHelper& mesh = graphic.mesh();
    const auto& vertices = mesh.vertices();
    const auto& indices = mesh.indices();
    if (vertices.empty() || indices.empty()) return;
    const glm::mat4 toWorld = graphic.transform()->localToWorldMatrix();
    // Runs parallel to the vertices: corners_[i] is vertices[i] on the surface. DrawImage and
    // DrawNamedBox rely on it holding the four corners of the current quad.
    corners_.clear();
    for (const UIVertex& v : vertices) corners_.push_back(ToSurface(glm::vec3(toWorld * glm::vec4(v.position, 1.0f))));

    const glm::vec4 tint = StateTint(parts, graphic, groups.interactable) * glm::vec4(1.0f, 1.0f, 1.0f, alpha);
    // The size tests must come first, as AxisAligned reads four corners unchecked. Whatever is not
    // such a box, a rotated image for example, falls through to the triangles below.
    const bool box = vertices.size() == 4 && indices.size() == 6 && AxisAligned(corners_);
    if (part.kind == GraphicKind::Image && box) {
        DrawImage(static_cast<const Image&>(graphic), vertices[0].color * tint, root);
        return;
    }
    // An animated picture (a clock, a chest) has no art here: it is drawn
    // as a picture named after its skeleton.
    if (part.kind == GraphicKind::Skeleton && box) {
        DrawNamedBox(PictureOfSkeleton(static_cast<const SkeletonGraphic&>(graphic)), vertices[0].color * tint, root);
        return;
    }
    const std::size_t n = corners_.size();
    // Leftover indices that make no whole triangle are ignored, and a triangle with an index
    // outside the vertices is skipped. Each triangle takes the colour of its first vertex, so a
    // gradient across a mesh comes out in flat steps.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const int a = indices[i];
        const int b = indices[i + 1];
        const int c = indices[i + 2];
        if (a < 0 || b < 0 || c < 0) continue;
        const auto ua = static_cast<std::size_t>(a);
        const auto ub = static_cast<std::size_t>(b);
        const auto uc = static_cast<std::size_t>(c);
        if (ua >= n || ub >= n || uc >= n) continue;
        out_->AddTriangle(corners_[ua], corners_[ub], corners_[uc], vertices[ua].color * tint);
    }
}

void CanvasPass::DrawImage(const Image& image, const glm::vec4& tint, const Root& root) {
    glm::vec2 lo;
    glm::vec2 hi;
    BoxOf(corners_, lo, hi);
    const Sprite& sprite = image.activeSprite();
    // An empty filled image goes on, since its fill still has to cut the box.
    if (sprite.IsEmpty() && image.type != Image::Type::Filled) {
        out_->AddRect(lo, hi, tint);
        return;
    }
    const SpriteLook look = sprite.IsEmpty() ? SpriteLook{} : LookOfSprite(sprite.name);
    // The look's colour is for the plain shapes below; a drawing is tinted with the image's tint
    // alone.
    const glm::vec4 color = tint * look.color;
    const SpriteDrawing* drawing = sprite.IsEmpty() ? nullptr : FindSpriteDrawing(sprite.name);
    const bool radial = image.type == Image::Type::Filled && image.fillMethod != Image::FillMethod::Horizontal &&
                        image.fillMethod != Image::FillMethod::Vertical;
    if (drawing && !radial && image.type != Image::Type::Tiled) {
        // The drawing over its box (a whole picture kept in its proportions),
        // a filled image showing the part of it its fill covers.
        if (!drawing->sliced()) FitInside(drawing->size, lo, hi);
        // The picture keeps its full box and only the shown part shrinks, so a bar is cut and not
        // squeezed: a box from 0 to 100, filled to 0.25 from the left, passes 0..100 as the box
        // and 0..25 as the part. The cut is made after FitInside, so it measures the fitted
        // picture and not the empty margin.
        glm::vec2 shownLo = lo;
        glm::vec2 shownHi = hi;
        if (image.type == Image::Type::Filled && !FillPart(image, shownLo, shownHi)) return;
        const bool cropped = image.type == Image::Type::Filled;
        out_->AddPicture(sprite.name, root.scale, lo, hi, tint, cropped ? &shownLo : nullptr,
                         cropped ? &shownHi : nullptr);
        return;
    }

    if (image.type == Image::Type::Filled) {
        if (radial) {
            const float fill = image.fillAmount();
            if (fill > 0.0f) out_->AddPie(lo, hi, fill, image.fillClockwise, color);
            return;
        }
        // Without a drawing the box itself is cut, and the shape is then drawn whole inside the
        // smaller box.
        if (!FillPart(image, lo, hi)) return;
    }
    if (image.type == Image::Type::Tiled) {
        DrawTiles(image, lo, hi, color, root);
        return;
    }
    DrawShape(look.shape, root.scale, lo, hi, color);
}

// Cuts the box to the filled part, measured from the origin edge; false means there is nothing to
// draw. Filled to 0.25 from the right, a box from x 100 to 300 becomes 250 to 300. Other fill
// methods leave the box whole. The amount is expected within 0..1, as it is not limited here.
bool CanvasPass::FillPart(const Image& image, glm::vec2& lo, glm::vec2& hi) {
    const float fill = image.fillAmount();
    if (fill <= 0.0f) return false;
    if (image.fillMethod == Image::FillMethod::Horizontal) {
        if (image.fillOrigin == static_cast<int>(Image::OriginHorizontal::Right))
            lo.x = hi.x - (hi.x - lo.x) * fill;
        else
            hi.x = lo.x + (hi.x - lo.x) * fill;
    } else if (image.fillMethod == Image::FillMethod::Vertical) {
        // Surface y grows downwards: the bottom edge is hi.y.
        if (image.fillOrigin == static_cast<int>(Image::OriginVertical::Top))
            hi.y = lo.y + (hi.y - lo.y) * fill;
        else
            lo.y = hi.y - (hi.y - lo.y) * fill;
    }
    return true;
}

// Shrinks the box to the largest centred one with the proportions of size. A size of 100 x 50 in a
// 200 x 200 box gets scale 2 and shows 200 x 100, with 50 free above and below. A zero or negative
// side leaves the box as it is, which also avoids dividing by zero.
void CanvasPass::FitInside(glm::vec2 size, glm::vec2& lo, glm::vec2& hi) {
    const glm::vec2 box = hi - lo;
    if (size.x <= 0.0f || size.y <= 0.0f || box.x <= 0.0f || box.y <= 0.0f) return;
    const float scale = std::min(box.x / size.x, box.y / size.y);
    const glm::vec2 shown = size * scale;
    lo += (box - shown) * 0.5f;
    hi = lo + shown;
}

void CanvasPass::DrawTiles(const Image& image, glm::vec2 lo, glm::vec2 hi, const glm::vec4& color, const Root& root) {
    const SpriteSize size = image.activeSprite().size.value_or(SpriteSize{});
    // Sprite sizes are in canvas units, and the scale makes them pixels. The fallback for a
    // missing or zero size also keeps the loops moving: a step of zero would never reach the far
    // edge.
    const float tileWidth = (size.width > 0.0f ? size.width : kDefaultTileSize) * root.scale;
    const float tileHeight = (size.height > 0.0f ? size.height : kDefaultTileSize) * root.scale;
    const glm::vec4 shaded(glm::vec3(color) * kTileShade, color.a);
    int row = 0;
    for (float y = lo.y; y < hi.y; y += tileHeight, ++row) {
        int column = 0;
        for (float x = lo.x; x < hi.x; x += tileWidth, ++column) {
            // The last tile of a row or column is cut at the box: 100 pixel tiles across 250
            // pixels end with one of 50.
            const glm::vec2 tileHi(std::min(x + tileWidth, hi.x), std::min(y + tileHeight, hi.y));
            // Neighbours differ in row + column by one, which gives a chequered pattern that keeps
            // single tiles visible.
            out_->AddRect(glm::vec2(x, y), tileHi, (row + column) % 2 == 0 ? color : shaded);
        }
    }
}

// Tries the picture "<skeleton>_<animation>", then its numbered frames, then falls back to the
// skeleton's own name. The result may refer to framePicture_, which the next call overwrites, so
// it has to be used before then.
const std::string& CanvasPass::PictureOfSkeleton(const SkeletonGraphic& skeleton) {
    const AnimationState* state = skeleton.CurrentState();
    const AnimationState::EntryPtr entry = state ? state->GetCurrent(0) : nullptr;
    if (!entry || entry->IsEmptyAnimation()) return skeleton.skeletonDataName;
    framePicture_.assign(skeleton.skeletonDataName).append("_").append(entry->AnimationName());
    if (FindSpriteDrawing(framePicture_)) return framePicture_;
    // Frames "<picture>_0", "<picture>_1", ... share each pass evenly.
    const std::size_t stem = framePicture_.size();
    int frames = 0;
    // Counts upwards and stops at the first name without a drawing: with "_0", "_1" and "_3" there
    // are two frames.
    while (frames < kMaxSkeletonFrames) {
        framePicture_.resize(stem);
        framePicture_.append("_").append(std::to_string(frames));
        if (!FindSpriteDrawing(framePicture_)) break;
        ++frames;
    }
    if (frames == 0) return skeleton.skeletonDataName;
    const float duration = entry->animation().duration;
    const float pass = duration > 0.0f ? (entry->AnimationTime() - entry->animationStart) / duration : 0.0f;
    // With 4 frames and a duration of 2, a time of 1.1 past the start gives pass 0.55 and frame 2.
    // At the very end pass is 1 and would give frame 4, so the clamp holds it at 3.
    const int frame = std::clamp(static_cast<int>(pass * static_cast<float>(frames)), 0, frames - 1);
    framePicture_.resize(stem);
    framePicture_.append("_").append(std::to_string(frame));
    return framePicture_;
}

void CanvasPass::DrawNamedBox(const std::string& name, const glm::vec4& tint, const Root& root) {
    glm::vec2 lo;
    glm::vec2 hi;
    BoxOf(corners_, lo, hi);
    // Follows the same rule as DrawImage: a known drawing gets the tint alone, a plain shape also
    // the colour of its look.
    if (const SpriteDrawing* drawing = FindSpriteDrawing(name)) {
        if (!drawing->sliced()) FitInside(drawing->size, lo, hi);
        out_->AddPicture(name, root.scale, lo, hi, tint);
        return;
    }
    const SpriteLook look = LookOfSprite(name);
    DrawShape(look.shape, root.scale, lo, hi, tint * look.color);
}

void CanvasPass::DrawShape(SpriteShape shape, float scale, glm::vec2 lo, glm::vec2 hi, const glm::vec4& color) {
    if (shape == SpriteShape::Disc) {
        out_->AddEllipse(lo, hi, color);
        return;
    }
    // The radius follows the shorter side, so small boxes keep their form, up to a limit that
    // grows with the canvas scale and so looks the same at each resolution.
    const float radius = std::min(std::min(hi.x - lo.x, hi.y - lo.y) * kCornerRadiusFraction, kMaxCornerRadius * scale);
    out_->AddRoundedRect(lo, hi, radius, color);
}

// Returns the label's lines, cut into pieces of one style each, from the cache when nothing they
// depend on has changed. The layout is in the label's own units, so moving, scaling or fading the
// label reuses it.
const CanvasPass::TextLayout& CanvasPass::LayoutOf(const Text& text, float boxWidth, float boxHeight) {
    // Keyed by address. Should a new label take the address of a destroyed one, the comparison
    // below still decides whether the entry fits.
    TextLayout& layout = textLayouts_[&text];
    layout.lastCollect = collects_;
    const TextMetric& metric = CurrentTextMetric();
    // Each input of the layout needs a term here and an assignment below; one that is left out
    // would leave stale lines on screen. Colour belongs to them because the runs carry it, while
    // alignment and font style are applied by DrawText at each draw.
    const bool same = layout.metric == &metric && layout.text == text.text() && layout.fontSize == text.fontSize() &&
                      layout.lineSpacing == text.lineSpacing() && layout.richText == text.supportRichText() &&
                      layout.bestFit == text.resizeTextForBestFit() && layout.minSize == text.resizeTextMinSize &&
                      layout.maxSize == text.resizeTextMaxSize &&
                      layout.horizontalOverflow == static_cast<int>(text.horizontalOverflow()) &&
                      layout.verticalOverflow == static_cast<int>(text.verticalOverflow) &&
                      layout.color == text.color() && layout.boxWidth == boxWidth && layout.boxHeight == boxHeight;
    if (same) return layout;
    layout.metric = &metric;
    layout.text = text.text();
    layout.fontSize = text.fontSize();
    layout.lineSpacing = text.lineSpacing();
    layout.richText = text.supportRichText();
    layout.bestFit = text.resizeTextForBestFit();
    layout.minSize = text.resizeTextMinSize;
    layout.maxSize = text.resizeTextMaxSize;
    layout.horizontalOverflow = static_cast<int>(text.horizontalOverflow());
    layout.verticalOverflow = static_cast<int>(text.verticalOverflow);
    layout.color = text.color();
    layout.boxWidth = boxWidth;
    layout.boxHeight = boxHeight;
    layout.lines.clear();
    layout.pieces.clear();

    const std::vector<std::string> lines = text.visibleLines();
    layout.size = text.fontSizeUsedForBestFit();
    layout.runs = text.runs();
    if (lines.empty()) return layout;
    const int size = layout.size;
    // Each visible character's run, so a line's pieces take their run's
    // colour and style. Lines hold the visible characters in order, less the
    // spaces and line breaks dropped at wraps.
    const std::vector<RichTextRun>& runs = layout.runs;
    // Two parallel lists: runOf_[i] is the index of the run that visible_[i] came from.
    visible_.clear();
    runOf_.clear();
    for (std::size_t r = 0; r < runs.size(); ++r) {
        visible_ += runs[r].text;
        runOf_.insert(runOf_.end(), runs[r].text.size(), static_cast<int>(r));
    }
    std::size_t cursor = 0;
    for (const std::string& utf8 : lines) {
        // Decoded so that one element is one character, as in the runs; stepping through UTF-8
        // bytes would lose the match with visible_.
        const std::u32string line = Utf8ToUtf32(utf8);
        TextLayout::Line laid;
        laid.width = metric.Width(line, static_cast<float>(size));
        laid.firstPiece = layout.pieces.size();
        std::size_t pieceStart = 0;
        int pieceRun = -1;
        // Stores the characters from pieceStart up to end as one piece. An empty span, or one
        // before a run is known, stores nothing, which covers the first character of each line.
        auto flush = [&](std::size_t end) {
            if (end <= pieceStart || pieceRun < 0) return;
            layout.pieces.push_back(
                {Utf32ToUtf8(std::u32string_view(line).substr(pieceStart, end - pieceStart)), pieceRun});
        };
        // The cursor only moves forward, across all lines. For "ab cd" wrapped into "ab" and "cd",
        // it stands on the space when "c" comes, and skips it. For "Hi you" with "you" in bold,
        // the run changes at k = 3, which stores "Hi " and leaves "you" to the flush after the
        // loop.
        for (std::size_t k = 0; k < line.size(); ++k) {
            while (cursor < visible_.size() && visible_[cursor] != line[k]) ++cursor;
            // Once the visible characters are used up, the rest of the line stays in the run it
            // was in.
            const int run = cursor < visible_.size() ? runOf_[cursor] : pieceRun;
            if (cursor < visible_.size()) ++cursor;
            if (run != pieceRun) {
                flush(k);
                pieceStart = k;
                pieceRun = run;
            }
        }
        flush(line.size());
        laid.pieces = layout.pieces.size() - laid.firstPiece;
        layout.lines.push_back(laid);
    }
    return layout;
}

void CanvasPass::DrawText(Text& text, float alpha) {
    if (!texts_) return;
    const RectTransform* rt = text.rectTransform();
    if (!rt) return;
    const Rect box = rt->rect();
    const TextLayout& layout = LayoutOf(text, box.width, box.height);
    if (layout.lines.empty()) return;

    const glm::mat4 toWorld = rt->localToWorldMatrix();
    const float scaleY = glm::length(glm::vec3(toWorld[1]));
    const int size = layout.size;
    // The layout's font size becomes pixels here, at least 1 however far the label is scaled down.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scaleY)));
    const TextMetric& metric = CurrentTextMetric();
    const float advance = metric.LineHeight(static_cast<float>(size)) * text.lineSpacing();
    const float blockHeight = advance * static_cast<float>(layout.lines.size());
    // Local y grows upwards, so the block hangs from top. A box 100 high with a block of 40 and a
    // fraction of 0.5 starts 30 below the box's upper edge; a block taller than the box sticks out
    // by the same share.
    const float top = box.yMax() - (box.height - blockHeight) * VerticalFractionFromTop(text.alignment);
    const float across = HorizontalFraction(text.alignment);
    const int baseStyle = static_cast<int>(text.fontStyle);
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLayout::Line& line = layout.lines[i];
        const float localX = box.xMin() + (box.width - line.width) * across;
        const float localY = top - advance * static_cast<float>(i);
        const glm::vec2 start = ToSurface(glm::vec3(toWorld * glm::vec4(localX, localY, 0.0f, 1.0f)));
        // The start point is the line's upper left corner; surface y grows downwards, so half a
        // line is added to reach its middle.
        const float centerY = start.y + advance * scaleY * 0.5f;
        // All pieces of a line pass the same start.x; the flag marks those after the first as a
        // continuation of the line.
        bool continues = false;
        for (std::size_t p = line.firstPiece; p < line.firstPiece + line.pieces; ++p) {
            const TextLayout::Piece& piece = layout.pieces[p];
            const RichTextRun& run = layout.runs[static_cast<std::size_t>(piece.run)];
            // A run can add bold or italic to the label's style but not take them away.
            int style = baseStyle;
            if (run.bold) style |= kTextBold;
            if (run.italic) style |= kTextItalic;
            const glm::vec4 color(glm::vec3(run.color), std::clamp(run.color.a * alpha, 0.0f, 1.0f));
            out_->AddText(piece.utf8, pixelSize, style, color, start.x, centerY, continues);
            continues = true;
        }
    }
}

} // namespace engine
