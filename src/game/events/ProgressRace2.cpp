/*
 * Draws the race's rounds as a row of lines and nodes, and opens a prize preview from a node.
 * UpdateVisual recomputes the whole bar from the current round and the player's counter, both when
 * the bar is enabled and on every update, so no progress is stored here. Start finds the manager
 * and wires the nodes, whose clicks lead to onClickRaceInfor with the round's index.
 */
#include "events/ProgressRace2.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "events/EventRaceManager2.h"
#include "events/FillLine.h"
#include "events/ProgressNode.h"
#include "flow/GameManager.h"
#include "ui/GroupResUI3.h"

void ProgressRace2::Start() {
    // Running the wiring again would add a second listener to each button, and one click would
    // then open the preview twice.
    if (wired_) return;
    wired_ = true;
    if (!raceManager)
        if (GameManager* game = engine::FindObjectOfType<GameManager>())
            raceManager = game->GetManagerComponent<EventRaceManager2>();
    engine::Ref<ProgressRace2> self(this);
    for (std::size_t i = 0; i < progressNodes.size(); ++i)
        if (ProgressNode* node = progressNodes[i].get())
            if (engine::Button* button = node->button.get())
                button->onClick.AddListener([self, i] {
                    if (self) self->onClickRaceInfor(static_cast<int>(i));
                });
}

void ProgressRace2::OnEnable() {
    UpdateVisual();
    if (GroupResUI3* bubble = groupResUI3.get()) bubble->gameObject()->SetActive(false);
}

void ProgressRace2::Update() { UpdateVisual(); }

void ProgressRace2::UpdateVisual() {
    if (fillLines.empty()) return;
    // The round is held within the lines there are: with three lines, round 3 is drawn as index 2,
    // the last one.
    const int round = std::clamp(EventRaceManager2::CURRENT_ROUND(), 0, static_cast<int>(fillLines.size()) - 1);
    const EventRaceManager2* race = raceManager.get();
    // Without a manager the bar still draws, with one level and a start of 0, and the division
    // below stays valid.
    const int levels = race ? race->GetNumOfLevelRace() : 1;
    const int start = race ? race->DataEvent->startLevel : 0;
    // With a start of 40, a counter of 47 and 10 levels, done is 7 and the current line fills to
    // 0.7. A counter below the start counts as 0, and one past the end as full.
    const int done = std::clamp(EventRaceBase::PlayerCounter() - start, 0, levels);
    for (std::size_t i = 0; i < fillLines.size(); ++i) {
        const int index = static_cast<int>(i);
        const float share = index < round   ? 1.0f
                            : index > round ? 0.0f
                                            : static_cast<float>(done) / static_cast<float>(levels);
        if (FillLine* line = fillLines[i].get()) line->SetFillAmount(share);
        // The two lists may differ in length; a line without a node is still filled.
        if (i < progressNodes.size())
            if (ProgressNode* node = progressNodes[i].get()) {
                node->EnableComplete(index < round);
                node->EnablePlayer(index == round);
            }
    }
}

void ProgressRace2::onClickRaceInfor(int round) {
    GroupResUI3* bubble = groupResUI3.get();
    const EventRaceManager2* race = raceManager.get();
    if (!bubble || !race) return;
    // The cast turns a negative round into a huge number, so this one comparison rejects both ends
    // of the range.
    if (static_cast<std::size_t>(round) < progressNodes.size())
        if (ProgressNode* node = progressNodes[static_cast<std::size_t>(round)].get())
            bubble->SetAnchorPreview(dynamic_cast<engine::RectTransform*>(node->transform()));
    const std::vector<DB_GroupDataResource> prizes = race->GetGiftRanking(round);
    // A round with fewer than three groups passes empty lists for the missing ones.
    auto group = [&prizes](std::size_t i) { return i < prizes.size() ? prizes[i].data : std::vector<DataResource>{}; };
    bubble->Initialized(group(0), group(1), group(2));
}
