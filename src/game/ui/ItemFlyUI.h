#pragma once
// A spray of reward icons: they spread in a ring around a point, then fly
// one after another to a counter, each arrival pulsing the counter, playing
// the effect and a sound, and telling the caller.
//
// Several sprays may overlap; they share the pool of icon copies. Disabling
// the effect finishes every flight at once (the arrival actions run) and
// drops the pool.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
} // namespace engine

class ItemFlyUI : public engine::Component {
    COMPONENT(, ItemFlyUI)
public:
    // Added to flyTime in the estimate Animate answers, in seconds.
    static constexpr float kFinishMargin = 0.5f;
    // The target grows to this scale when an icon lands.
    static constexpr float kPulseScale = 1.1f;
    static constexpr const char* kArriveSound = "sfx_get_gem";

    // Called at each arrival with the icon's index and the amount flown.
    using ArrivalAction = std::function<void(int index, int amount)>;

    // The template icon, a child of the effect.
    engine::Ref<engine::Image> icon;
    // Played at each arrival (optional).
    engine::Ref<engine::ParticleSystem> fx;
    // The copies of the icon, made on first use.
    std::vector<engine::Ref<engine::Image>> listIcon;
    float radius = 30.0f;
    // Seconds.
    float spawnMoveTime = 0.1f;
    float delayTime = 0.1f;
    float flyTime = 1.0f;

    // amount icons from the effect's position to target; answers the time
    // the caller should wait (flyTime + 0.5 s).
    float Animate(engine::RectTransform* target, int amount, ArrivalAction onArrive);
    // From start's position to target as it is now; the target is not pulsed.
    float Animate(engine::RectTransform* start, engine::RectTransform* target, int amount, ArrivalAction onArrive);
    // As the first form with each icon jumping to the target (no sound at the
    // pulse, no vibration); the flag is not read.
    float Animate(engine::RectTransform* target, int amount, ArrivalAction onArrive, bool isJump);

protected:
    void OnDisable() override;

private:
    enum class Form { Glide, FromStart, Jump };

    float Launch(engine::RectTransform* start, engine::RectTransform* target, int amount, ArrivalAction onArrive,
                 Form form);
    // An inactive copy of the icon, or a new one added to the pool.
    engine::Image* TakeIcon();
};
