#pragma once
// The avatar pictures by avatar id, and the default picture of a player
// whose own picture (avatar 9999) is not to be had.

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"

namespace Vornic {
class ItemObjectContainerSO;
}

class UserAvatarSO {
public:
    engine::Sprite defaultAvatar;
    std::vector<engine::Sprite> Data;

    // The avatars of the item container, by id order; the default is the first.
    static UserAvatarSO FromContainer(const Vornic::ItemObjectContainerSO& container);
};
