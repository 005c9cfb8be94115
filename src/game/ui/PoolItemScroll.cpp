/*
 * Shrinks the row with a tween tagged with the row itself, then calls the completion if there is
 * one; disabling the row kills that tween.
 */
#include "ui/PoolItemScroll.h"

#include "engine/tween/DOTween.h"
#include "engine/tween/Shortcuts.h"
#include "ui/ScrollPool.h"

void PoolItemScroll::AnimateRemove(std::function<void()> onComplete) {
    engine::DOScale(transform(), 0.0f, kRemoveDuration).SetId(this).OnComplete([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
}

void PoolItemScroll::SetScrollPool(ScrollPool* pool) { scrollPool = pool; }

void PoolItemScroll::OnDisable() { engine::DOTween::Kill(this); }
