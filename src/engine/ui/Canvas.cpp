/*
 * Keeps a list of the enabled canvases and fits the screen-space roots among them to the screen.
 * Awake, OnEnable, Update and a new scale factor all lead to RefreshScreenRect, so a changed
 * screen size is picked up on the next update. Sorting order and scale are looked up through the
 * parents at every call, with nothing cached, so reparenting or disabling a canvas takes effect at
 * once.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}
} // namespace

const std::vector<Canvas*>& Canvas::AllEnabled() { return Enabled(); }

int Canvas::sortingOrder() const {
    if (overrideSorting_ || isRootCanvas()) return sortingOrder_;
    Canvas* root = rootCanvas();
    return root ? root->sortingOrder_ : sortingOrder_;
}

float Canvas::scaleFactor() const {
    if (isRootCanvas()) return scaleFactor_;
    Canvas* root = rootCanvas();
    return root ? root->scaleFactor_ : scaleFactor_;
}

void Canvas::set_scaleFactor(float value) {
    // Zero and negative factors are dropped, since RefreshScreenRect divides by the stored one.
    if (value <= 0.0f) return;
    scaleFactor_ = value;
    RefreshScreenRect();
}

bool Canvas::isRootCanvas() const {
    // Only enabled canvases count: under a parent whose canvas is disabled, this one acts as a
    // root.
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Canvas::RefreshScreenRect() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const glm::vec2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    // With a 1600x1200 screen and factor 2 the box is 800x600 units; the scale of 2 brings it back
    // to 1600x1200 pixels, centred on (800, 600).
    rt->SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    rt->set_pivot(glm::vec2(0.5f));
    rt->set_sizeDelta(screen / scaleFactor_);
    rt->set_localScale(glm::vec3(scaleFactor_, scaleFactor_, 1.0f));
    rt->set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    rt->set_position(glm::vec3(screen * 0.5f, 0.0f));
}

void Canvas::ForceUpdateCanvases() {
    // Boxes first, because the layouts are computed inside them.
    for (Canvas* c : Enabled()) c->RefreshScreenRect();
    LayoutRebuilder::RebuildPending();
}

void Canvas::Awake() {
    ui::EnsureFrameHooks();
    RefreshScreenRect();
}

void Canvas::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    RefreshScreenRect();
}

void Canvas::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::Update() { RefreshScreenRect(); }

} // namespace engine
