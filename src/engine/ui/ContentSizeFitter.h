#pragma once
// Sizes its own box to what its content asks for: the minimum or the
// preferred size the object's layout elements report (a text's lines, a
// layout group's children), per axis.

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Component, public ILayoutSelfController {
    COMPONENT(engine, ContentSizeFitter)
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return fit_[0]; }
    void set_horizontalFit(FitMode m) { fit_[0] = m; SetDirty(); }
    FitMode verticalFit() const { return fit_[1]; }
    void set_verticalFit(FitMode m) { fit_[1] = m; SetDirty(); }

    void SetLayoutHorizontal() override { HandleAxis(0); }
    void SetLayoutVertical() override { HandleAxis(1); }
    void SetDirty();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleAxis(int axis);
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

} // namespace engine
