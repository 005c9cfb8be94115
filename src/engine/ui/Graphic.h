#pragma once
// Something a canvas draws in its box: a colour and whether it catches
// touches. Images and texts are graphics; the event system hits graphics.

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/render/Material.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Component {
    COMPONENT(engine, Graphic)
public:
    // Colours are linear RGBA in 0..1.
    const glm::vec4& color() const { return color_; }
    void set_color(const glm::vec4& c) {
        color_ = c;
        SetVerticesDirty();
    }
    // Whether a touch on this graphic hits it (and so blocks what is below).
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool v) { raycastTarget_ = v; }

    // How the renderer draws it; graphics may share one (nullptr: the default).
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The nearest canvas at or above this object.
    Canvas* canvas() const;

    // Whether a touch at a screen point hits this graphic: inside its box and
    // let through by every hit filter (masks, canvas groups, hit tests) of
    // the object and its parents.
    bool Raycast(glm::vec2 screenPoint) const;

    // Layout notice: this graphic's preferred size changed.
    void SetLayoutDirty();
    // Its triangles must be made again before they are next drawn.
    void SetVerticesDirty() { verticesDirty_ = true; }
    void SetAllDirty() {
        SetLayoutDirty();
        SetVerticesDirty();
    }
    // The triangles to draw, made by OnPopulateMesh when dirty or when the
    // box changed size.
    const VertexHelper& mesh();

protected:
    // Fills the triangles; by default one quad over the box in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    VertexHelper mesh_;
    bool verticesDirty_ = true;
    Rect meshRect_;
    glm::vec4 color_{1.0f};
    bool raycastTarget_ = true;
};

// A graphic that masks above it clip.
class MaskableGraphic : public Graphic {
    COMPONENT(engine, MaskableGraphic)
public:
    bool maskable = true;
};

} // namespace engine
