#pragma once
// The booster the tutorial flies to the booster bar: its icon and count,
// the effects at take-off and landing, and its own end 2 s after landing.

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
class Transform;
} // namespace engine

class ItemTutorialFly : public engine::Component {
    COMPONENT(, ItemTutorialFly)
public:
    static constexpr const char* kLandSound = "SFX_Collect_Progress";
    // Seconds from DestroyCheck to the item's end.
    static constexpr float kLifeAfterLanding = 2.0f;

    engine::Ref<engine::Image> _imgIcon;
    engine::Ref<engine::Text> _txtNumber;
    engine::Ref<engine::ParticleSystem> _vfxStart;
    engine::Ref<engine::ParticleSystem> _vfxEnd;
    engine::Ref<engine::Transform> _trans;

    engine::Transform* Icon() const { return _trans.get(); }

    // The booster's sprite and "x{number}".
    void SetVisual(const engine::Sprite& sprite, int number);
    // Take-off: the start effect and the lightest vibration (bound in the
    // editor to the take-off animation).
    void PlayVFXScale();
    // Landing: the end effect where the item is, the collect sound and a
    // medium vibration.
    void PlayVFXEndMove();
    // Destroys the item 2 s later.
    void DestroyCheck();
};
