/*
 * Decides whether a screen point hits a graphic and keeps the triangles it is drawn with. The hit
 * test checks the graphic's own box, then asks the filters from its object upwards, and the first
 * refusal ends it. The triangles are cached: setters only mark them dirty, and mesh() remakes them
 * when next asked.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gives nullptr when the object's transform is not a RectTransform, so callers here check the
// result.
RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Canvas* Graphic::canvas() const {
    // A disabled canvas is passed over and the search goes on with the parents.
    for (GameObject* o = gameObject(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return c;
    return nullptr;
}

// raycastTarget_ is not read here, so a caller that cares about it has to test it too.
bool Graphic::Raycast(glm::vec2 screenPoint) const {
    if (!isActiveAndEnabled()) return false;
    const RectTransform* rt = rectTransform();
    if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(rt, screenPoint)) return false;
    // Walk up the filters. Below a group that ignores its parents, the
    // parents' groups no longer count; a canvas with its own sorting ends the
    // walk, as it is drawn apart from what is above it.
    bool ignoreParentGroups = false;
    for (const GameObject* o = gameObject(); o; o = o->parent()) {
        // Only noted here: the walk ends after the object's other components are asked, so their
        // order does not matter.
        bool stop = false;
        for (const auto& c : o->components()) {
            if (!c->IsAlive() || !c->enabled()) continue;
            if (const auto* canvas = dynamic_cast<const Canvas*>(c.get()); canvas && canvas->overrideSorting())
                stop = true;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(c.get());
            if (!filter) continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                if (ignoreParentGroups) continue;
                // Set before the group is asked, so the group itself still has its say; masks and
                // other filters further up count as before.
                if (group->ignoreParentGroups) ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint)) return false;
        }
        if (stop) break;
    }
    return true;
}

const VertexHelper& Graphic::mesh() {
    const RectTransform* rt = rectTransform();
    const Rect box = rt ? rt->rect() : Rect();
    // The flag starts true, so the first call builds. The box is compared as well, because a
    // layout can resize it without marking the graphic dirty.
    if (verticesDirty_ || box != meshRect_) {
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        verticesDirty_ = false;
        meshRect_ = box;
    }
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // The corners run round the box from (xMin, yMin), with texture coordinates from (0, 0) there
    // to (1, 1) at the opposite corner.
    const UIVertex quad[4] = {
        {{r.xMin(), r.yMin(), 0.0f}, color_, {0.0f, 0.0f}},
        {{r.xMin(), r.yMax(), 0.0f}, color_, {0.0f, 1.0f}},
        {{r.xMax(), r.yMax(), 0.0f}, color_, {1.0f, 1.0f}},
        {{r.xMax(), r.yMin(), 0.0f}, color_, {1.0f, 0.0f}},
    };
    vh.AddUIVertexQuad(quad);
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

} // namespace engine
