#pragma once
// Lays out the frame of nine pieces around a canvas billboard's face for a
// face of the given width and height.

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdMyFaceSize : public engine::Component {
    COMPONENT(, AdMyFaceSize)
public:
    // A corner piece's half side (world units).
    static constexpr float kCorner = 0.125f;
    // The pieces' depth scale.
    static constexpr float kDepth = 0.2f;

    glm::vec2 sizeAd{1.0f, 1.0f};
    engine::Ref<engine::GameObject> center;
    engine::Ref<engine::GameObject> connerTL, connerTR, connerBL, connerBR;
    engine::Ref<engine::GameObject> top, buttom, left, right;

    void setSize(glm::vec2 size);

protected:
    void Start() override { setSize(sizeAd); }
};
