#pragma once
// The racer part of a round race lane: the name ("You" for the player) and
// the avatar.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class DataUserEventRace;
class GoldenText;

namespace Vornic {

class RacePlayer : public engine::Component {
    COMPONENT(Vornic, RacePlayer)
public:
    engine::Ref<engine::Text> txtName;
    engine::Ref<GoldenText> txtGoldenName;
    engine::Ref<engine::Image> avatar;

    void Initialize(const DataUserEventRace& entry, bool isPlayer);
};

} // namespace Vornic
