#include "ui/ResUI.h"

#include "economy/RewardVisualClaim.h"
#include "economy/VisualClaimBase.h"

void ResUI::Init(const DataResource* line, std::function<void()>) {
    if (!line) return;
    data = *line;
    hasData_ = true;
    if (rewardVisualClaim) rewardVisualClaim->Initialize(data);
}

VisualClaimBase* ResUI::GetVisual() const {
    if (!hasData_ || !rewardVisualClaim) return nullptr;
    return rewardVisualClaim->GetVisual(data.resType);
}
