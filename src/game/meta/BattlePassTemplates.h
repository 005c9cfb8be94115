#pragma once
// The battle pass's layouts, built in code: the pass screen and its three
// skins with the tier row, the win screen's bar, the in-level "+5" pop-up
// and the join popup with its skins.

#include "engine/assets/Prefab.h"
#include "engine/ui/UiBuilder.h"

class VisualBattlePassGift;
class VisualBattlePassWin;
class VisualClaimKeyBattlePass;

namespace battle_pass_templates {

engine::Prefab ScreenTemplate();
engine::Prefab JoinTemplate();
engine::Prefab UnlockTemplate();
// A gift picture (box or reward row) of the given size inside parent.
VisualBattlePassGift* GiftPicture(engine::ui::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position);
// The win screen's bar, hidden until a pass runs.
VisualBattlePassWin* BuildWinBar(engine::ui::Node& parent);
// The in-level overlay of the "+5" pop-ups.
VisualClaimKeyBattlePass* BuildKeyOverlay(engine::ui::Node& parent);
// Dresses a key icon in the key of the season its pass belongs to, each time
// the icon shows.
void SeasonalKey(engine::ui::Node& key);

} // namespace battle_pass_templates
