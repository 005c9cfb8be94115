/*
 * Awake records the authored positions, and each OnEnable places the elements from them, with or
 * without the group's offset. Starting from the record keeps repeated enables from adding the
 * offset up.
 */
#include "ads/AdjustUIIncludeAdsNative.h"

void AdjustUIIncludeAdsNative::Awake() {
    for (GroupPostion& group : groupPosition) {
        if (group.rect.empty()) continue;
        group.RootPosition.clear();
        // A missing rect still gets an entry, so both lists stay matched by index.
        for (const engine::Ref<engine::RectTransform>& rect : group.rect)
            group.RootPosition.push_back(rect ? rect->anchoredPosition() : glm::vec2{0.0f, 0.0f});
    }
}

void AdjustUIIncludeAdsNative::OnEnable() {
    const UINativeAds* panel = uiNativeAds.get();
    // Without a panel the elements go to their authored places.
    const bool adjust = panel && panel->IsAdjustPosition();
    for (GroupPostion& group : groupPosition) {
        for (std::size_t i = 0; i < group.rect.size() && i < group.RootPosition.size(); ++i) {
            engine::RectTransform* rect = group.rect[i].get();
            if (!rect) continue;
            rect->set_anchoredPosition(group.RootPosition[i] + (adjust ? group.offsetNewPosition : glm::vec2{0.0f, 0.0f}));
        }
    }
}
