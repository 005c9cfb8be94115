#pragma once
// A racer's marker on the race track: the name ("You" for the player), in
// gold for a racer with a golden name, and the avatar.

#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class DataUser;
class DataUserEventRace;
class GoldenText;

class RaceObj : public engine::Component {
    COMPONENT(, RaceObj)
public:
    static constexpr const char* kPlayerName = "You";
    static constexpr const char* kKeyAvatarId = "avatar_id";
    static constexpr const char* kKeyGoldenName = "has_golden_name";

    engine::Ref<engine::Text> txtName;
    engine::Ref<GoldenText> txtGoldenName;
    engine::Ref<engine::Image> avatar;

    void Initialize(const DataUserEventRace& entry, bool isPlayer);

    // The name a racer goes by on the track.
    static std::string ShownName(const DataUserEventRace& entry, bool isPlayer);
    // The icon of the racer's avatar item; a random avatar's icon when the
    // item is unknown or has none.
    static engine::Sprite AvatarIcon(const DataUser* user);
};
