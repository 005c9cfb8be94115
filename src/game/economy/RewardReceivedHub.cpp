#include "economy/RewardReceivedHub.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

int RewardReceivedHub::GetCacheValue(zentrik::sdk::RES_type type) {
    auto found = cacheResType.find(type);
    return found == cacheResType.end() ? 0 : found->second;
}

void RewardReceivedHub::AddCacheValue(zentrik::sdk::RES_type type, int value) { cacheResType[type] += value; }

bool RewardReceivedHub::RegisterTarget(IResourceTarget* target) {
    if (!target) return false;
    if (std::find(resourceTargets.begin(), resourceTargets.end(), target) != resourceTargets.end()) return false;
    resourceTargets.push_back(target);
    return true;
}

bool RewardReceivedHub::RemoveTarget(IResourceTarget* target) {
    auto found = std::find(resourceTargets.begin(), resourceTargets.end(), target);
    if (found == resourceTargets.end()) return false;
    resourceTargets.erase(found);
    return true;
}

bool RewardReceivedHub::IsInScreen(engine::Transform* transform, const engine::Camera* camera) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform);
    if (!rect) return false;
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    for (const glm::vec3& corner : rect->GetWorldCorners()) {
        const glm::vec2 point = camera ? glm::vec2(camera->WorldToScreenPoint(corner))
                                       : engine::RectTransformUtility::WorldToScreenPoint(corner);
        if (point.x >= 0.0f && point.x <= width && point.y >= 0.0f && point.y <= height) return true;
    }
    return false;
}

IResourceTarget* RewardReceivedHub::GetResourceTarget(zentrik::sdk::RES_type type) {
    // The UI canvas is a screen-space canvas: its boxes convert without a camera.
    for (auto it = resourceTargets.rbegin(); it != resourceTargets.rend(); ++it) {
        IResourceTarget* target = *it;
        if (target->IsValid(type) && IsInScreen(target->GetTransform(), nullptr)) return target;
    }
    return nullptr;
}

MoveTypeReward RewardReceivedHub::GetMoveType(zentrik::sdk::RES_type type) const {
    for (const GroupRewardMoveType& group : groupRewardMoveType)
        if (std::find(group.type.begin(), group.type.end(), type) != group.type.end()) return group.moveTypeReward;
    return MoveTypeReward::Default;
}

std::vector<DataResource> RewardReceivedHub::StandardizationDataResources(const std::vector<DataResource>& rewards) const {
    std::vector<DataResource> merged;
    const auto mergeKind = [&](zentrik::sdk::RES_type kind) {
        DataResource* copy = nullptr;
        for (const DataResource& line : rewards) {
            if (line.resType != kind) continue;
            if (!copy) {
                merged.emplace_back();
                copy = &merged.back();
                copy->CopyData(line);
            } else {
                copy->amount += line.amount;
            }
        }
    };
    const auto priority = [&](zentrik::sdk::RES_type kind) {
        return std::find(listPriorityRestype.begin(), listPriorityRestype.end(), kind) != listPriorityRestype.end();
    };
    for (zentrik::sdk::RES_type kind : listPriorityRestype) {
        const bool seen = std::any_of(merged.begin(), merged.end(), [kind](const DataResource& l) { return l.resType == kind; });
        if (!seen) mergeKind(kind);
    }
    for (const DataResource& line : rewards) {
        if (priority(line.resType)) continue;
        const bool seen = std::any_of(merged.begin(), merged.end(), [&](const DataResource& l) { return l.resType == line.resType; });
        if (!seen) mergeKind(line.resType);
    }
    return merged;
}
