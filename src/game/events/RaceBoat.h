#pragma once
// The moving part of a round race lane, a boat (type 0) or a train (type 1)
// in the player's or the others' look, with the bubble of its points.

#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class RaceBoat : public engine::Component {
    COMPONENT(, RaceBoat)
public:
    engine::Ref<engine::Image> imgBoat;
    engine::Ref<engine::Image> imgNotice;
    // Player's, then the others'.
    std::vector<engine::Sprite> spriteBoat;
    std::vector<engine::Sprite> spriteNotice;
    std::vector<glm::vec4> colorText;
    engine::Ref<engine::Text> txtPoint;
    std::vector<engine::Ref<engine::GameObject>> trains;
    int flipZ = 0;
    float maxRotZ = 0.0f;
    float minRotZ = 0.0f;
    float speedRot = 3.0f;
    // 0 boat, 1 train.
    int type = 0;

    void Initialize(bool isPlayer, int point);
    engine::Tweener LocalMoveTo(const glm::vec3& destination, float seconds);
};
