/*
 * Shows one reward list in a bubble that pops in at its anchor. Initialized stores the items and
 * runs ClickPreview, which fills the list, restarts the pop and leaves the fitting to a coroutine;
 * Update hides the holder once a pointer is held.
 */
#include "ui/GroupResUI2.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "ui/ListResUI.h"
#include "ui/PreviewBubble.h"

using namespace preview_bubble;

void GroupResUI2::Initialized(const std::vector<DataResource>& list) {
    items = list;
    gameObject()->SetActive(true);
    ClickPreview();
}

void GroupResUI2::SetAnchorPreview(engine::RectTransform* anchor) {
    anchorPreview = anchor;
    if (!anchor) return;
    transform()->set_position(anchor->position());
    // The offset is read only here, so SetOffset has to come before this call. Starting from the
    // anchor's position each time keeps it from adding up.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
        rect->set_anchoredPosition(rect->anchoredPosition() + offsetPreview);
}

void GroupResUI2::ClickPreview() {
    if (!rectView) rectView = DefaultRectView(*this);
    if (!anchorPreview) anchorPreview = dynamic_cast<engine::RectTransform*>(transform());
    if (listResUI) listResUI->Init(items, false);
    if (!holder) return;
    twScale.Kill();
    twScale = Pop(holder.get(), this);
    StartCoroutine(FitAtEndOfFrame(holderContent, rectView));
}

void GroupResUI2::Update() {
    if (holder && holder->gameObject()->activeSelf() && PointerHeld()) holder->gameObject()->SetActive(false);
}

void GroupResUI2::OnDestroy() { engine::DOTween::Kill(this); }
