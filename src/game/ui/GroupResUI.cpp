/*
 * Fills the list, places the bubble at the anchor and pops it in, all in ClickPreview. Positions
 * are worked out as screen points and turned into local points just before they are written, so
 * anchor, view and holder may sit under different parents. A held pointer then hides the holder.
 */
#include "ui/GroupResUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/ListResUI.h"
#include "ui/PreviewBubble.h"

using namespace preview_bubble;

void GroupResUI::Initialized(const std::vector<DataResource>& list) {
    items = list;
    gameObject()->SetActive(true);
    ClickPreview();
}

void GroupResUI::ClickPreview() {
    if (!rectView) rectView = DefaultRectView(*this);
    if (!anchorPreview) anchorPreview = dynamic_cast<engine::RectTransform*>(transform());
    if (!listResUI || !holder || !rectView) return;
    listResUI->Init(items, false);

    const glm::vec2 A = ScreenPointOf(anchorPreview.get());
    const glm::vec2 V = ScreenPointOf(rectView.get());
    const glm::vec2 P = A + offsetPreview;
    if (engine::RectTransform* parent = holder->parentRectTransform()) {
        const glm::vec2 local = LocalPointUnder(parent, P);
        holder->set_localPosition({local, holder->localPosition().z});
    }

    // Half the width of a list laid out in one row: three cells of 100, spacing 20 and padding 10
    // on both sides give (300 + 20 + 40) / 2 = 180. It stays 0 without a grid.
    const float n = static_cast<float>(items.size());
    float h = 0.0f;
    if (auto* grid = listResUI->GetComponent<engine::GridLayoutGroup>()) {
        h = (grid->cellSize().x * n + static_cast<float>(grid->padding().left + grid->padding().right) +
             grid->spacing().x * (n - 1.0f)) /
            2.0f;
    }
    const float xMin = rectView->rect().xMin();
    const float xMax = rectView->rect().xMax();
    float x = P.x;
    // Only the list shifts; the arrow below is still placed from P. With the view's right edge at
    // 1080, h = 180 and P.x = 1000, the end at 1180 passes the edge and x becomes 900.
    if (P.x + h > V.x + xMax) x = std::min(V.x + xMax - h, static_cast<float>(engine::Screen::width()));
    else if (P.x - h < V.x + xMin) x = std::max(V.x + xMin + h, 0.0f);

    auto* list = dynamic_cast<engine::RectTransform*>(listResUI->transform());
    const glm::vec2 listAt = LocalPointUnder(holder.get(), {x, P.y});
    list->set_localPosition({listAt, list->localPosition().z});
    if (arrow) {
        const glm::vec2 arrowAt = LocalPointUnder(holder.get(), P) + offsetArrow;
        arrow->set_localPosition({arrowAt, arrow->localPosition().z});
    }

    twScale.Kill();
    twScale = Pop(holder.get(), this);
}

void GroupResUI::Update() {
    if (holder && holder->gameObject()->activeSelf() && PointerHeld()) holder->gameObject()->SetActive(false);
}

void GroupResUI::OnDestroy() { engine::DOTween::Kill(this); }
