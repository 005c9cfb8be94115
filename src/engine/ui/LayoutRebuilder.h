#pragma once
// Runs automatic layout over a UI subtree: for the horizontal axis first and
// then the vertical one, the elements report their sizes bottom-up and the
// controllers apply them top-down (a fitter before the groups of its object).
// Changes mark a layout for rebuild; marked layouts are rebuilt before the
// frame is drawn, or at once with ForceRebuildLayoutImmediate.

namespace engine {

class Component;
class RectTransform;

namespace LayoutRebuilder {

void ForceRebuildLayoutImmediate(RectTransform* root);
// Marks the layout that `rect` takes part in (its outermost chain of layout
// groups, or the object itself when it has a controller).
void MarkLayoutForRebuild(RectTransform* rect);
// Rebuilds every marked layout, and every layout controller whose children
// or own box changed since its last rebuild.
void RebuildPending();

} // namespace LayoutRebuilder

} // namespace engine

namespace engine::LayoutRebuilder::detail {
// Layout controllers register while enabled, so changes the rebuilder cannot
// be told about (children added, moved or resized by hand) are still found.
void Register(Component* controller);
void Unregister(Component* controller);
} // namespace engine::LayoutRebuilder::detail
