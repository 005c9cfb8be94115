/*
 * Fills a quest row from its table entry, hands a pending tutorial step to whoever asks, and stops
 * the row's tweens when it is disabled.
 */
#include "meta/BuildingQuestContainer.h"

#include <string>
#include <utility>

#include "core/MutilLanguage.h"
#include "engine/tween/DOTween.h"

void BuildingQuestContainer::Initialize(const DB_BuildingQuest* quest) {
    // Only the pointer is kept, so the quest table must outlive the row.
    BuildingQuest = quest;
    if (!quest) return;
    if (engine::Image* icon = iconBuilding.get()) icon->set_sprite(quest->icon);
    if (engine::Text* cost = txtCost.get()) cost->set_text(std::to_string(quest->require));
    if (engine::Text* text = txtDescription.get())
        text->set_text(MutilLanguage::getStringWithKeyNormal(quest->description, quest->description));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->set_sizeDelta(defaultSize);
}

bool BuildingQuestContainer::ShowTutorial() {
    // Cleared before it runs, so a step may set the next one without losing it.
    std::function<void()> step = std::exchange(OnShowTutorial, nullptr);
    if (!step) return false;
    step();
    return true;
}

void BuildingQuestContainer::OnDisable() {
    engine::DOTween::Kill(transform());
    if (engine::Button* button = btnBuilding.get()) engine::DOTween::Kill(button->transform());
}
