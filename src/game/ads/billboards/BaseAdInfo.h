#pragma once
// One face of a billboard: the renderer that shows the ad and the one of
// the default creative.

#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

struct BaseAdInfo {
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::MeshRenderer> defaultMesh;
    bool isLoadDefault = false;
    // The vendor has put an ad on this face.
    bool isAdLoaded = false;
};
