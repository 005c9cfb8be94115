#pragma once
// The flight animator of one reward kind: icons spread on a ring around the
// start point, appear one after another and fly to the counter, each landing
// with a spark, a sound and a short vibration. Icons are pooled: a landed
// icon is only hidden and the next flight takes it again.

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Canvas;
class ParticleSystem;
class RectTransform;
class Transform;
} // namespace engine

class ItemFlyBase;

class ItemReceiveFly : public engine::Component {
    COMPONENT(, ItemReceiveFly)
public:
    // The ring the icons start on, in the animator's units, and its jitter.
    static constexpr float kRingRadius = 60.0f;
    static constexpr float kRingRadiusJitter = 20.0f;
    static constexpr float kRingAngleJitter = 15.0f;
    // Icons appear this far apart and start moving this long after appearing.
    static constexpr float kIconInterval = 0.1f;
    static constexpr float kMoveDelay = 0.35f;
    // A flight takes a tenth of a second per world unit, at most this long.
    static constexpr float kMaxFlightTime = 1.1f;
    static constexpr float kSecondsPerWorldUnit = 0.1f;
    // Icons draw this far above the canvas they fly to, or at the fallback
    // order when the counter is on no canvas.
    static constexpr int kSortingAboveTarget = 20;
    static constexpr int kFallbackSorting = 200;
    static constexpr const char* kLandSound = "SFX_Item_Jump_End_1";

    // The icon template (kept hidden).
    engine::Prefab itemObjPrefab;
    engine::Ref<engine::ParticleSystem> fx;
    // The spark's sorting: the landed icon's order.
    engine::Ref<engine::Canvas> fxSorting;
    std::vector<engine::Ref<ItemFlyBase>> listIcon;

    engine::RectTransform* RectTF();

    // Flies `count` icons from the screen point to the target; callback
    // (index, total) on each landing. The sequence plays at once and stops
    // as soon as the target is gone or hidden.
    engine::Sequence Animate(glm::vec2 start, engine::RectTransform* target, int count,
                             std::function<void(int, int)> callback);
    // `count` icons from the pool, each active.
    std::vector<ItemFlyBase*> CreateList(int count);
    // The first hidden icon of the pool, else a new one from the template.
    ItemFlyBase* GetItem();

    // The flight time over a distance in world units.
    static float FlightTime(float distance);
    // The sorting order of the canvas on the element or its nearest
    // ancestor, plus `above`; the fallback when there is none.
    static int SortingAbove(engine::Transform* element, int above, int fallback);

protected:
    void OnDestroy() override;

private:
    engine::RectTransform* rectTransform_ = nullptr;
};
