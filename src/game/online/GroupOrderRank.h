#pragma once
// One league tier's line of the league order panel: its name (lit once the
// player reached the tier, grey before), the glow of the tier the progress
// reaches, the mark of the player's tier, the claimed tick or the gift with
// its claim button, and the tier's pictures (title plate, cup, title).

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class GroupOrderRank {
public:
    engine::Ref<engine::Text> txtActive;
    engine::Ref<engine::Text> txtDeactive;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objActive2;
    engine::Ref<engine::GameObject> objTick;
    engine::Ref<engine::GameObject> objGift;
    engine::Ref<engine::Button> btnClaimGift;
    engine::Sprite spBgTitle;
    engine::Sprite spBgCup;
    engine::Sprite spTextTitle;
};
