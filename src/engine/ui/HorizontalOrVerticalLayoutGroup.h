#pragma once
// Lays its children out in one row or one column. Along the row, children
// get their preferred sizes (between their minimum and preferred sizes when
// space is short) plus a share of any surplus by flexible size; across it,
// they fill the inner box when flexible, else keep their preferred size.
// Without control of a size, a child keeps its own size and is only placed.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
    COMPONENT(engine, HorizontalOrVerticalLayoutGroup)
public:
    float spacing() const { return spacing_; }
    void set_spacing(float v) { spacing_ = v; SetDirty(); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void set_childForceExpandWidth(bool v) { forceExpand_[0] = v; SetDirty(); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void set_childForceExpandHeight(bool v) { forceExpand_[1] = v; SetDirty(); }
    bool childControlWidth() const { return control_[0]; }
    void set_childControlWidth(bool v) { control_[0] = v; SetDirty(); }
    bool childControlHeight() const { return control_[1]; }
    void set_childControlHeight(bool v) { control_[1] = v; SetDirty(); }
    bool reverseArrangement() const { return reverse_; }
    void set_reverseArrangement(bool v) { reverse_ = v; SetDirty(); }

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform* child, int axis, float& min, float& preferred, float& flexible) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool control_[2] = {true, true};
    bool reverse_ = false;
};

} // namespace engine
