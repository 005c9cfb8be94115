/*
 * Queues layouts as outermost roots, either on an explicit mark or because a registered
 * controller's stored hash no longer matches its box and children. RebuildPending drops dead
 * controllers, compares hashes, lays out each queued root that still exists and then stores fresh
 * hashes. A layout run walks the subtree twice per axis, first to collect sizes and then to apply
 * them. The controller list and the queue are shared state with no locking, so calls have to stay
 * on one thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace engine::LayoutRebuilder {

namespace {

struct Registered {
    Component* controller;
    // Tested before a rebuild uses the raw pointer, which says nothing about whether its component
    // still exists.
    Ref<Component> alive;
    // Hash stored at the end of the last rebuild; 0 until there has been one.
    std::uint64_t signature = 0;
};

struct State {
    std::vector<Registered> controllers;
    // Held as Refs because a root may be destroyed between its mark and the rebuild.
    std::vector<Ref<RectTransform>> pending;
};

// Built on first use, so registration does not depend on the order in which static objects are
// initialised.
State& S() {
    static State s;
    return s;
}

template <typename T, typename F>
void ForEachEnabled(const GameObject* go, F&& f) {
    for (const auto& c : go->components()) {
        if (!c->IsAlive() || !c->enabled()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) f(*t);
    }
}

// Children go first, so a group that sums up its children finds their inputs already computed. An
// inactive object ends the descent, and so does a child on a plain transform, whose cast gives
// null.
void Calculate(RectTransform* rect, int axis) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    for (int i = 0; i < rect->childCount(); ++i) Calculate(dynamic_cast<RectTransform*>(rect->GetChild(i)), axis);
    ForEachEnabled<ILayoutElement>(rect->gameObject(), [axis](ILayoutElement& e) {
        if (axis == 0)
            e.CalculateLayoutInputHorizontal();
        else
            e.CalculateLayoutInputVertical();
    });
}

// The reverse order of Calculate: an object's controllers run before its children's, which then
// work inside the box they were just given.
void Control(RectTransform* rect, int axis) {
    if (!rect || !rect->gameObject()->activeInHierarchy()) return;
    auto apply = [axis](ILayoutController& c) {
        if (axis == 0)
            c.SetLayoutHorizontal();
        else
            c.SetLayoutVertical();
    };
    ForEachEnabled<ILayoutSelfController>(rect->gameObject(), apply);
    ForEachEnabled<ILayoutController>(rect->gameObject(), [&](ILayoutController& c) {
        // Self controllers already ran in the loop above; without this test a fitter would be
        // applied twice.
        if (!dynamic_cast<ILayoutSelfController*>(&c)) apply(c);
    });
    for (int i = 0; i < rect->childCount(); ++i) Control(dynamic_cast<RectTransform*>(rect->GetChild(i)), axis);
}

bool HasEnabledGroup(const GameObject* go) {
    bool found = false;
    ForEachEnabled<ILayoutGroup>(go, [&](ILayoutGroup&) { found = true; });
    return found;
}

bool HasEnabledController(const GameObject* go) {
    bool found = false;
    ForEachEnabled<ILayoutController>(go, [&](ILayoutController&) { found = true; });
    return found;
}

void Mix(std::uint64_t& h, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ bytes[i]) * 1099511628211ull;   // FNV-1a
}

// What a controller's result depends on that nobody reports: its own box and
// the identity, activity and sizes of its children.
std::uint64_t Signature(const Component* controller) {
    std::uint64_t h = 14695981039346656037ull;
    const auto* rect = dynamic_cast<const RectTransform*>(controller->transform());
    if (!rect) return h;
    const glm::vec2 size = rect->rect().size();
    Mix(h, &size, sizeof size);
    for (int i = 0; i < rect->childCount(); ++i) {
        const auto* child = dynamic_cast<const RectTransform*>(rect->GetChild(i));
        if (!child) continue;
        // The address stands for the child's identity, so replacing or reordering children changes
        // the hash even when all their sizes are equal.
        const void* id = child;
        const bool active = child->gameObject()->activeSelf();
        const glm::vec2 delta = child->sizeDelta();
        Mix(h, &id, sizeof id);
        Mix(h, &active, sizeof active);
        Mix(h, &delta, sizeof delta);
    }
    return h;
}

} // namespace

// The horizontal axis is finished before the vertical one starts, so heights that depend on width,
// such as wrapped text, are computed from the final widths.
void ForceRebuildLayoutImmediate(RectTransform* root) {
    if (!root) return;
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
}

void MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect) return;
    RectTransform* root = rect;
    // Climbs while the direct parent has an enabled group and stops at the first that has none.
    // For a text in group A inside group B the root becomes B, since a new text size can change A
    // and through it B.
    for (RectTransform* p = rect->parentRectTransform(); p && HasEnabledGroup(p->gameObject());
         p = p->parentRectTransform())
        root = p;
    // With no group above and no controller of its own, nothing would place or size this box.
    if (root == rect && !HasEnabledController(rect->gameObject())) return;
    auto& pending = S().pending;
    // A root is queued once, however many of its descendants are marked.
    for (const auto& r : pending)
        if (r.get() == root) return;
    pending.emplace_back(root);
}

void RebuildPending() {
    State& s = S();
    // Dead entries go first because the loop below dereferences the raw pointers.
    s.controllers.erase(std::remove_if(s.controllers.begin(), s.controllers.end(),
                                       [](const Registered& r) { return !r.alive; }),
                        s.controllers.end());
    for (Registered& r : s.controllers) {
        if (!r.controller->isActiveAndEnabled()) continue;
        if (Signature(r.controller) != r.signature)
            MarkLayoutForRebuild(dynamic_cast<RectTransform*>(r.controller->transform()));
    }
    if (s.pending.empty()) return;
    // The queue is emptied before any layout runs, so a mark made during the rebuild is kept for
    // the next call and does not disturb this loop.
    auto roots = std::move(s.pending);
    s.pending.clear();
    for (auto& root : roots)
        if (RectTransform* rt = root.get()) ForceRebuildLayoutImmediate(rt);
    // Hashes are taken after all roots are done, because layout itself changes the sizes they
    // cover; older values would look like a change on the next call. Liveness is tested again
    // since layout runs component code.
    for (Registered& r : s.controllers)
        if (r.alive) r.signature = Signature(r.controller);
}

namespace detail {

void Register(Component* controller) {
    auto& list = S().controllers;
    // A matching address alone is not enough: a new component can occupy the memory of a destroyed
    // one whose entry has not been dropped yet.
    for (const auto& r : list)
        if (r.controller == controller && r.alive) return;
    list.push_back({controller, Ref<Component>(controller), 0});
    MarkLayoutForRebuild(dynamic_cast<RectTransform*>(controller->transform()));
}

void Unregister(Component* controller) {
    auto& list = S().controllers;
    if (auto* rect = dynamic_cast<RectTransform*>(controller->transform())) MarkLayoutForRebuild(rect);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Registered& r) { return r.controller == controller; }),
               list.end());
}

} // namespace detail

} // namespace engine::LayoutRebuilder
