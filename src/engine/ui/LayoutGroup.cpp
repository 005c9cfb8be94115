/*
 * Gathers the children a layout group places and supplies the arithmetic for placing them.
 * CalculateLayoutInputHorizontal refills rectChildren_, so it has to run before anything in a pass
 * reads that list. Totals go in through SetLayoutInputForAxis, and GetStartOffset gives the
 * position from which SetChildAlongAxis can lay children out. The group is registered with the
 * layout rebuilder from OnEnable to OnDisable.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFrame.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the early return, so no pointers from an earlier pass stay behind.
    rectChildren_.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (int i = 0; i < rt->childCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(rt->GetChild(i));
        if (child && !LayoutUtility::IgnoresLayout(child)) rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? HorizontalFraction(childAlignment_) : VerticalFractionFromTop(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    const RectTransform* rt = rectTransform();
    const float available = rt ? rt->rect().size()[axis] : 0.0f;
    const float surplus = available - required;
    // In a box 100 wide with padding 10 on each side and content of 60, the surplus is 20, so
    // centred content starts at 10 + 10 = 20.
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    child->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    glm::vec2 p = child->anchoredPosition();
    const float size = child->sizeDelta()[axis];
    // pos runs down on y while anchored positions run up, hence the signs: pos 10, size 40 and
    // pivot 0.5 give 30 on x and -30 on y.
    p[axis] = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1.0f - child->pivot()[axis]);
    child->set_anchoredPosition(p);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    child->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
    glm::vec2 delta = child->sizeDelta();
    delta[axis] = size;
    child->set_sizeDelta(delta);
    // Comes after the size is set, because this overload reads sizeDelta to allow for the pivot.
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::OnEnable() {
    ui::EnsureFrameHooks();
    LayoutRebuilder::detail::Register(this);
}

void LayoutGroup::OnDisable() { LayoutRebuilder::detail::Unregister(this); }

} // namespace engine
