/*
 * Keeps a scrolling list of equal rows filled from a pool. Initialized sizes the content, scrolls
 * to the start and takes the first rows; after that UpdateVisibleItems compares the two end rows
 * with the viewport and adds or gives back at most one row at each end per call. The shared state
 * is itemActives with startIndex, the entry of its first row, so the two change together. A move
 * runs through MoveRowTo, scrollTo, LandRow and MakeRoom, each later step started by a callback of
 * the one before.
 */
#include "online/VisualScroll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "online/RowInforUserInScroll.h"
#include "online/UIRankUser.h"

namespace {

// The built-in test content: the row shows its visual, is named after its
// index and shows the index as the player's rank.
void TestProvider(AbsRowInScroll* row, int index) {
    if (!row) return;
    row->SetActiveVisual(true);
    row->gameObject()->set_name(std::to_string(index));
    // With another kind of row the cast gives null, and the row keeps just its name and visual.
    if (auto* user = dynamic_cast<RowInforUserInScroll*>(row))
        if (UIRankUser* rank = user->rankUser.get())
            if (engine::Text* text = rank->txtRankPlayer.get()) text->set_text(std::to_string(index));
}

} // namespace

// Hooks both ways the view reports a move. Both act only while isUpdate is on, which it is not by
// default; LateUpdate keeps the rows current without them.
void VisualScroll::Awake() {
    ScrollRectCustom* view = scrollRect.get();
    if (!view) return;
    engine::Ref<VisualScroll> self(this);
    valueChanged_ = view->onValueChanged.AddListener([self](glm::vec2) {
        if (VisualScroll* me = self.get(); me && me->isUpdate) me->UpdateVisibleItems();
    });
    view->OnSetContentAnchoredPosition = [self](glm::vec2) {
        if (VisualScroll* me = self.get(); me && me->isUpdate) me->UpdateVisibleItems();
    };
}

// Undoes what Awake hooked, so that a view which outlives the list keeps no callback into it.
void VisualScroll::OnDestroy() {
    if (ScrollRectCustom* view = scrollRect.get()) {
        view->onValueChanged.RemoveListener(valueChanged_);
        view->OnSetContentAnchoredPosition = nullptr;
    }
    engine::DOTween::Kill(this);
}

void VisualScroll::OnEnable() {
    if (testContent) Initialized(kTestCount, TestProvider, test1, kTestSpaceRows);
}

// Checks the rows every frame, whatever isUpdate says. As one check moves each end by at most one
// row, a fast scroll takes several checks to catch up.
void VisualScroll::LateUpdate() {
    if (testContent && engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) MoveRowTo(test1, test2, 0, {});
    UpdateVisibleItems();
}

// Nothing here refills the list later: UpdateVisibleItems returns at once on an empty list, so
// after being enabled again it needs a new Initialized.
void VisualScroll::OnDisable() {
    ReturnAll();
    engine::DOTween::Kill(this);
}

// Picks the axis for the size and position code. The list is horizontal only when the view allows
// horizontal and not vertical movement; no view, both flags on or both off count as vertical.
bool VisualScroll::Vertical() const {
    const ScrollRectCustom* view = scrollRect.get();
    return !view || view->vertical || !view->horizontal;
}

float VisualScroll::ViewExtent() const {
    const ScrollRectCustom* view = scrollRect.get();
    const engine::RectTransform* port = view ? view->viewRect() : nullptr;
    if (!port) return 0.0f;
    return Vertical() ? port->rect().height : port->rect().width;
}

float VisualScroll::ContentExtent() const {
    const ScrollRectCustom* view = scrollRect.get();
    const engine::RectTransform* content = view ? view->content.get() : nullptr;
    if (!content) return 0.0f;
    return Vertical() ? content->rect().height : content->rect().width;
}

// Measures one row borrowed from the pool and caches the result; a negative templateSize_ means
// not measured yet. The 0 is stored before the probe, so a template that gives no row is
// remembered as size 0, and Initialized then takes no rows.
float VisualScroll::TemplateSize() {
    if (templateSize_ >= 0.0f) return templateSize_;
    templateSize_ = 0.0f;
    AbsRowInScroll* probe = RowPool().Get().get();
    if (!probe) return templateSize_;
    if (engine::RectTransform* box = probe->rectTransform())
        templateSize_ = Vertical() ? box->rect().height : box->rect().width;
    RowPool().Release(engine::Ref<AbsRowInScroll>(probe));
    return templateSize_;
}

// Builds the pool on first use, so poolType, collectionChecks and maxPoolSize count only if set
// before that.
VisualScroll::Pool& VisualScroll::RowPool() {
    if (m_Pool) return *m_Pool;
    engine::Ref<VisualScroll> self(this);
    auto create = [self]() -> engine::Ref<AbsRowInScroll> {
        VisualScroll* me = self.get();
        ScrollRectCustom* view = me ? me->scrollRect.get() : nullptr;
        if (!me || !view || !view->content || !me->rowTemplate.build) return nullptr;
        AbsRowInScroll* row = engine::Instantiate<AbsRowInScroll>(me->rowTemplate, view->content.get());
        if (!row) engine::Log::Error("VisualScroll: the row template has no list row");
        return row;
    };
    // Taking and giving back only switch the row's object on and off. Its old position, Index and
    // content remain, which is why TakeRow sets them anew.
    auto take = [](const engine::Ref<AbsRowInScroll>& row) {
        if (row) row->gameObject()->SetActive(true);
    };
    auto give = [](const engine::Ref<AbsRowInScroll>& row) {
        if (row) row->gameObject()->SetActive(false);
    };
    auto drop = [](const engine::Ref<AbsRowInScroll>& row) {
        if (row) engine::Object::Destroy(row->gameObject());
    };
    const engine::PoolStorage storage =
        poolType == PoolType::LinkedList ? engine::PoolStorage::LinkedList : engine::PoolStorage::Stack;
    m_Pool = std::make_unique<Pool>(storage, create, take, give, drop, collectionChecks, Pool::kDefaultCapacity,
                                    maxPoolSize);
    return *m_Pool;
}

// Position and Index are set before onProvideItem runs, so the provider can rely on them. Adding
// the row to itemActives is left to the caller, which knows the end it belongs to.
AbsRowInScroll* VisualScroll::TakeRow(int index) {
    AbsRowInScroll* row = RowPool().Get().get();
    if (!row) return nullptr;
    if (engine::RectTransform* box = row->rectTransform()) box->set_anchoredPosition(RowPosition(index));
    row->Index = index;
    if (onProvideItem) onProvideItem(row, index);
    return row;
}

void VisualScroll::ReturnRow(AbsRowInScroll* row) {
    if (row && m_Pool) m_Pool->Release(engine::Ref<AbsRowInScroll>(row));
}

// Empties itemActives before the first release, so code run by a release finds no row there that
// is already back in the pool.
void VisualScroll::ReturnAll() {
    std::vector<engine::Ref<AbsRowInScroll>> rows;
    rows.swap(itemActives);
    for (const engine::Ref<AbsRowInScroll>& row : rows) ReturnRow(row.get());
}

// Vertical example: with sizeItem 100, space 10 and padding.top 20, entry 3 lies at y = -(330 +
// 20) = -350.
glm::vec2 VisualScroll::RowPosition(int index) const {
    const float along = (sizeItem + space) * static_cast<float>(index);
    if (Vertical()) return {0.0f, -(along + static_cast<float>(padding.top))};
    return {-(along + static_cast<float>(padding.left)), 0.0f};
}

// Vertical example with the same sizes: entry 3 gives +350, which cancels its row position of
// -350. The cap stops the content half a viewport past its end: content 1130 and viewport 800 give
// 730, so entry 9, at 1010, also gives 730.
glm::vec2 VisualScroll::ContentPosition(int index) const {
    const bool vertical = Vertical();
    const float p = (sizeItem + space) * static_cast<float>(index) +
                    static_cast<float>(vertical ? padding.top : padding.left);
    if (p < 0.0f) return {0.0f, 0.0f};
    const float limit = ContentExtent() - ViewExtent() * kEndViewShare;
    const float at = std::min(p, limit);
    return vertical ? glm::vec2(0.0f, at) : glm::vec2(at, 0.0f);
}

// The order matters: old rows and tweens go first, sizeItem is set before any position is worked
// out, and the content gets its length before ContentPosition reads it for the cap.
void VisualScroll::Initialized(int count, ProvideItem provide, int start, int spaceCount) {
    ScrollRectCustom* view = scrollRect.get();
    if (!view || !view->content) {
        engine::Log::Error("VisualScroll: the list has no scroll view or content");
        return;
    }
    ReturnAll();
    engine::DOTween::Kill(this);
    onProvideItem = std::move(provide);
    totalItem = std::max(count, 0);
    // Begins spaceCount rows early, but not before the first entry: start 5 with spaceCount 2
    // begins at 3, start 1 at 0.
    startIndex = std::max(start - spaceCount, 0);
    const bool vertical = Vertical();
    sizeItem = TemplateSize();
    const float margins = vertical ? static_cast<float>(padding.top + padding.bottom)
                                   : static_cast<float>(padding.left + padding.right);
    // There is one gap fewer than rows: 10 rows of 100 with space 10 and margins of 40 give 1000 +
    // 90 + 40 = 1130.
    const float extent = sizeItem * static_cast<float>(totalItem) +
                         space * static_cast<float>(std::max(totalItem - 1, 0)) + margins;
    view->content->SetSizeWithCurrentAnchors(
        vertical ? engine::RectTransform::Axis::Vertical : engine::RectTransform::Axis::Horizontal, extent);
    // Rows that fit the viewport plus expansion at both ends, not counting the space between them:
    // (800 + 200) / 100 = 10. The size test avoids a division by zero.
    limitItem = sizeItem > 0.0f ? static_cast<int>(std::floor((ViewExtent() + 2.0f * expansion) / sizeItem)) : 0;
    view->content->set_anchoredPosition(ContentPosition(startIndex));
    const int end = std::min(startIndex + limitItem, totalItem);
    for (int i = startIndex; i < end; ++i)
        if (AbsRowInScroll* row = TakeRow(i)) itemActives.emplace_back(row);
}

// Only y is widened: with expansion 100 and a viewport from -400 to 400, y counts from -450 up to,
// but not including, 450.
int VisualScroll::CornersInView(AbsRowInScroll* row, glm::vec2 corners[kCorners]) const {
    const ScrollRectCustom* view = scrollRect.get();
    const engine::RectTransform* port = view ? view->viewRect() : nullptr;
    engine::RectTransform* box = row ? row->rectTransform() : nullptr;
    if (!port || !box) return 0;
    const engine::Rect bounds = port->rect();
    const float half = expansion / 2.0f;
    int inside = 0;
    const std::array<glm::vec3, 4> world = box->GetWorldCorners();
    for (int i = 0; i < kCorners; ++i) {
        const glm::vec3 local = port->InverseTransformPoint(world[static_cast<std::size_t>(i)]);
        corners[i] = {local.x, local.y};
        if (local.x >= bounds.xMin() && local.x < bounds.xMax() && local.y >= bounds.yMin() - half &&
            local.y < bounds.yMax() + half)
            ++inside;
    }
    return inside;
}

void VisualScroll::UpdateVisibleItems() {
    // Rows a destroyed pool or scene took away leave the list.
    std::erase_if(itemActives, [](const engine::Ref<AbsRowInScroll>& row) { return !row; });
    if (itemActives.empty()) return;
    const ScrollRectCustom* view = scrollRect.get();
    const engine::RectTransform* port = view ? view->viewRect() : nullptr;
    if (!port) return;
    const engine::Rect bounds = port->rect();
    const bool few = static_cast<int>(itemActives.size()) < kMinRowsToTest;
    constexpr int kBottomLeft = 0;
    constexpr int kTopLeft = 1;

    glm::vec2 first[kCorners];
    const int f = few ? kCorners : CornersInView(itemActives.front().get(), first);
    if (few) CornersInView(itemActives.front().get(), first);
    // The second test catches a jump: a first row whose bottom is under the viewport's bottom edge
    // means that earlier entries belong in view, even if few or none of its corners are inside.
    if (f == kCorners || (!few && first[kBottomLeft].y < bounds.yMin())) {
        if (startIndex > 0) {
            --startIndex;
            if (AbsRowInScroll* row = TakeRow(startIndex)) itemActives.insert(itemActives.begin(), engine::Ref<AbsRowInScroll>(row));
        }
    } else if (f == 0 && static_cast<int>(itemActives.size()) > limitItem && startIndex + limitItem < totalItem - 1) {
        // startIndex moves on with the row that leaves. The last test above ends this near the end
        // of the list: with totalItem 100 and limitItem 10, front rows leave only while startIndex
        // is below 89.
        ++startIndex;
        AbsRowInScroll* row = itemActives.front().get();
        itemActives.erase(itemActives.begin());
        ReturnRow(row);
    }
    if (itemActives.empty()) return;

    glm::vec2 last[kCorners];
    const bool fewNow = static_cast<int>(itemActives.size()) < kMinRowsToTest;
    const int l = fewNow ? kCorners : CornersInView(itemActives.back().get(), last);
    if (fewNow) CornersInView(itemActives.back().get(), last);
    // Worked out after the front step, which may have changed both terms. With startIndex 18 and
    // 12 rows alive, the next entry is 30.
    const int next = startIndex + static_cast<int>(itemActives.size());
    if ((l == kCorners || (!fewNow && last[kTopLeft].y > bounds.yMax())) && next < totalItem) {
        if (AbsRowInScroll* row = TakeRow(next)) itemActives.emplace_back(row);
    } else if (l == 0 && static_cast<int>(itemActives.size()) > limitItem) {
        AbsRowInScroll* row = itemActives.back().get();
        itemActives.pop_back();
        ReturnRow(row);
    }
}

void VisualScroll::scrollTo(int index, std::function<void()> done) { scrollTo(ContentPosition(index), std::move(done)); }

// Scrolls in equal legs, each at the speed the curve gives at its start. For 1000 units, 10
// segments and scrollSpeed 1000, a leg is 100 units and takes 0.1 s, or 0.2 s where the curve is
// 0.5. A speed of 0 or less gives a leg of no duration.
void VisualScroll::scrollTo(glm::vec2 position, std::function<void()> done) {
    ScrollRectCustom* view = scrollRect.get();
    engine::RectTransform* content = view ? view->content.get() : nullptr;
    if (!content) {
        if (done) done();
        return;
    }
    const glm::vec2 from = content->anchoredPosition();
    const glm::vec2 delta = position - from;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    const glm::vec2 direction = distance > kNoDistance ? delta / distance : glm::vec2(0.0f);
    const int legs = std::max(segments, 1);
    const float leg = distance / static_cast<float>(legs);
    engine::Ref<VisualScroll> self(this);
    engine::Sequence sequence = engine::DOTween::Sequence();
    sequence.SetId(this);
    for (int k = 1; k <= legs; ++k) {
        const float speed = curveSpeed.Evaluate(static_cast<float>(k - 1) / static_cast<float>(legs)) * scrollSpeed;
        const float seconds = speed > 0.0f ? leg / speed : 0.0f;
        sequence.Append(engine::DOAnchorPos(content, from + direction * leg * static_cast<float>(k), seconds)
                            .SetEase(engine::Ease::Linear));
    }
    // Runs the check during the scroll even when isUpdate is off, so rows keep up with the moving
    // content.
    sequence.OnUpdate([self] {
        if (VisualScroll* me = self.get()) me->UpdateVisibleItems();
    });
    sequence.OnComplete([self, done = std::move(done)] {
        if (VisualScroll* me = self.get())
            if (ScrollRectCustom* scroll = me->scrollRect.get()) scroll->StopMovement();
        if (done) done();
    });
}

int VisualScroll::ActiveIndexOf(int index) const {
    for (std::size_t i = 0; i < itemActives.size(); ++i)
        if (itemActives[i] && itemActives[i]->Index == index) return static_cast<int>(i);
    return -1;
}

void VisualScroll::SetScrollInput(bool on) {
    if (ScrollRectCustom* view = scrollRect.get()) view->set_enabled(on);
}

// Needs the source row to be alive. If it is not, or a needed part is absent, done runs at once so
// the caller is not left waiting.
void VisualScroll::MoveRowTo(int source, int destination, int spaceRows, std::function<void()> done) {
    const int at = ActiveIndexOf(source);
    ScrollRectCustom* view = scrollRect.get();
    engine::RectTransform* port = view ? view->viewRect() : nullptr;
    if (at < 0 || !port || !view->content || !rowTemplate.build) {
        if (done) done();
        return;
    }
    AbsRowInScroll* row = itemActives[static_cast<std::size_t>(at)].get();
    AbsRowInScroll* clone = engine::Instantiate<AbsRowInScroll>(rowTemplate, view->content.get());
    if (!clone) {
        if (done) done();
        return;
    }
    SetScrollInput(false);
    // The copy shows the moving row's entry, over the row it leaves.
    clone->Index = source;
    if (onProvideItem) onProvideItem(clone, source);
    // The position is in content units, so it is set before the copy moves to the viewport below.
    if (engine::RectTransform* box = clone->rectTransform()) box->set_anchoredPosition(RowPosition(source));
    row->SetActiveVisual(false);
    clone->SetActiveVisual(true);
    // It stays on screen while the content moves under it.
    clone->transform()->SetParent(port, true);

    engine::Ref<VisualScroll> self(this);
    engine::Ref<AbsRowInScroll> cloneRef(clone);
    // Shared by all copies of the callback, so the scroll starts once even if the row reports its
    // start again.
    auto lifted = std::make_shared<bool>(false);
    clone->VisualOnStartMove([self, cloneRef, lifted, source, destination, spaceRows, done]() {
        if (*lifted) return;
        *lifted = true;
        VisualScroll* me = self.get();
        ScrollRectCustom* scroll = me ? me->scrollRect.get() : nullptr;
        if (!me || !scroll || !scroll->content) return;
        const int rows = std::min(spaceRows, me->limitItem);
        const int d = std::max(destination - rows, 0);
        const bool vertical = me->Vertical();
        const glm::vec2 current = scroll->content->anchoredPosition();
        // Shifts by whole rows from the current position, which keeps the offset on screen: source
        // 50, destination 20 and 2 space rows give d = 18, so with a row step of 110 the content
        // moves by -3520.
        const float shift = (me->sizeItem + me->space) * static_cast<float>(d - source);
        const float limit = std::max(me->ContentExtent() - me->ViewExtent() * kEndViewShare, 0.0f);
        glm::vec2 target = me->ContentPosition(d);
        if (vertical)
            target.y = std::clamp(current.y + shift, 0.0f, limit);
        else
            target.x = std::clamp(current.x + shift, 0.0f, limit);
        me->scrollTo(target, [self, cloneRef, destination, done]() {
            if (VisualScroll* again = self.get()) again->LandRow(cloneRef, destination, done);
        });
    });
}

// The copy goes back under the content first, so that its position and the target are in the same
// units. It then slides at the speed of the curve's end: a gap of 220 at 1000 takes 0.22 s.
void VisualScroll::LandRow(engine::Ref<AbsRowInScroll> cloneRef, int destination, std::function<void()> done) {
    AbsRowInScroll* clone = cloneRef.get();
    ScrollRectCustom* view = scrollRect.get();
    if (!clone || !view || !view->content) {
        SetScrollInput(true);
        if (done) done();
        return;
    }
    clone->transform()->SetParent(view->content.get(), true);
    engine::RectTransform* box = clone->rectTransform();
    const int end = ActiveIndexOf(destination);
    // A destination the scroll did not bring into the list is its own row position.
    const glm::vec2 target = end >= 0 ? itemActives[static_cast<std::size_t>(end)]->rectTransform()->anchoredPosition()
                                      : RowPosition(destination);
    const bool vertical = Vertical();
    const float gap = vertical ? std::abs(target.y - box->anchoredPosition().y)
                               : std::abs(target.x - box->anchoredPosition().x);
    const float speed = curveSpeed.Evaluate(1.0f) * scrollSpeed;
    engine::Ref<VisualScroll> self(this);
    engine::DOAnchorPos(box, target, speed > 0.0f ? gap / speed : 0.0f)
        .SetEase(engine::Ease::Linear)
        .SetId(this)
        .OnComplete([self, cloneRef, destination, done]() {
            if (VisualScroll* me = self.get()) me->MakeRoom(cloneRef, destination, done);
        });
}

// Opens a gap at the destination, then lets the copy play its end animation and join the list. If
// the destination is not alive, its place is counted from startIndex and clamped to the list.
void VisualScroll::MakeRoom(engine::Ref<AbsRowInScroll> cloneRef, int destination, std::function<void()> done) {
    const int found = ActiveIndexOf(destination);
    const int end = found >= 0 ? found
                               : std::clamp(destination - startIndex, 0, static_cast<int>(itemActives.size()));
    engine::Ref<VisualScroll> self(this);
    auto settle = [self, cloneRef, end, done]() {
        VisualScroll* me = self.get();
        AbsRowInScroll* clone = cloneRef.get();
        if (!me || !clone) {
            if (me) me->SetScrollInput(true);
            if (done) done();
            return;
        }
        auto settled = std::make_shared<bool>(false);
        clone->VisualOnEndMove([self, cloneRef, end, settled, done]() {
            if (*settled) return;
            *settled = true;
            VisualScroll* again = self.get();
            if (!again) return;
            if (AbsRowInScroll* landed = cloneRef.get()) {
                // Clamped again because rows may have left the list during the animations.
                const int place = std::clamp(end, 0, static_cast<int>(again->itemActives.size()));
                again->itemActives.insert(again->itemActives.begin() + place, cloneRef);
                // Renumbers from startIndex: with startIndex 18 and the copy at place 2, the copy
                // becomes 20 and the old 20 becomes 21. The provider is not called again here.
                for (std::size_t i = 0; i < again->itemActives.size(); ++i)
                    if (AbsRowInScroll* r = again->itemActives[i].get()) r->Index = static_cast<int>(i) + again->startIndex;
                if (engine::RectTransform* box = landed->rectTransform())
                    box->set_anchoredPosition(again->RowPosition(landed->Index));
            }
            again->SetScrollInput(true);
            if (done) done();
        });
    };
    engine::Sequence room = engine::DOTween::Sequence();
    room.SetId(this);
    bool any = false;
    for (std::size_t i = static_cast<std::size_t>(end); i < itemActives.size(); ++i) {
        AbsRowInScroll* r = itemActives[i].get();
        if (!r || !r->rectTransform()) continue;
        // All slides start at time 0 and so run together, each row to the place one index on.
        room.Insert(0.0f, engine::DOAnchorPos(r->rectTransform(), RowPosition(r->Index + 1), kMakeRoomSeconds));
        any = true;
    }
    // With no row to slide, the pause keeps the same wait before the copy settles.
    if (!any) room.AppendInterval(kMakeRoomSeconds);
    room.OnComplete(std::move(settle));
}
