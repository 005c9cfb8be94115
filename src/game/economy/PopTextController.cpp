/*
 * Takes a hidden pop from the pool, places it and starts it; the pop frees itself by hiding when
 * done.
 */
#include "economy/PopTextController.h"

#include "economy/FirstInactivePool.h"
#include "economy/PopText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

PopText* PopTextController::GetPopText() {
    PopText* pop = TakeFirstInactive(listPopText, popTextPrefab, transform());
    if (pop) pop->gameObject()->SetActive(true);
    return pop;
}

void PopTextController::ShowPopText(const std::string& text, glm::vec2 screenPoint, int sortingOrder) {
    PopText* pop = GetPopText();
    if (!pop) return;
    glm::vec2 local{0.0f};
    // Without a rectTransform the point stays zero and the pop appears at its parent's origin.
    if (rectTransform) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform.get(), screenPoint, local);
    pop->transform()->set_localPosition(glm::vec3(local, 0.0f));
    pop->Initialize(text, sortingOrder);
}
