/*
 * Spawns a reward group under its own transform at a given screen point and fills it with the
 * lines.
 */
#include "economy/UIRewardReceived.h"

#include "economy/RewardUIGroup.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

void UIRewardReceived::ShowRewardReceive(const std::vector<DataResource>& lines, glm::vec2 screenPoint) {
    auto* group = engine::Instantiate<RewardUIGroup>(rewardUIGroupPrefab, transform());
    if (!group) return;
    // Without a RectTransform of its own this stays zero, and the group sits at the parent's
    // origin.
    glm::vec2 local{0.0f};
    // The interface canvas is drawn in screen space: no camera converts.
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform()))
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(own, screenPoint, local);
    group->transform()->set_localPosition(glm::vec3(local, 0.0f));
    group->Initialize(lines);
}
