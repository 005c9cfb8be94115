#pragma once
// A long vertical list (the global ranking) that keeps alive only the rows of
// a window a little taller than the view: rows leaving the window go back to
// the pool and come out again, refilled, at the other end.

#include <functional>
#include <vector>

#include "core/PoolTemplate.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/loop/Routine.h"
#include "engine/ui/RectOffset.h"
#include "ui/PoolItemScroll.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

class ScrollPool : public PoolTemplate<PoolItemScroll> {
    COMPONENT(, ScrollPool)
public:
    // Rows kept alive beyond the ones the view shows at once.
    static constexpr int kExtraRows = 2;
    // Seconds the content takes to shrink after a removal, and the pause
    // before the removal's completion.
    static constexpr float kRemoveResizeDuration = 0.2f;

    using ProvideData = std::function<void(PoolItemScroll*, int)>;

    // Set by the scene.
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> parentContent; // an outer block list holding this one, optional
    engine::RectOffset padding;
    float itemSpacing = 0.0f;
    bool controlChildSize = false;

    int TotalCount = 0;
    float itemHeight = 0.0f;
    int poolSize = 0;
    int topIndex = -1;
    std::vector<engine::Ref<PoolItemScroll>> pooledItems;
    ProvideData OnProvideData;
    bool isBlockUpdateVisibleItems = false;

    const std::vector<engine::Ref<PoolItemScroll>>& PooledItems() const { return pooledItems; }

    void Initialized(int totalCount, ProvideData provideData);
    void UpdateVisibleItems(bool force = false);
    bool CreateNewItemAtEnd();
    bool CreateNewItemAtTop();
    void CreateNewItemAt(int dataIndex, bool atEnd);
    void RemoveItemAt(int dataIndex, std::function<void()> onComplete);
    void Refresh(int totalCount);
    void ScrollToIndex(int index, bool jump = false, bool smooth = false, float duration = 0.3f,
                       int skipThreshold = 10);
    void UpdateParentContentSize();
    void ApplyChildSizing(PoolItemScroll* item);

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float ViewportHeight() const;
    float ViewportWidth() const;
    float ContentHeightFor(int total) const;
    void SetContentHeight(float height);
    void PlaceItem(PoolItemScroll* item) const;
    void ReleaseItem(PoolItemScroll* item);
    void ReleaseAll();
    // Fills the window from topIndex with rows, up to poolSize and TotalCount.
    void FillWindowFromTop();
    engine::Routine SmoothScrollTo(float targetY, float duration);

    float templateHeight_ = -1.0f;
    engine::RoutineId smoothRoutine_ = 0;
    engine::EventToken valueChangedToken_{};
    // The row shrinking away, while a removal runs.
    engine::Ref<PoolItemScroll> removing_;
};
