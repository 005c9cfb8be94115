/*
 * Resizes an object's own rect to its measured content, one axis at a time. The fitter is
 * registered with the LayoutRebuilder while enabled; a changed fit mode does not resize at once
 * but marks the rect for a rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {

void ContentSizeFitter::HandleAxis(int axis) {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    const float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                       : LayoutUtility::GetPreferredSize(rt, axis);
    // The cast needs Axis to number horizontal 0 and vertical 1, as fit_ does.
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rt = dynamic_cast<RectTransform*>(transform())) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void ContentSizeFitter::OnEnable() {
    ui::EnsureFrameHooks();
    LayoutRebuilder::detail::Register(this);
}

void ContentSizeFitter::OnDisable() { LayoutRebuilder::detail::Unregister(this); }

} // namespace engine
