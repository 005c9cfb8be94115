/*
 * Stores one value for each layout question and answers the layout interfaces from it. Each setter
 * stores its value before calling MarkDirty, so a rebuild finds the new one.
 */
#pragma once
// Overrides the sizes a layout group sees for its object (-1: no override),
// or takes the object out of the layout.

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    COMPONENT(engine, LayoutElement)
public:
    // Above the elements of texts and images (0), so overrides win.
    static constexpr int kDefaultPriority = 1;

    bool ignoreLayout() const override { return ignoreLayout_; }
    // The setters do not compare with the old value: setting the same one again still asks for a
    // rebuild.
    void set_ignoreLayout(bool v) { ignoreLayout_ = v; MarkDirty(); }

    float minWidth() const override { return minWidth_; }
    void set_minWidth(float v) { minWidth_ = v; MarkDirty(); }
    float minHeight() const override { return minHeight_; }
    void set_minHeight(float v) { minHeight_ = v; MarkDirty(); }
    float preferredWidth() const override { return preferredWidth_; }
    void set_preferredWidth(float v) { preferredWidth_ = v; MarkDirty(); }
    float preferredHeight() const override { return preferredHeight_; }
    void set_preferredHeight(float v) { preferredHeight_ = v; MarkDirty(); }
    float flexibleWidth() const override { return flexibleWidth_; }
    void set_flexibleWidth(float v) { flexibleWidth_ = v; MarkDirty(); }
    float flexibleHeight() const override { return flexibleHeight_; }
    void set_flexibleHeight(float v) { flexibleHeight_ = v; MarkDirty(); }
    int layoutPriority() const override { return layoutPriority_; }
    // Priority decides which element's sizes win, so a change here needs a rebuild just as a new
    // size does.
    void set_layoutPriority(int v) { layoutPriority_ = v; MarkDirty(); }

private:
    void MarkDirty();

    bool ignoreLayout_ = false;
    // Since -1 marks no override, 0 is a real size: a minWidth of 0 is reported as 0.
    float minWidth_ = -1.0f, minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f, preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f, flexibleHeight_ = -1.0f;
    int layoutPriority_ = kDefaultPriority;
};

} // namespace engine
