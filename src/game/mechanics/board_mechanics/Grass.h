#pragma once
// The animated grass tile that covers a hole. It grows in from the tile it
// spread from, idles while the hole stays covered and plays its closing
// animation when the grass is cleared.

#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tweener.h"

#include <glm/vec3.hpp>

namespace Vornic {
class PinPoint;
}

class Grass : public engine::Component {
    COMPONENT(, Grass)
public:
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };

    // Set by the grass template.
    engine::Ref<engine::SkeletonAnimation> skel;
    std::string upAnim = "up";
    std::string downAnim = "down";
    std::string leftAnim = "left";
    std::string rightAnim = "right";
    std::string idle1Anim = "idle";
    std::string idle2Anim = "idle";
    std::string closeAnim = "close";
    engine::Tweener moveTween;
    Direction direction = Direction::Up;

    engine::SkeletonAnimation* Skel() const { return skel.get(); }

    void OnEnable() override;
    void OnDisable() override;

    // Plays the animation on track 0; callback (if any) runs the first time
    // that animation completes. Without a skeleton it runs at once.
    void PlayAnimation(std::string_view name, bool loop, std::function<void()> callback);
    // Grows in from the start hole towards the end hole (the one it covers),
    // then idles; without a start hole the tile keeps its idle loop.
    void PlayOpenAnimation(const Vornic::PinPoint* startPin, const Vornic::PinPoint* endPin);
    // Plays the closing animation once, then runs callback.
    void PlayCloseAnimation(std::function<void()> callback);

    // The board direction from a to b, as seen from above (x right, z up).
    static Direction DirectionOf(const glm::vec3& a, const glm::vec3& b);
};
