/*
 * Takes a pooled pop, places it where a screen point falls inside the controller's rectangle, and
 * fills it with one reward line.
 */
#include "economy/PopTextRewardController.h"

#include "economy/FirstInactivePool.h"
#include "economy/PopTextReward.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

PopTextReward* PopTextRewardController::GetPopText() {
    PopTextReward* pop = TakeFirstInactive(listPopText, popTextPrefab, transform());
    if (pop) pop->gameObject()->SetActive(true);
    return pop;
}

void PopTextRewardController::ShowPopText(const DataResource& line, glm::vec2 screenPoint, float scale) {
    PopTextReward* pop = GetPopText();
    if (!pop) return;
    pop->transform()->set_localScale(glm::vec3(scale));
    // Without a rectangle this stays zero, and the pop goes to its parent's origin instead of the
    // screen point.
    glm::vec2 local{0.0f};
    if (rectTransform) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform.get(), screenPoint, local);
    pop->transform()->set_localPosition(glm::vec3(local, 0.0f));
    pop->Initialize(line);
}
