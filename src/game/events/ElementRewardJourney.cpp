/*
 * Builds one view per reward line and shows how far the milestone has come: reached, then claimed.
 * Initialized stores the milestone and calls ResetUI, which rebuilds the views and fills the list
 * of visuals that ClaimReward later plays one after another. The last visual of a claim carries
 * the panel's final step.
 */
#include "events/ElementRewardJourney.h"

#include <memory>

#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "events/JourneyManager.h"
#include "events/JourneyPanel.h"
#include "ui/ResUI.h"

namespace EventJourney {

void ElementRewardJourney::Initialized(const EventJourney::DataRewardJourney& milestone, JourneyPanel* panel,
                                       int position) {
    dataReward = milestone;
    journeyPanel = panel;
    index = position;
    gameObject()->SetActive(true);
    ResetUI();
}

void ElementRewardJourney::ResetUI() {
    // The old views go first, so a repeated call replaces the lines and does not double them.
    for (const engine::Ref<ResUI>& view : listResUIs)
        if (ResUI* old = view.get()) engine::Object::Destroy(old->gameObject());
    listResUIs.clear();
    listDatasReward.clear();
    engine::Transform* parent = _resUIParent ? _resUIParent->gameObject()->transform() : transform();
    if (_resUIPrefab.build) {
        for (const DataResource& line : dataReward.dataResources) {
            engine::GameObject* view = engine::Instantiate(_resUIPrefab, parent);
            view->SetActive(true);
            auto* entry = view->GetComponent<ResUI>();
            if (entry) {
                entry->Init(&line);
                listResUIs.emplace_back(entry);
            }
            if (auto* visual = view->GetComponent<RewardJourneyVisualUI>()) {
                visual->line = line;
                listDatasReward.emplace_back(visual);
            }
        }
    }
    JourneyManager* journey = JourneyManager::Instance();
    if (engine::Text* level = _txtLevel.get()) level->set_text(engine::Format("{0}", dataReward.Level));
    // Reached and claimed are separate tests, one on the level and one on the row's index. With
    // Level 30 and index 4, LevelCompleted 30 and RewardCompleted 3 show the mark without ticks;
    // the ticks come at RewardCompleted 4.
    const bool reached = journey->LevelCompleted() >= dataReward.Level;
    if (engine::GameObject* mark = _objCompeleted.get()) mark->SetActive(reached);
    if (engine::GameObject* lock = _objLock.get()) lock->SetActive(!reached);
    const bool claimed = journey->RewardCompleted() >= index;
    for (const engine::Ref<RewardJourneyVisualUI>& visual : listDatasReward)
        if (RewardJourneyVisualUI* line = visual.get()) line->SetTick(claimed);
}

engine::Routine ElementRewardJourney::ClaimReward(std::function<void()> onCompleted, std::vector<DataResource> merged,
                                                  bool isClaim) {
    // Panel and visuals are copied because the routine pauses between lines, and a ResetUI in a
    // pause clears listDatasReward. The loop then still walks its own list and skips visuals that
    // are gone.
    engine::Ref<JourneyPanel> panel = journeyPanel;
    const std::vector<engine::Ref<RewardJourneyVisualUI>> visuals = listDatasReward;
    for (std::size_t i = 0; i < visuals.size(); ++i) {
        RewardJourneyVisualUI* visual = visuals[i].get();
        if (!visual) continue;
        std::function<void()> finalStep;
        // The final step goes to the last line alone: with three lines, i = 2 gets it and the
        // others get an empty function.
        if (isClaim && i + 1 == visuals.size())
            finalStep = [panel, merged] {
                if (JourneyPanel* tab = panel.get()) tab->RunFinalStep(merged);
            };
        visual->ClaimVisual(std::move(finalStep));
        co_await engine::WaitForSeconds(JourneyPanel::kLineGap);
    }
    // A last row without line views still hands the claim on.
    if (isClaim && visuals.empty())
        if (JourneyPanel* tab = panel.get()) tab->RunFinalStep(merged);
    co_await engine::NextFrame();
    if (onCompleted) onCompleted();
}

} // namespace EventJourney
