/*
 * Recycles a small window of row objects along a tall content, so that up to poolSize rows stand
 * for TotalCount entries. Initialized measures the row template, sizes the window and the content
 * and fills the first rows; after that, scroll changes reach UpdateVisibleItems, which moves rows
 * from one end to the other. pooledItems stays in data order with consecutive indices from
 * topIndex, and the code that adds or renumbers rows relies on that. Initialized has to come
 * first, since itemHeight, poolSize and OnProvideData are set there. RemoveItemAt freezes the
 * recycling while its row shrinks away.
 */
#include "ui/ScrollPool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/loop/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace {
using engine::RectTransformOf;
} // namespace

void ScrollPool::Start() {
    // The listener captures this, so its token is kept for OnDestroy to take it off the view
    // again.
    if (engine::ScrollRect* view = scrollRect.get())
        valueChangedToken_ = view->onValueChanged.AddListener([this](glm::vec2) { UpdateVisibleItems(); });
}

void ScrollPool::OnDestroy() {
    if (engine::ScrollRect* view = scrollRect.get()) view->onValueChanged.RemoveListener(valueChangedToken_);
}

void ScrollPool::OnDisable() {
    // The smooth scroll stops with the list (routines end when it is disabled).
    smoothRoutine_ = 0;
    if (content) engine::DOTween::Kill(content.get());
    engine::DOTween::Kill(this);
    // Besides Initialized, the removal's own callback is what clears this flag; a list disabled in
    // mid-removal could otherwise come back with its window frozen.
    isBlockUpdateVisibleItems = false;
    // A row cut off in the middle of its removal comes back whole.
    if (PoolItemScroll* row = removing_.get()) row->transform()->set_localScale(glm::vec3(1.0f));
    removing_ = {};
}

float ScrollPool::ViewportHeight() const {
    engine::ScrollRect* view = scrollRect.get();
    engine::RectTransform* rect = view ? view->viewRect() : nullptr;
    // Without a view the height counts as 0, which leaves a window of just the kExtraRows rows.
    return rect ? rect->rect().height : 0.0f;
}

float ScrollPool::ViewportWidth() const {
    engine::ScrollRect* view = scrollRect.get();
    engine::RectTransform* rect = view ? view->viewRect() : nullptr;
    return rect ? rect->rect().width : 0.0f;
}

float ScrollPool::ContentHeightFor(int total) const {
    // Each row brings one spacing with it, and the last one's is taken off again: 20 rows of 100
    // with spacing 10 and padding 8 + 8 give 110 * 20 - 10 + 16 = 2206.
    const float height =
        itemHeight * static_cast<float>(total) - itemSpacing + static_cast<float>(padding.top + padding.bottom);
    // With no rows and no padding the sum is minus one spacing, hence the floor at zero.
    return std::max(0.0f, height);
}

void ScrollPool::SetContentHeight(float height) {
    if (engine::RectTransform* c = content.get())
        c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void ScrollPool::Initialized(int totalCount, ProvideData provideData) {
    OnProvideData = std::move(provideData);
    isBlockUpdateVisibleItems = false;
    TotalCount = std::max(0, totalCount);
    if (!holder && content) holder = content.get();

    // Rows of an earlier list go back first, so the window is refilled from index 0 with the new
    // provider.
    ReleaseAll();
    // The negative start value means not measured yet; later calls reuse the height, while
    // itemHeight is worked out anew in case itemSpacing changed.
    if (templateHeight_ < 0.0f) {
        // The row template's height, read from one row made from it.
        PoolItemScroll* probe = Pool().Get();
        templateHeight_ = probe ? RectTransformOf(probe)->rect().height : 0.0f;
        if (probe) Pool().Release(probe);
    }
    itemHeight = templateHeight_ + itemSpacing;
    if (itemHeight <= 0.0f) {
        engine::Log::Error("ScrollPool: row height must be positive, got " + std::to_string(itemHeight));
        // The window size below and the scroll arithmetic divide by itemHeight, so it must not
        // stay at zero or less.
        itemHeight = 1.0f;
    }
    // A view of 500 with rows of 110 shows 4.55 rows, rounded up to 5; with the 2 extra rows the
    // window is 7.
    poolSize = static_cast<int>(std::ceil(ViewportHeight() / itemHeight)) + kExtraRows;

    SetContentHeight(ContentHeightFor(TotalCount));
    UpdateParentContentSize();

    topIndex = 0;
    FillWindowFromTop();
}

void ScrollPool::PlaceItem(PoolItemScroll* item) const {
    // Content grows downwards, so y is negative: index 3 with top padding 8 and itemHeight 110
    // sits at -8 - 330 = -338. Unequal side paddings shift the row by their difference.
    RectTransformOf(item)->set_anchoredPosition(glm::vec2(static_cast<float>(padding.left - padding.right),
                                                 -static_cast<float>(padding.top) - itemHeight * static_cast<float>(item->Index)));
}

void ScrollPool::ApplyChildSizing(PoolItemScroll* item) {
    if (!controlChildSize || !item) return;
    // The width comes from the view, not from the content: a view of 400 with 10 of padding on
    // each side gives rows of 380.
    RectTransformOf(item)->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                            ViewportWidth() - static_cast<float>(padding.left + padding.right));
}

void ScrollPool::UpdateParentContentSize() {
    engine::RectTransform* parent = parentContent.get();
    if (!parent) return;
    // The outer list is as tall as its active children together; hidden blocks add nothing. It has
    // to be measured again after each change of this list's content height.
    float height = 0.0f;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(parent->GetChild(i));
        if (child && child->gameObject()->activeInHierarchy()) height += child->rect().height;
    }
    parent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void ScrollPool::ReleaseItem(PoolItemScroll* item) {
    if (!item) return;
    // Forgotten here so that OnDisable does not reset the scale of a row that has already gone
    // back to the pool.
    if (removing_.get() == item) removing_ = {};
    Pool().Release(item);
}

void ScrollPool::ReleaseAll() {
    for (auto& row : pooledItems) ReleaseItem(row.get());
    pooledItems.clear();
}

void ScrollPool::CreateNewItemAt(int dataIndex, bool atEnd) {
    if (dataIndex < 0 || dataIndex >= TotalCount) {
        engine::Log::Error("ScrollPool: no data row " + std::to_string(dataIndex) + " of " +
                           std::to_string(TotalCount));
        return;
    }
    PoolItemScroll* item = Pool().Get();
    if (!item) return;
    if (atEnd)
        pooledItems.emplace_back(item);
    else
        pooledItems.insert(pooledItems.begin(), engine::Ref<PoolItemScroll>(item));
    item->SetScrollPool(this);
    // The index is set before the provider fills the row and before PlaceItem, which works out the
    // position from item->Index.
    item->SetIndex(dataIndex);
    if (OnProvideData) OnProvideData(item, dataIndex);
    PlaceItem(item);
    ApplyChildSizing(item);
}

bool ScrollPool::CreateNewItemAtEnd() {
    // With no live row the window restarts at its top.
    const int next = pooledItems.empty() ? std::max(0, topIndex) : pooledItems.back()->Index + 1;
    if (next >= TotalCount) return false;
    CreateNewItemAt(next, true);
    return true;
}

bool ScrollPool::CreateNewItemAtTop() {
    if (pooledItems.empty()) {
        // With no live row the window is rebuilt upwards from its last row.
        const int last = std::min(std::max(0, topIndex) + poolSize, TotalCount) - 1;
        if (last < 0) return false;
        CreateNewItemAt(last, false);
        return true;
    }
    const int first = pooledItems.front()->Index;
    // The second test stops the window from growing once it has as many rows as there are entries.
    if (first <= 0 || static_cast<int>(pooledItems.size()) >= TotalCount) return false;
    CreateNewItemAt(first - 1, false);
    return true;
}

void ScrollPool::FillWindowFromTop() {
    while (static_cast<int>(pooledItems.size()) < poolSize && CreateNewItemAtEnd()) {
    }
}

void ScrollPool::UpdateVisibleItems(bool) {
    // Until Initialized has run, itemHeight is 0 and there is no window to move.
    if (isBlockUpdateVisibleItems || !content || itemHeight <= 0.0f) return;
    float y = content->anchoredPosition().y;
    if (parentContent) y += parentContent->anchoredPosition().y;
    // The window's top stops where its last row is the last entry: 20 entries with a window of 7
    // give 13, and a list shorter than the window gives 0.
    const int maxTop = std::max(0, TotalCount - poolSize);
    // An offset of 250 with top padding 8 and rows of 110 gives 242 / 110 = 2.2, so row 2 becomes
    // the top. The clamp absorbs the overshoot when the list is pulled past either end.
    const int newTop =
        std::clamp(static_cast<int>(std::floor((y - static_cast<float>(padding.top)) / itemHeight)), 0, maxTop);
    if (newTop == topIndex) return;
    // A jump longer than the window replaces every row once: from top 0 to 13 with a window of 7,
    // seven rows are recycled, not thirteen.
    const int count = std::min(poolSize, std::abs(newTop - topIndex));
    const bool down = newTop > topIndex;
    // Has to be set before rows are created: if the loops below empty the window,
    // CreateNewItemAtEnd and CreateNewItemAtTop take their starting index from it.
    topIndex = newTop;
    const int windowEnd = std::min(topIndex + poolSize, TotalCount);
    if (down) {
        // Rows are released before new ones are asked for, so the pool can hand the same objects
        // out again. Going from top 0 to 2 with a window of 7, rows 0 and 1 leave and 7 and 8 join
        // at the end.
        for (int i = 0; i < count && !pooledItems.empty(); ++i) {
            ReleaseItem(pooledItems.front().get());
            pooledItems.erase(pooledItems.begin());
        }
        for (int i = 0; i < count; ++i) {
            if (!pooledItems.empty() && pooledItems.back()->Index + 1 >= windowEnd) break;
            if (!CreateNewItemAtEnd()) break;
        }
    } else {
        for (int i = 0; i < count && !pooledItems.empty(); ++i) {
            ReleaseItem(pooledItems.back().get());
            pooledItems.pop_back();
        }
        for (int i = 0; i < count; ++i) {
            // Going up, the window is complete once its first row is topIndex.
            if (!pooledItems.empty() && pooledItems.front()->Index <= topIndex) break;
            if (!CreateNewItemAtTop()) break;
        }
    }
}

void ScrollPool::RemoveItemAt(int dataIndex, std::function<void()> onComplete) {
    auto found = std::find_if(pooledItems.begin(), pooledItems.end(),
                              [dataIndex](const engine::Ref<PoolItemScroll>& row) { return row && row->Index == dataIndex; });
    // An entry outside the window has no row to animate: the completion runs at once and
    // TotalCount stays unchanged.
    if (found == pooledItems.end()) {
        if (onComplete) onComplete();
        return;
    }
    PoolItemScroll* row = found->get();
    // The window holds still while the row shrinks, so the row cannot be
    // recycled for another index under the animation.
    isBlockUpdateVisibleItems = true;
    removing_ = row;
    engine::Ref<ScrollPool> self(this);
    engine::Ref<PoolItemScroll> rowRef(row);
    row->AnimateRemove([self, rowRef, onComplete = std::move(onComplete)]() mutable {
        // The animation ends later, when the list or the row may be gone, so both are looked up
        // again through their references.
        ScrollPool* pool = self.get();
        if (!pool) return;
        pool->isBlockUpdateVisibleItems = false;
        pool->removing_ = {};
        auto& items = pool->pooledItems;
        items.erase(std::remove_if(items.begin(), items.end(),
                                   [&rowRef](const engine::Ref<PoolItemScroll>& r) { return !r || r.get() == rowRef.get(); }),
                    items.end());
        // The removed row is destroyed, not returned to the pool.
        if (PoolItemScroll* gone = rowRef.get()) engine::Object::Destroy(gone->gameObject());
        pool->TotalCount = std::max(0, pool->TotalCount - 1);
        pool->UpdateParentContentSize();

        // Rows behind the gap move up by one and keep the content they were filled with: with rows
        // 2 to 8 alive and 4 removed, 5 to 8 become 4 to 7. OnProvideData is not called for them.
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i]->SetIndex(static_cast<int>(i) + pool->topIndex);
            pool->PlaceItem(items[i].get());
        }
        // The freed place is filled from below if possible. The provider is then asked with the
        // new numbering, before onComplete runs. At the list's end a row is added above instead
        // and topIndex follows it: 10 entries, rows 3 to 9, remove 9, and the window becomes 2 to
        // 8.
        if (!pool->CreateNewItemAtEnd()) {
            pool->CreateNewItemAtTop();
            pool->topIndex = items.empty() ? 0 : items.front()->Index;
        }

        engine::RectTransform* c = pool->content.get();
        if (c) {
            // The resize carries the content as its id, so a newer removal, Refresh or OnDisable
            // can stop it before setting another height.
            engine::DOTween::Kill(c);
            engine::DOTween::To([c] { return c->rect().height; },
                                [self, c](float h) {
                                    c->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
                                    if (ScrollPool* p = self.get()) p->UpdateParentContentSize();
                                },
                                pool->ContentHeightFor(pool->TotalCount), kRemoveResizeDuration)
                .SetId(c)
                .OnComplete([self] {
                    if (ScrollPool* p = self.get()) p->UpdateParentContentSize();
                });
        }
        // The completion waits as long as the resize takes, under the pool's own id: Refresh stops
        // the resize but leaves this pending, while OnDisable stops both.
        engine::DOTween::Kill(pool);
        engine::DOTween::Sequence()
            .AppendInterval(kRemoveResizeDuration)
            .AppendCallback([onComplete = std::move(onComplete)] {
                if (onComplete) onComplete();
            })
            .SetId(pool);
    });
}

void ScrollPool::Refresh(int totalCount) {
    // A resize still running from a removal would go on writing its old target over the height set
    // below.
    if (content) engine::DOTween::Kill(content.get());
    TotalCount = std::max(0, totalCount);
    SetContentHeight(ContentHeightFor(TotalCount));
    UpdateParentContentSize();
    // A list that shrank under a scrolled window keeps a window it can show.
    topIndex = std::clamp(topIndex, 0, std::max(0, TotalCount - poolSize));

    std::vector<engine::Ref<PoolItemScroll>> kept;
    for (std::size_t i = 0; i < pooledItems.size(); ++i) {
        PoolItemScroll* row = pooledItems[i].get();
        if (!row) continue;
        // Counting the kept rows, not the loop's position, leaves no hole in the indices when a
        // dead reference is skipped. With a window of 7 at top 13 and the list cut to 10 entries,
        // the top becomes 3 and the rows 3 to 9.
        const int index = topIndex + static_cast<int>(kept.size());
        if (index < TotalCount) {
            row->SetIndex(index);
            if (OnProvideData) OnProvideData(row, index);
            PlaceItem(row);
            kept.emplace_back(row);
        } else {
            ReleaseItem(row);
        }
    }
    pooledItems = std::move(kept);
    // A list that grew may have room for more rows than were alive.
    FillWindowFromTop();
}

void ScrollPool::ScrollToIndex(int index, bool jump, bool smooth, float duration, int skipThreshold) {
    if (TotalCount <= 0) return; // no row to bring to the top
    index = std::clamp(index, 0, TotalCount - 1);
    // Near the end the window cannot start at the wanted row: index 18 of 20 with a window of 7
    // starts at 13.
    const int newTop = std::min(index, std::max(0, TotalCount - poolSize));
    if (jump || std::abs(newTop - topIndex) > skipThreshold) {
        // A long way: the window is rebuilt at its destination at once.
        ReleaseAll();
        topIndex = newTop;
        FillWindowFromTop();
    }
    // The opposite of the row's y in PlaceItem, which brings its upper edge to the top of the
    // view: index 3 gives 330 + 8 = 338.
    const float targetY = itemHeight * static_cast<float>(index) + static_cast<float>(padding.top);
    if (smooth) {
        // Two routines running together would both write the content's position each frame.
        if (smoothRoutine_) StopCoroutine(smoothRoutine_);
        smoothRoutine_ = StartCoroutine(SmoothScrollTo(targetY, duration));
        return;
    }
    if (engine::RectTransform* c = content.get()) {
        c->set_anchoredPosition(glm::vec2(c->anchoredPosition().x, targetY));
        UpdateVisibleItems();
    }
}

engine::Routine ScrollPool::SmoothScrollTo(float targetY, float duration) {
    engine::RectTransform* c = content.get();
    if (!c) co_return;
    const float startY = c->anchoredPosition().y;
    float clock = 0.0f;
    while (true) {
        clock += engine::Time::deltaTime();
        // The last step sets the exact target, and a duration of zero or less ends here in the
        // first pass, before any division.
        if (clock >= duration) {
            c->set_anchoredPosition(glm::vec2(c->anchoredPosition().x, targetY));
            UpdateVisibleItems();
            break;
        }
        const float t = std::clamp(duration > 0.0f ? clock / duration : 1.0f, 0.0f, 1.0f);
        // Linear from the starting offset: from 0 to 338 over 0.3 s, the content stands at 169
        // after 0.15 s. The window is moved along at each step.
        c->set_anchoredPosition(glm::vec2(c->anchoredPosition().x, startY + (targetY - startY) * t));
        UpdateVisibleItems();
        co_await engine::NextFrame();
    }
    smoothRoutine_ = 0;
}
