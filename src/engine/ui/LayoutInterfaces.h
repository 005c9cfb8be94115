#pragma once
// The two roles in automatic layout. A layout element reports the sizes it
// would like (texts, images, layout groups, LayoutElement overrides); a layout
// controller sets sizes and positions (layout groups place their children, a
// content-size fitter sizes its own box). A value of -1 means "no opinion".

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Bottom-up passes before the controllers of each axis run.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return 0.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    // Among several elements on one object the highest priority with an
    // opinion wins.
    virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its parent's children (layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller of its own box (content-size fitter); runs before the groups.
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

} // namespace engine
