/*
 * Shows three reward lists in one bubble, where a list that is unset is simply skipped.
 * Initialized copies the items before it runs ClickPreview, because that method fills the lists
 * from the stored copies.
 */
#include "ui/GroupResUI3.h"

#include "engine/core/GameObject.h"
#include "engine/loop/Routine.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "ui/ListResUI.h"
#include "ui/PreviewBubble.h"

using namespace preview_bubble;

void GroupResUI3::Initialized(const std::vector<DataResource>& list1, const std::vector<DataResource>& list2,
                              const std::vector<DataResource>& list3) {
    items1 = list1;
    items2 = list2;
    items3 = list3;
    gameObject()->SetActive(true);
    ClickPreview();
}

void GroupResUI3::SetAnchorPreview(engine::RectTransform* anchor) {
    anchorPreview = anchor;
    if (!anchor) return;
    // The bubble takes the anchor's exact position; no offset is added here.
    transform()->set_position(anchor->position());
}

void GroupResUI3::ClickPreview() {
    if (!rectView) rectView = DefaultRectView(*this);
    if (!anchorPreview) anchorPreview = dynamic_cast<engine::RectTransform*>(transform());
    if (listResUI1) listResUI1->Init(items1, false);
    if (listResUI2) listResUI2->Init(items2, false);
    if (listResUI3) listResUI3->Init(items3, false);
    if (!holder) return;
    twScale.Kill();
    twScale = Pop(holder.get(), this);
    // Filling the lists can change the size of the content, so the fitting waits for the end of
    // the frame, when the layout has settled.
    StartCoroutine(FitAtEndOfFrame(holderContent, rectView));
}

void GroupResUI3::Update() {
    if (holder && holder->gameObject()->activeSelf() && PointerHeld()) holder->gameObject()->SetActive(false);
}

void GroupResUI3::OnDestroy() { engine::DOTween::Kill(this); }
