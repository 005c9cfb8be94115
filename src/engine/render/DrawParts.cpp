/*
 * Finds the components that drawing needs on an object and remembers them under its instance ID.
 * Of is the way in: it runs Find for a new object or when the components version has changed, and
 * otherwise hands back the stored parts. EndFrame advances the frame count that Of stamps on
 * entries, and at intervals erases those long unused.
 */
#include "engine/render/DrawParts.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelOutline.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/rope/RopeActor.h"
#include "engine/rope/RopePathSmoother.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Keeps the first component of type T.
template <typename T>
void Keep(T*& slot, Component* c) {
    // The cast also accepts classes derived from T, and a filled slot skips it.
    if (!slot) slot = dynamic_cast<T*>(c);
}

GraphicKind KindOf(const Graphic* graphic) {
    if (dynamic_cast<const Text*>(graphic)) return GraphicKind::Text;
    if (dynamic_cast<const Image*>(graphic)) return GraphicKind::Image;
    if (dynamic_cast<const SkeletonGraphic*>(graphic)) return GraphicKind::Skeleton;
    return GraphicKind::Plain;
}

} // namespace

void DrawPartsCache::Find(const GameObject& object, DrawParts& parts) {
    // Needed when an entry is filled again: Keep leaves filled slots alone, so old pointers would
    // survive and the lists would grow duplicates.
    parts = DrawParts{};
    parts.rect = dynamic_cast<RectTransform*>(object.transform());
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        if (!c->IsAlive()) continue;
        Keep(parts.camera, c);
        Keep(parts.sortingGroup, c);
        Keep(parts.outline, c);
        Keep(parts.rope, c);
        Keep(parts.ropeSmoother, c);
        Keep(parts.meshRenderer, c);
        Keep(parts.meshFilter, c);
        Keep(parts.sprite, c);
        Keep(parts.spriteMask, c);
        Keep(parts.particles, c);
        Keep(parts.particleRenderer, c);
        Keep(parts.canvas, c);
        Keep(parts.mask, c);
        Keep(parts.rectMask, c);
        Keep(parts.selectable, c);
        if (auto* group = dynamic_cast<CanvasGroup*>(c)) parts.canvasGroups.push_back(group);
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            // The last member is null for a graphic that is not maskable.
            parts.graphics.push_back({graphic, KindOf(graphic), dynamic_cast<const MaskableGraphic*>(graphic)});
        }
    }
}

// The result refers into the cache: a later call for the same object may rewrite it and EndFrame
// may erase it, so ask again each frame.
const DrawParts& DrawPartsCache::Of(const GameObject& object) {
    auto [it, added] = entries_.try_emplace(object.GetInstanceID());
    Entry& entry = it->second;
    // A new entry is always filled, even if its initial version happens to equal the object's.
    if (added || entry.componentsVersion != object.componentsVersion()) {
        Find(object, entry.parts);
        entry.componentsVersion = object.componentsVersion();
    }
    entry.lastFrame = frame_;
    return entry.parts;
}

void DrawPartsCache::EndFrame() {
    if (frame_ % kKeepFrames == 0) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            // With N for kKeepFrames, an entry last used in frame N has age N at the sweep in
            // frame 2N and stays, then goes at 3N. Erase returns the next iterator, as the erased
            // one can no longer be advanced.
            if (frame_ - it->second.lastFrame > kKeepFrames) it = entries_.erase(it);
            else ++it;
        }
    }
    ++frame_;
}

} // namespace engine
