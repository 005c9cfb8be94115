#pragma once
// One flying reward icon (a coin, a ticket, a heart) of a flight animator.
// It appears where the flight starts and moves to the counter: along an
// upward curve when the counter lies higher, else straight.

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class ItemFlyBase : public engine::Component {
    COMPONENT(, ItemFlyBase)
public:
    // Points the upward curve is followed through.
    static constexpr int kCurveSamples = 20;
    // The curve's control point lies this far aside (towards the counter)
    // and below the icon, in world units.
    static constexpr float kCurveSide = 2.0f;
    static constexpr float kCurveDrop = 3.0f;

    // The sorting order the icon draws with.
    int layerSort = 0;

    engine::RectTransform* RectTF();

    // Prepares the icon before it appears.
    virtual void Initialize() {}
    // The appear animation; none by default.
    virtual engine::Tween AnimAppear() { return {}; }
    // The flight to a world position in `time` seconds.
    virtual engine::Tween MoveTo(const glm::vec3& destination, float time);
    virtual void SetUpLayer(int sortingOrder) { layerSort = sortingOrder; }

protected:
    // The image hidden and the icon shrunk to nothing, ready to appear.
    void HideIcon(engine::Image* image);
    // The image fading in while the icon grows to full size.
    engine::Tween AppearIcon(engine::Image* image, float time);

    void OnDestroy() override;

private:
    engine::RectTransform* rectTransform_ = nullptr;
};
