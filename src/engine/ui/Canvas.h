#pragma once
// The root of a UI tree. A screen-space canvas covers the screen: its box is
// the screen's size divided by the scale factor, and its world units are
// screen pixels (origin at the lower-left corner), so a point on a widget and
// a touch compare directly. A camera canvas is laid out the same way: its UI
// camera maps canvas world units to screen pixels one to one. A canvas inside
// another one only groups drawing; with overrideSorting it takes its own
// sorting order. A camera canvas with a sorting order below 0 is drawn
// behind the world (a background), the others over it.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
    COMPONENT(engine, Canvas)
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Distance of a camera canvas in front of its camera, in world units.
    float planeDistance = 100.0f;
    // The camera a camera canvas is drawn for.
    Ref<Camera> worldCamera;

    // Whether this root canvas is drawn behind the world.
    bool DrawsBehindWorld() const { return renderMode == RenderMode::ScreenSpaceCamera && sortingOrder() < 0; }

    // Canvases draw in ascending order; a nested canvas without
    // overrideSorting draws with (and reports the order of) its root.
    int sortingOrder() const;
    void set_sortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool value) { overrideSorting_ = value; }

    // Canvas units to screen pixels (set by a CanvasScaler).
    float scaleFactor() const;
    void set_scaleFactor(float value);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;

    // Sizes a screen-space root canvas to the screen.
    void RefreshScreenRect();

    // Enabled canvases in the order they were enabled.
    static const std::vector<Canvas*>& AllEnabled();
    // Sizes every root canvas to the screen and rebuilds pending layouts.
    static void ForceUpdateCanvases();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
};

} // namespace engine
