#pragma once
// A row of a recycling list (ScrollPool): it knows its list and the data
// index it shows, and can play its own removal animation.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ScrollPool;

class PoolItemScroll : public engine::Component {
    COMPONENT(, PoolItemScroll)
public:
    // Seconds the row takes to shrink away when removed.
    static constexpr float kRemoveDuration = 0.2f;

    engine::Ref<ScrollPool> scrollPool;
    int Index = 0;

    // Shrinks the row to nothing, then runs the completion.
    virtual void AnimateRemove(std::function<void()> onComplete);

    void SetScrollPool(ScrollPool* pool);
    void SetIndex(int index) { Index = index; }

protected:
    // Only the game's rows (ranking rows, ...) are made.
    PoolItemScroll() = default;
    void OnDisable() override;
};
