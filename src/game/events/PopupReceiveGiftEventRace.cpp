/*
 * Shows the place reached with its prize, and passes the prize on when it is claimed. Show reads
 * the ranking once and uses it for both the text and the gifts; the claim click sends that stored
 * list, so it matches the lines on show. The scale tween carries the panel's pointer as its id,
 * which is how Hide and OnDisable can stop it.
 */
#include "events/PopupReceiveGiftEventRace.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventRaceManager.h"
#include "events/PopupEventRaceController.h"
#include "events/RaceScreens.h"
#include "ui/ListResUI.h"
#include "ui/UIExtention.h"

std::string PopupReceiveGiftEventRace::PlaceKey(int place) {
    // Places count from 0 while keys count from 1: place 0 gives "congra_event_1", and place 3
    // gives plain "3".
    if (place >= 0 && place <= 2) return "congra_event_" + std::to_string(place + 1);
    return std::to_string(place);
}

void PopupReceiveGiftEventRace::Start() {
    engine::Ref<PopupReceiveGiftEventRace> self(this);
    if (engine::Button* claim = btnClaim.get())
        claim->onClick.AddListener([self] {
            if (!self) return;
            if (PopupEventRaceController* popup = self->controller.get()) popup->OnClaimGift(self->gifts);
        });
}

void PopupReceiveGiftEventRace::Show(PopupEventRaceController* owner) {
    controller = owner;
    if (owner) raceManager = owner->raceManager;
    // The panel must be at zero before the tween starts, as the tween grows it from its current
    // scale. OutBack carries it slightly past full size before it settles.
    transform()->set_localScale(glm::vec3(0.0f));
    engine::DOScale(transform(), 1.0f, kScaleInSeconds).SetEase(engine::Ease::OutBack).SetId(this);
    race_screens::ShowLater(winFx, kFxDelay, this);
    gameObject()->SetActive(true);
    EventRaceManager* race = raceManager.get();
    // Without a manager the place is -1 and the gifts are emptied, so no prize from an earlier
    // showing remains.
    const int place = race ? race->GetRanking() : -1;
    UIExtention::SetText(txtDes.get(), PlaceKey(place));
    gifts = race ? race_screens::PrizeOf(race->GetGiftRanking(), place) : std::vector<DataResource>{};
    if (ListResUI* list = listResUI.get()) list->Init(gifts, false, false);
}

void PopupReceiveGiftEventRace::Hide() {
    engine::DOTween::Kill(this);
    gameObject()->SetActive(false);
}

void PopupReceiveGiftEventRace::OnDisable() { engine::DOTween::Kill(this); }
