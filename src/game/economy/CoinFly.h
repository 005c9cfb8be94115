#pragma once
// A flying coin with its shadow: it fades and grows in, then flies with its
// shadow closing in under it.

#include <glm/vec3.hpp>

#include "economy/ItemFlyBase.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Animator;
class Canvas;
class Image;
} // namespace engine

class CoinFly : public ItemFlyBase {
    COMPONENT(, CoinFly)
public:
    static constexpr float kAppearTime = 0.35f;
    static constexpr float kShadowAlpha = 0.25f;
    static constexpr float kShadowFadeTime = 0.25f;
    static constexpr const char* kAnimatorState = "Coin";

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Image> spriteRendererCoin;
    engine::Ref<engine::Image> spriteRendererShadow;
    // The coin's own canvas, which draws it at its sorting order.
    engine::Ref<engine::Canvas> sortingGroup;
    // Where the shadow starts, in the coin's local units.
    glm::vec3 shadowOffset{0.5f, -0.5f, 0.0f};

    void Initialize() override;
    engine::Tween AnimAppear() override;
    engine::Tween MoveTo(const glm::vec3& destination, float time) override;
    void SetUpLayer(int sortingOrder) override;

    // Coin and (black) shadow at that alpha.
    void SetAlpha(float alpha);
    engine::Sequence FadeSprites(engine::Image* sprite, float alpha, float duration);
    // The shadow's move under the coin.
    engine::Tween MixShadow(float time);
};
