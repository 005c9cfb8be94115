/*
 * Chooses the key's sprite each time the component is enabled, so a season that starts meanwhile
 * shows at the next enable. The pass's event and the running season must agree.
 */
#include "ui/KeySpriteChange.h"

#include "engine/ui/Image.h"
#include "events/SpecialEventManager.h"
#include "flow/GameManager.h"
#include "meta/BattlePassManager.h"

void KeySpriteChange::OnEnable() {
    if (!imgKey) return;
    BattlePassManager* pass = GameManager::Instance()->GetManagerComponent<BattlePassManager>();
    if (!pass) return;
    Vornic::SpecialEventManager* season = Vornic::SpecialEventManager::Instance();
    const SpecialEventType event = pass->currentEvent();
    if (event == SpecialEventType::Halloween && season->IsHalloweenActive()) imgKey->set_sprite(halloweenSprite);
    else if (event == SpecialEventType::Noel && season->IsNoelActive()) imgKey->set_sprite(noelSprite);
}
