#pragma once
// A player avatar: a picture the player can wear in the profile.

#include "core/ItemObjectSO.h"

namespace Vornic {

class ItemAvatarObjectSO : public ItemObjectSO {};

} // namespace Vornic
