#pragma once
// One face of a billboard: the renderer that shows the ad and the one of
// the default creative.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

struct BaseAdInfo {
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::MeshRenderer> defaultMesh;
    bool isLoadDefault = false;
    // The vendor has put an ad on this face.
    bool isAdLoaded = false;

    // The renderer of the frame the face sits in (its parent's), or none.
    engine::MeshRenderer* FrameOf() const {
        engine::MeshRenderer* face = mesh.get();
        engine::Transform* parent = face ? face->gameObject()->transform()->parent() : nullptr;
        return parent ? parent->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    }
};
