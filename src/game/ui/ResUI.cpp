/*
 * Keeps a copy of a reward line and hands it to rewardVisualClaim, which is later asked for the
 * drawing by the line's kind.
 */
#include "ui/ResUI.h"

#include "economy/RewardVisualClaim.h"
#include "economy/VisualClaimBase.h"
#include "engine/core/GameObject.h"

void ResUI::Init(const DataResource* line, std::function<void()>) {
    if (!line) return;
    data = *line;
    hasData_ = true;
    if (rewardVisualClaim) rewardVisualClaim->Initialize(data);
}

void ResUI::InitAll(const std::vector<engine::Ref<ResUI>>& views, const std::vector<DataResource>& lines) {
    for (std::size_t i = 0; i < views.size(); ++i)
        if (ResUI* view = views[i].get()) {
            // With five views and three lines, the first three are shown and filled and the last
            // two hidden.
            const bool shown = i < lines.size();
            view->gameObject()->SetActive(shown);
            if (shown) view->Init(&lines[i]);
        }
}

VisualClaimBase* ResUI::GetVisual() const {
    if (!hasData_ || !rewardVisualClaim) return nullptr;
    return rewardVisualClaim->GetVisual(data.resType);
}
