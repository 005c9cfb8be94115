#pragma once
// Places the active children of its object (those not ignoring layout) and
// reports the size they need. Children are tied to the top-left corner of
// the group's box while placed. Padding and spacing are in canvas units.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
    COMPONENT(engine, LayoutGroup)
public:
    const RectOffset& padding() const { return padding_; }
    void set_padding(const RectOffset& p) { padding_ = p; SetDirty(); }
    TextAnchor childAlignment() const { return childAlignment_; }
    void set_childAlignment(TextAnchor a) { childAlignment_ = a; SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    // The children placed by the last layout pass.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

    RectTransform* rectTransform() const;
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    // 0 start (left / top), 0.5 centre, 1 end, from the child alignment.
    float GetAlignmentOnAxis(int axis) const;
    // Where content of the given size starts on an axis (padding included).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Ties the child to the top-left corner and sets its position (and size)
    // along one axis; pos runs right on x and down on y from the corner.
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;

private:
    glm::vec2 totalMin_{0.0f};
    glm::vec2 totalPreferred_{0.0f};
    glm::vec2 totalFlexible_{0.0f};
};

} // namespace engine
