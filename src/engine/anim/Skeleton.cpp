/*
 * Remembers the worn skin by name, taking a non-empty one only if the skeleton data lists it;
 * without data each such name is refused.
 */
#include "engine/anim/Skeleton.h"

#include "engine/core/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

bool Skeleton::SetSkin(std::string_view skinName) {
    if (skinName.empty()) {
        skin_.clear();
        return true;
    }
    if (!data_ || !data_->HasSkin(skinName)) {
        Log::Error("Skin not found: " + std::string(skinName));
        return false;
    }
    skin_ = std::string(skinName);
    return true;
}

} // namespace engine
