/*
 * Each enable hides all the listed visuals and activates the next one from a shuffled waiting
 * list, which is refilled from listVisual once it has run empty.
 */
#include "ui/VisualTransitionController.h"

#include "core/MasterExtention.h"

void VisualTransitionController::OnEnable() {
    if (listVisualWaitingShow.empty()) {
        listVisualWaitingShow = listVisual;
        master::MasterExtention::Shuffle(listVisualWaitingShow);
    }
    for (const engine::Ref<engine::GameObject>& visual : listVisual)
        if (visual) visual->SetActive(false);
    // Still empty here only when listVisual is empty too; front() needs an element.
    if (listVisualWaitingShow.empty()) return;
    if (engine::GameObject* next = listVisualWaitingShow.front().get()) next->SetActive(true);
    listVisualWaitingShow.erase(listVisualWaitingShow.begin());
}
