/*
 * Wires the join panel's buttons and fills its texts. Show stores the visual and the close
 * callback, then builds the texts from the current round. A join click reads the stored visual at
 * that moment, so it does nothing until Show has supplied one. The extended panel adds its prize
 * buttons to the base wiring and refreshes its countdown from the event config on every update.
 */
#include "events/PopupJoinEventRace2.h"

#include <utility>

#include "core/ConfigManager.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/EventRaceManager2.h"
#include "events/RaceScreens.h"
#include "events/VisualEventRace2.h"
#include "flow/GameManager.h"
#include "ui/GroupResUI2.h"
#include "ui/UIExtention.h"

namespace Vornic {

std::string PopupJoinEventRace2::RoundSuffix(int round) {
    switch (round) {
    case 0: return " I";
    case 1: return " II";
    case 2: return " III";
    default: return {};
    }
}

void PopupJoinEventRace2::Start() {
    engine::Ref<PopupJoinEventRace2> self(this);
    if (engine::Button* join = btnJoin.get())
        join->onClick.AddListener([self] {
            // The listener keeps a Ref and tests it on the click, since the button can outlast the
            // panel's setup.
            if (!self) return;
            if (VisualEventRace2* visual = self->controller.get()) visual->JoinEvent();
        });
    race_screens::WireCloseButton(btnClose.get(), this);
}

void PopupJoinEventRace2::Show(VisualEventRace2* visual, std::function<void()> onClose) {
    controller = visual;
    onClickClose = std::move(onClose);
    const int round = EventRaceManager2::CURRENT_ROUND();
    // Without a visual, or without a manager on it, the description falls back to 5 levels.
    const EventRaceManager2* race = visual ? visual->raceManager.get() : nullptr;
    const int levels = race ? race->GetNumOfLevelRace() : 5;
    UIExtention::SetText(decsText.get(), "_morvel_race_decs", 1.0f, zentrik::sdk::StateCapText::FirstCap,
                         zentrik::sdk::FormatText::F_String, engine::FormatArg(std::to_string(levels)));
    UIExtention::SetText(joinText.get(), round != 0 ? "_continue" : "_join", 1.0f,
                         zentrik::sdk::StateCapText::FirstCap);
    const std::string suffix = RoundSuffix(round);
    // With the default prefix, round 1 reads "RACE II". A round outside 0 to 2 has no suffix and
    // leaves the title as it was.
    if (engine::Text* title = titleText.get())
        if (!suffix.empty()) title->set_text(prefixName + suffix);
    gameObject()->SetActive(true);
}

void PopupJoinEventRace2::Hide() { gameObject()->SetActive(false); }

void PopupJoinEventRace2Update::Start() {
    // This override replaces the base Start, so it must call it, or the join and close buttons
    // would get no listeners.
    PopupJoinEventRace2::Start();
    // A manager that is already set is kept; the scene is searched only when there is none.
    if (!raceManager)
        if (GameManager* game = engine::FindObjectOfType<GameManager>())
            raceManager = game->GetManagerComponent<EventRaceManager2>();
    engine::Ref<PopupJoinEventRace2Update> self(this);
    // The index is captured by value, so each button keeps its own place in the prize ranking
    // after the loop has ended.
    for (std::size_t i = 0; i < btnRankInfor.size(); ++i)
        if (engine::Button* button = btnRankInfor[i].get())
            button->onClick.AddListener([self, i] {
                PopupJoinEventRace2Update* panel = self.get();
                if (!panel || !panel->raceManager) return;
                race_screens::ShowPrizePreview(panel->groupResUI2.get(), panel->btnRankInfor,
                                               panel->raceManager->GetGiftRanking(), static_cast<int>(i));
            });
}

void PopupJoinEventRace2Update::OnEnable() {
    // A preview left open at the last showing must not greet the player at the next one.
    if (GroupResUI2* bubble = groupResUI2.get()) bubble->gameObject()->SetActive(false);
}

void PopupJoinEventRace2Update::Update() {
    const EventNoelConfig noel = ConfigManager::Instance()->GetDataNoelEventConfig();
    // The countdown takes a start and a length, not an end: a window from 1000 to 4600 is passed
    // as 1000 and 3600.
    race_screens::CountDown(txtTime.get(), noel.startTime, noel.endTime - noel.startTime);
}

} // namespace Vornic
