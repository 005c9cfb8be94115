/*
 * Wires the join panel's buttons once in Start and, on each Show, stores the owner and close
 * action and refreshes the text with the race's level count.
 */
#include "events/PopupJoinEventRace.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventRaceManager.h"
#include "events/PopupEventRaceController.h"
#include "events/RaceScreens.h"
#include "ui/UIExtention.h"

void PopupJoinEventRace::Start() {
    engine::Ref<PopupJoinEventRace> self(this);
    if (engine::Button* join = btnJoin.get())
        join->onClick.AddListener([self] {
            // The owner is looked up at the time of the click, so the listener can be added before
            // Show has set controller; without an owner the click does nothing.
            if (!self) return;
            if (PopupEventRaceController* popup = self->controller.get()) popup->JoinEvent();
        });
    race_screens::WireCloseButton(btnClose.get(), this);
}

void PopupJoinEventRace::Show(PopupEventRaceController* owner, std::function<void()> onClose) {
    controller = owner;
    onClickClose = std::move(onClose);
    UIExtention::SetText(decsText.get(), "_morvel_race_decs", 1.0f, zentrik::sdk::StateCapText::FirstCap,
                         zentrik::sdk::FormatText::F_String,
                         engine::FormatArg(std::to_string(EventRaceManager::kNumOfLevelRace)));
    gameObject()->SetActive(true);
}

void PopupJoinEventRace::Hide() { gameObject()->SetActive(false); }
