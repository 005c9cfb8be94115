#pragma once
// The battle-pass key icon in its seasonal dress: while the pass belongs to
// a running Halloween or Christmas season, the key shows that season's
// sprite; otherwise it keeps the sprite it was made with.

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

class KeySpriteChange : public engine::Component {
    COMPONENT(, KeySpriteChange)
public:
    engine::Ref<engine::Image> imgKey;
    engine::Sprite halloweenSprite;
    engine::Sprite noelSprite;

protected:
    void OnEnable() override;
};
