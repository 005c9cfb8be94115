/*
 * Shows a race button during a season while the first race is not running, with one season check
 * for Halloween and one for Noel. The base class holds the shared tests and the popup call, and
 * the season answers come from SeasonTime and SeasonActive. Nothing is cached: the managers are
 * looked up again on each call, and a missing season manager reads as no season, which hides the
 * button.
 */
#include "flow/menu_widgets/BtnEventRace2.h"

#include <string>

#include "core/ConfigManager.h"
#include "core/DataManager.h"
#include "core/EFeature.h"
#include "core/audio/AudioManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "events/EventRaceManager.h"
#include "events/PopupEventRaceController2.h"
#include "events/SpecialEventManager.h"
#include "flow/GameManager.h"
#include "flow/menu_widgets/MenuButtonChannels.h"
#include "ui/UIManager.h"

namespace Vornic {

namespace {

const SpecialEventManager* RoundButtonSeason() { return engine::FindObjectOfType<SpecialEventManager>(); }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

} // namespace

void BtnEventRace2Base::Start() { HookMenuButton(btn.get(), this, &BtnEventRace2Base::OnClick); }

void BtnEventRace2Base::OnClick() {
    if (UIManager* ui = engine::FindObjectOfType<UIManager>()) ui->ShowPopup<PopupEventRaceController2>();
}

bool BtnEventRace2Base::SeasonTime() const {
    const SpecialEventManager* season = RoundButtonSeason();
    return season && season->IsHalloweenTime();
}

bool BtnEventRace2Base::SeasonActive() const {
    const SpecialEventManager* season = RoundButtonSeason();
    return season && season->IsHalloweenActive();
}

// True only for a race that is joined, unfinished and within its time. BtnEventRace hides on the
// opposite result during an active season, so the two conditions must change together or both
// buttons could show, or neither.
bool BtnEventRace2Base::FirstRaceRunning() {
    GameManager* game = engine::FindObjectOfType<GameManager>();
    const EventRaceManager* race = game ? game->GetManagerComponent<EventRaceManager>() : nullptr;
    return race && race->IsJoinEvent() && race->DataEvent->stateFinish == EventRaceBase::kNotFinished &&
           !race->IsTimeOutEvent();
}

bool BtnEventRace2Base::BelowUnlockLevel() {
    return DataManager::Level() < ConfigManager::Instance()->GetLevelUnLockFeature(EFeature::EventRace);
}

// One failed condition is enough to hide; their order affects only which lookups are skipped.
void BtnEventRace2Base::OnEnable() {
    if (BelowUnlockLevel() || !SeasonTime() || FirstRaceRunning() || !SeasonActive()) gameObject()->SetActive(false);
}

void BtnEventRace2::OnClick() {
    AudioManager::PlayOnce("SFX_UI_Button_Click");
    BtnEventRace2Base::OnClick();
}

void BtnEventRace2::OnEnable() {
    // All three are evaluated before the test so that the log shows each of them: "False True
    // False" means only the season time failed.
    const bool below = BelowUnlockLevel();
    const bool outside = !SeasonTime();
    const bool running = FirstRaceRunning();
    engine::Log::Info(std::string("halloween check 1 ") + TrueFalse(below) + " " + TrueFalse(outside) + " " +
                      TrueFalse(running));
    if (below || outside || running) {
        gameObject()->SetActive(false);
        return;
    }
    // Reached only when the three checks above passed, so the second log line singles out an
    // inactive season.
    if (!SeasonActive()) {
        engine::Log::Info("halloween check 2");
        gameObject()->SetActive(false);
    }
}

bool BtnEventRace2Noel::SeasonTime() const {
    const SpecialEventManager* season = RoundButtonSeason();
    return season && season->IsNoelTime();
}

bool BtnEventRace2Noel::SeasonActive() const {
    const SpecialEventManager* season = RoundButtonSeason();
    return season && season->IsNoelActive();
}

} // namespace Vornic
