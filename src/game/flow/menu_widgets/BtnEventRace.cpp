/*
 * Decides on each enable whether the button stays visible, and opens the race popup on a tap.
 * OnEnable only ever hides the object, so showing it again is up to whoever activates it.
 */
#include "flow/menu_widgets/BtnEventRace.h"

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "events/EventRaceManager.h"
#include "events/PopupEventRaceController.h"
#include "events/SpecialEventManager.h"
#include "flow/GameManager.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "ui/UIManager.h"

void BtnEventRace::Start() { HookMenuButton(btn.get(), this, &BtnEventRace::OnClick); }

void BtnEventRace::OnEnable() {
    // With an unlock level of 20, level 19 hides the button and level 20 goes on.
    if (DataManager::Level() < ConfigManager::Instance()->GetLevelUnLockFeature(EFeature::EventRace)) {
        gameObject()->SetActive(false);
        return;
    }
    const Vornic::SpecialEventManager* season = engine::FindObjectOfType<Vornic::SpecialEventManager>();
    // Outside an active season the race's state is not checked and the button stays.
    if (!season || !season->isEventActive()) return;
    GameManager* game = engine::FindObjectOfType<GameManager>();
    EventRaceManager* race = game ? game->GetManagerComponent<EventRaceManager>() : nullptr;
    // The null test must come first, as the later terms dereference race; a missing manager counts
    // as not running.
    if (!race || !race->IsJoinEvent() || race->DataEvent->stateFinish != EventRaceBase::kNotFinished ||
        race->IsTimeOutEvent())
        gameObject()->SetActive(false);
}

void BtnEventRace::OnClick() {
    if (UIManager* ui = engine::FindObjectOfType<UIManager>()) ui->ShowPopup<PopupEventRaceController>();
}
