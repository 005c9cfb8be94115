#pragma once
// One rope of the skins shop's preview: a strip in the rope's colour over
// the outline band of its skin's material, with a pin of the worn pin skin
// at each end. Drawn in the shop's canvas.

#include <memory>

#include <glm/vec4.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class RopeShop : public engine::Component {
    COMPONENT(, RopeShop)
public:
    // The outline width a preview rope's material is given.
    static constexpr int kOutlineWidth = 5;
    static constexpr const char* kOutlineWidthProperty = "_OutlineWidth";
    static constexpr const char* kOutlineColorProperty = "_OutlineColor";
    static constexpr const char* kColorProperty = "_Color";
    // Each unit of outline width widens the band by this share of the
    // strip's height (as the board's ropes are drawn).
    static constexpr float kOutlineShare = 0.1f;
    // The name of a preview pin's head, which takes the rope's colour.
    static constexpr const char* kPinHead = "Head";

    // The rope strip.
    engine::Ref<engine::Image> render;
    // The band under the strip in the material's outline colour.
    engine::Ref<engine::Image> outline;
    engine::Ref<engine::RectTransform> parentModel1;
    engine::Ref<engine::RectTransform> parentModel2;
    engine::Ref<engine::GameObject> currentModel1;
    engine::Ref<engine::GameObject> currentModel2;
    glm::vec4 currentColor{1.0f};
    // The rope's own copy of its skin's material.
    std::shared_ptr<engine::Material> material;

    // Puts the pin of that skin at both ends, in the rope's colour.
    void ChangeKnot(int idModel);
    // Tints the strip and both pins.
    void ChangeColor(const glm::vec4& color);
    // Takes a new material (none: nothing changes) with its outline, then the colour.
    void ChangeRope(std::shared_ptr<engine::Material> newMaterial, const glm::vec4& color);

    // A preview pin of a pin skin: a head on a rim in the skin's colour.
    static engine::Prefab PinTemplate(int pinId);

private:
    void ShowOutline();
};
