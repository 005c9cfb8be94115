#pragma once
// Starts a popup's skeletal figure each time the popup shows: the entrance
// once from the setup pose, then the idle loop.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

namespace engine {
class SkeletonGraphic;
class TrackEntry;
} // namespace engine

class PopupSpineController : public engine::Component {
    COMPONENT(, PopupSpineController)
public:
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    std::string animIn = "in";
    std::string animIdle = "idle";

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnComplete(engine::TrackEntry* entry);
    void Unsubscribe();

    engine::EventToken completeToken_ = engine::kNoEventToken;
};
