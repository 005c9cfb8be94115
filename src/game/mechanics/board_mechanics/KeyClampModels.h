#pragma once
// The board's key and clamp templates: a key hanging on its chain, and a
// clamp bar whose blocking box lies just over the ropes under it, on the
// "ObjectBlock" layer, with its opening animation and sound.

#include <glm/vec3.hpp>

#include "engine/assets/Prefab.h"

#include <string>

class KeyClampModels {
public:
    // The clamp's blocking box over the clamp's origin (board units): the
    // origin lies on the rope it holds, the box's bottom just over the rope.
    static constexpr glm::vec3 kBlockSize{0.9f, 0.2f, 0.3f};
    static constexpr float kBlockLift = 0.2f;
    // The opening clip: the clamp lifts away in this time, then switches off.
    static constexpr float kReleaseSeconds = 0.3f;
    // The clamp's animator controller and its opening sound.
    static constexpr const char* kClampAnimations = "ClampObject";
    static constexpr const char* kOpenClip = "SFX_Clamp_Open";

    static engine::Prefab Key(const std::string& name);
    static engine::Prefab Clamp(const std::string& name);
};
