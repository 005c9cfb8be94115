#pragma once
// The posed instance of a skeleton: which skin it wears and its tint. Having
// no bones, the setup pose is all there is, so resetting to it changes
// nothing but is there for the callers that ask for it.

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonData.h"

namespace engine {

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData* Data() const { return data_.get(); }

    // Wears the skin of that name; an unknown name is refused with one error
    // line and the skin worn stays. An empty name takes the skin off.
    bool SetSkin(std::string_view skinName);
    const std::string& Skin() const { return skin_; }

    void SetToSetupPose() {}
    void SetBonesToSetupPose() {}
    void SetSlotsToSetupPose() {}

    // Tint of the whole skeleton; UI fades move a.
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_;
};

} // namespace engine
