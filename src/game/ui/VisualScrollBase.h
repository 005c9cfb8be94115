/*
 * Moves one row of a recycling list to a new index in a chain of delayed calls, tweens and row
 * callbacks. ScrollToEnd moves the row itself, through Lift, StepCells, RunStep, Drop, OpenGap and
 * Land; scrollToEnd2 moves a copy, through LiftCopy and LandCopy. Both end in Finish, which undoes
 * the blocking and the recycling pause set at the beginning. Initialized has to run first, since
 * the moves rely on its start index, total and filled list. The stages share start, end and
 * stepMove, so one move must finish before the next begins.
 */
#pragma once
// The rank-change animation of a ranking list: the player's row is lifted
// out of the list, the list scrolls past it one cell at a time, then the row
// drops into its new place and the rows below make room for it.
// T is the row component; it implements IVisualScrollObj.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "core/MasterExtention.h"
#include "sdk/GameHelper.h"
#include "ui/IVisualScrollObj.h"
#include "ui/RecyclingScrollRect.h"

// The chain waits on T: a row that does not call back from VisualOnStartMove or VisualOnEndMove
// stops the move there, with input still blocked.
template <typename T>
class VisualScrollBase : public engine::Component {
    COMPONENT(, VisualScrollBase)
public:
    using Filler = RecyclingScrollRect::DataSource;

    // Seconds before the row lifts, before the rows below make room, and of
    // their move; cells of end margin the list keeps past its last row.
    static constexpr float kLiftDelay = 0.5f;
    static constexpr float kGapDelay = 0.2f;
    static constexpr float kGapDuration = 0.5f;
    static constexpr int kStepEndMargin = 3;

    // Set by the scene.
    engine::Prefab rowTemplate; // the row every cell is made from; its root carries a T
    engine::Ref<RecyclingScrollRect> scroll;
    engine::AnimationCurve curveSpeed; // speed factor per step, by step fraction
    engine::AnimationCurve speed;      // speed factor by the move's length over totalCount
    float rateSpeedMoveLast = 1000.0f; // canvas units per second of the final drop
    // Optional; without it the moves run and input is not blocked.
    engine::Ref<engine::GameObject> objBlockInteractable;

    // The row's current index. It keeps the old place during a move and takes the value of end
    // only in Finish.
    int start = 99;
    int end = 0;
    int spaceCount = 3;
    int totalCount = 100;
    // Counted differently by the two moves: from 50 to 40 it is 9 for ScrollToEnd and 10 for
    // scrollToEnd2.
    int stepMove = 0;
    // True when the index grows, that is, when the row moves towards the end of the list.
    bool isUp = false;

    void Initialized(int total, Filler filler, int startIndex, int space) {
        SetBlocker(false);
        spaceCount = space;
        totalCount = total;
        start = startIndex;
        RecyclingScrollRect* view = scroll.get();
        if (!view) return;
        if (!view->prefabSource.build) view->prefabSource = rowTemplate; // measured before the view is filled
        // Leaves spaceCount rows visible before the player's: start 50 with a space of 3 begins at
        // row 47.
        int first = std::max(start - spaceCount, 0);
        const float spaceSize = view->TemplateSpaceSize();
        const float bottom = static_cast<float>(view->GetPadding().bottom);
        const float viewSize = view->GetViewSize();
        // With 100 rows of 100 units, start 98, space 3, a view of 800 and no bottom padding,
        // first is 95 and its 5 rows leave 300 empty, so first becomes 98 - 8 + 1 = 91. The size
        // test also keeps the division below from being by zero.
        if (spaceSize > 0.0f && viewSize - spaceSize * static_cast<float>(total - first) > bottom) {
            // The rows from `first` on would not fill the view: start earlier
            // so the view stays full at the end of the list (never before row 0).
            first = std::max(0, start - static_cast<int>((viewSize - bottom) / spaceSize) + 1);
        }
        view->Initialized(total, rowTemplate, std::move(filler), first, false, 0.0f, true);
    }

    void Refresh() {
        if (scroll) scroll->RefreshCells();
    }

    // The live cell of `start`: its position among the content's children and its row.
    void GetChildStart(int& position, T*& row) const {
        row = nullptr;
        RecyclingScrollRect* view = scroll.get();
        // The content's children are the rows from itemTypeStart on: start 50 with itemTypeStart
        // 47 is child 3. Without a view the position is -1, and outside the live children the row
        // stays null.
        position = view ? start - view->itemTypeStart : -1;
        if (!view || !view->content || position < 0 || position >= view->content->childCount()) return;
        row = view->content->GetChild(position)->gameObject()->template GetComponent<T>();
    }

    void ScrollToEnd(int endIndex, std::function<void()> onComplete) {
        // A move to the same place completes at once, before the blocker or the list is touched.
        if (endIndex == start) {
            if (onComplete) onComplete();
            return;
        }
        RecyclingScrollRect* view = scroll.get();
        if (!view) {
            if (onComplete) onComplete();
            return;
        }
        end = endIndex;
        // One step fewer than the distance, because Drop covers the last place. Neighbouring
        // indices give 0 steps and go straight to the drop.
        stepMove = std::abs(end - start) - 1;
        isUp = start < end;
        // Recycling stays off for the whole move, as the lifted row is out of the content; Finish
        // turns it on again.
        view->IsUpdate = false;
        SetBlocker(true);
        engine::Ref<VisualScrollBase> self(this);
        engine::DOVirtual::DelayedCall(kLiftDelay, [self, onComplete = std::move(onComplete)]() mutable {
            if (VisualScrollBase* me = self.get()) me->Lift(std::move(onComplete));
        }).SetId(this);
    }

    // The other form of the move: a copy of the row rides over the list
    // while the list scrolls by whole rows under it.
    void scrollToEnd2(int endIndex, std::function<void()> onComplete) {
        end = endIndex;
        RecyclingScrollRect* view = scroll.get();
        if (end == start || !view) {
            if (onComplete) onComplete();
            return;
        }
        // The full distance here, because it only picks the speed; ScrollObj gets start and end
        // themselves.
        stepMove = std::abs(end - start);
        SetBlocker(true);
        view->IsUpdate = false;
        engine::Ref<VisualScrollBase> self(this);
        engine::DOVirtual::DelayedCall(kLiftDelay, [self, onComplete = std::move(onComplete)]() mutable {
            if (VisualScrollBase* me = self.get()) me->LiftCopy(std::move(onComplete));
        }).SetId(this);
    }

protected:
    void Start() override {}
    // The delayed calls and the drop and gap tweens all use this component as their id, so one
    // call stops them.
    void OnDisable() override { engine::DOTween::Kill(this); }

private:
    void SetBlocker(bool shown) {
        if (engine::GameObject* blocker = objBlockInteractable.get()) blocker->SetActive(shown);
    }

    static engine::RectTransform* RectOf(engine::Component* c) { return engine::RectTransformOf(c); }

    // Back to rest: input open, the list recycling again, the row at its new index.
    void Finish(const std::function<void()>& onComplete) {
        SetBlocker(false);
        if (RecyclingScrollRect* view = scroll.get()) view->IsUpdate = true;
        // Set before the callback, so that onComplete sees the new index and may start another
        // move.
        start = end;
        if (onComplete) onComplete();
    }

    void Lift(std::function<void()> onComplete) {
        RecyclingScrollRect* view = scroll.get();
        int position = 0;
        T* row = nullptr;
        GetChildStart(position, row);
        if (!view || !row) {
            engine::Log::Warning("VisualScrollBase: the moving row is not in the list");
            Finish(onComplete);
            return;
        }
        // The row stays where it is on screen while the content moves under it.
        row->transform()->SetParent(view->viewRect(), true);
        // The list is held from providing data while the row plays its start; StepCells allows it
        // again before the first scroll.
        view->SetCanProvideData(false);
        engine::Ref<VisualScrollBase> self(this);
        engine::Ref<T> rowRef(row);
        // Shared by pointer because a std::function can be copied, and a flag captured by value
        // would be separate in each copy.
        auto done = std::make_shared<bool>(false);
        row->VisualOnStartMove([self, rowRef, done, onComplete]() {
            if (*done) return; // the row reports once per start
            *done = true;
            if (VisualScrollBase* me = self.get()) me->StepCells(rowRef, onComplete);
        });
    }

    void LiftCopy(std::function<void()> onComplete) {
        RecyclingScrollRect* view = scroll.get();
        int position = 0;
        T* row = nullptr;
        GetChildStart(position, row);
        T* copy = (view && row) ? engine::Instantiate<T>(rowTemplate, view->viewRect()) : nullptr;
        if (!copy) {
            engine::Log::Warning("VisualScrollBase: the moving row is not in the list");
            Finish(onComplete);
            return;
        }
        // Gives the copy the row's rect, so it covers the row exactly before the row's visual is
        // hidden.
        master::MasterExtention::CopyRectTransform(RectOf(copy), RectOf(row));
        if (view->dataSource) view->dataSource(copy->transform(), start); // the copy shows the row's entry
        // The row remains a child of the content, so its cell keeps its room until LandCopy hands
        // it back.
        row->SetActiveVisual(false);
        engine::Ref<VisualScrollBase> self(this);
        engine::Ref<T> rowRef(row), copyRef(copy);
        auto lifted = std::make_shared<bool>(false);
        copy->VisualOnStartMove([self, rowRef, copyRef, lifted, onComplete]() {
            if (*lifted) return;
            *lifted = true;
            VisualScrollBase* me = self.get();
            T* moving = copyRef.get();
            if (!me || !me->scroll || !moving) return;
            // The move's share of the whole list picks the speed: 10 places of 100 read the curve
            // at 0.1. The lower bound of 1 avoids dividing by zero.
            const float rate =
                me->speed.Evaluate(static_cast<float>(me->stepMove) / static_cast<float>(std::max(1, me->totalCount)));
            me->scroll->ScrollObj(RectOf(moving), me->start, me->end, rate, me->curveSpeed,
                                  [self, rowRef, copyRef, onComplete](int index) {
                                      if (VisualScrollBase* again = self.get())
                                          again->LandCopy(rowRef, copyRef, index, onComplete);
                                  });
        });
    }

    void LandCopy(engine::Ref<T> rowRef, engine::Ref<T> copyRef, int index, std::function<void()> onComplete) {
        T* copy = copyRef.get();
        if (!copy) {
            Finish(onComplete);
            return;
        }
        engine::Ref<VisualScrollBase> self(this);
        auto landed = std::make_shared<bool>(false);
        copy->VisualOnEndMove([self, rowRef, copyRef, index, landed, onComplete]() {
            if (*landed) return;
            *landed = true;
            VisualScrollBase* me = self.get();
            if (!me) return;
            RecyclingScrollRect* view = me->scroll.get();
            T* moving = copyRef.get();
            if (view && view->content && moving) {
                // The copy takes the row's place in the list; the row itself
                // goes back to the cells kept for reuse, its visual shown again.
                if (T* row = rowRef.get()) {
                    row->SetActiveVisual(true);
                    // Returned before the copy is parented, so the child count used for the clamp
                    // below no longer depends on the old row being there.
                    view->ReturnCell(RectOf(row));
                }
                engine::RectTransform* c = view->content.get();
                moving->transform()->SetParent(c, true);
                // The count already includes the copy, hence the highest index is childCount - 1;
                // Land takes its count before parenting and clamps to count instead.
                moving->transform()->SetSiblingIndex(std::clamp(index, 0, c->childCount() - 1));
            }
            me->Finish(onComplete);
        });
    }

    void StepCells(engine::Ref<T> row, std::function<void()> onComplete) {
        RecyclingScrollRect* view = scroll.get();
        view->SetCanProvideData(true);
        if (stepMove == 0) {
            Drop(row, onComplete);
            return;
        }
        // Read once, before any scrolling. Every step derives its cell from this value, as
        // itemTypeStart itself may change while the list scrolls.
        const int base = view->itemTypeStart;
        const float moveSpeed = speed.Evaluate(static_cast<float>(stepMove) / static_cast<float>(std::max(1, totalCount)));
        RunStep(0, base, moveSpeed, row, std::move(onComplete));
    }

    // Scrolls one cell and calls itself for the next from the completion callback, so the steps
    // run one after another and k reaches stepMove after the last.
    void RunStep(int k, int base, float moveSpeed, engine::Ref<T> row, std::function<void()> onComplete) {
        RecyclingScrollRect* view = scroll.get();
        if (!view) return;
        if (k >= stepMove) {
            Drop(row, onComplete);
            return;
        }
        // With base 47 and 3 steps the cells are 48, 49, 50 when the index grows, and 46, 45, 44
        // when it falls.
        const int cell = isUp ? base + k + 1 : base - k - 1;
        // Four steps read the curve at 0, 0.25, 0.5 and 0.75; its value at 1 is not reached.
        const float factor = curveSpeed.Evaluate(static_cast<float>(k) / static_cast<float>(stepMove)) * moveSpeed;
        engine::Ref<VisualScrollBase> self(this);
        view->ScrollToCell(cell, factor,
                           [self, k, base, moveSpeed, row, onComplete]() {
                               VisualScrollBase* me = self.get();
                               if (!me) return;
                               if (auto* helper = zentrik::sdk::GameHelper::Instance.get())
                                   helper->Vibrate(zentrik::sdk::Type_vibreate::Vib_Light);
                               me->RunStep(k + 1, base, moveSpeed, row, onComplete);
                           },
                           kStepEndMargin);
    }

    void Drop(engine::Ref<T> rowRef, std::function<void()> onComplete) {
        RecyclingScrollRect* view = scroll.get();
        T* row = rowRef.get();
        if (!view || !row || !view->content) {
            Finish(onComplete);
            return;
        }
        engine::RectTransform* content = view->content.get();
        // The lifted row is no longer among the children, so those after it sit one place earlier.
        // Moving from 40 to 50, the row aims at 49; with itemTypeStart 45 that is child 4.
        const int destination = (isUp && stepMove > 0) ? end - 1 : end;
        const int p = destination - view->itemTypeStart;
        const int childCount = content->childCount();
        const float spaceSize = view->TemplateSpaceSize();

        // Stays at the view's origin when no live row is found at the destination.
        glm::vec2 target(0.0f);
        engine::Transform* child = (p >= 0 && p < childCount) ? content->GetChild(p) : nullptr;
        if (child && child->gameObject()->template GetComponent<T>()) {
            const glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(child->position());
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(view->viewRect(), screen, target);
            // At the very end of the list the row belongs after the last child, so the target is
            // shifted by one row's space.
            if (p == childCount - 1 && end >= totalCount - 1) target -= view->GetSpaceVector(spaceSize);
        }
        engine::RectTransform* rowRect = RectOf(row);
        const float rate = speed.Evaluate(static_cast<float>(stepMove) / static_cast<float>(std::max(1, totalCount))) *
                           rateSpeedMoveLast;
        const glm::vec2 delta = target - rowRect->anchoredPosition();
        // The time follows the distance: 300 units at a curve value of 0.5 and 1000 units per
        // second take 0.6 s. A rate of zero or less gives a duration of 0 instead of a division by
        // zero.
        const float duration = rate > 0.0f ? std::sqrt(delta.x * delta.x + delta.y * delta.y) / rate : 0.0f;
        engine::Ref<VisualScrollBase> self(this);
        engine::DOAnchorPos(rowRect, target, duration, true)
            .SetId(this)
            .OnComplete([self, rowRef, p, onComplete]() {
                if (VisualScrollBase* me = self.get()) me->OpenGap(rowRef, p, onComplete);
            });
    }

    void OpenGap(engine::Ref<T> row, int p, std::function<void()> onComplete) {
        RecyclingScrollRect* view = scroll.get();
        if (!view || !view->content) {
            Finish(onComplete);
            return;
        }
        engine::RectTransform* content = view->content.get();
        const int childCount = content->childCount();
        engine::Ref<VisualScrollBase> self(this);
        // Rows have to make room only when the player's row goes in before them. After a stepped
        // move that ends at the last child it is placed behind that child, so Land follows at
        // once.
        if (p >= 0 && p < childCount && (p != childCount - 1 || stepMove == 0)) {
            engine::DOVirtual::DelayedCall(kGapDelay, [self, row, p, onComplete]() {
                VisualScrollBase* me = self.get();
                if (!me || !me->scroll || !me->scroll->content) return;
                engine::RectTransform* c = me->scroll->content.get();
                const float space = me->scroll->TemplateSpaceSize();
                const int count = c->childCount();
                // The row at p and those after it each move down by one row's space, which opens
                // the gap.
                for (int i = p; i < count; ++i) {
                    auto* cell = dynamic_cast<engine::RectTransform*>(c->GetChild(i));
                    engine::Tweener move =
                        engine::DOAnchorPosY(cell, cell->anchoredPosition().y - space, kGapDuration);
                    move.SetId(me);
                    // The tweens have equal length, so the last one alone reports and Land runs
                    // once.
                    if (i == count - 1)
                        move.OnComplete([self, row, p, onComplete]() {
                            if (VisualScrollBase* again = self.get()) again->Land(row, p, onComplete);
                        });
                }
            }).SetId(this);
        } else {
            Land(row, p, onComplete);
        }
    }

    void Land(engine::Ref<T> rowRef, int p, std::function<void()> onComplete) {
        T* row = rowRef.get();
        // A row destroyed on the way still ends the move, so input and recycling are restored.
        if (!row) {
            Finish(onComplete);
            return;
        }
        engine::Ref<VisualScrollBase> self(this);
        auto done = std::make_shared<bool>(false);
        row->VisualOnEndMove([self, rowRef, p, done, onComplete]() {
            if (*done) return;
            *done = true;
            VisualScrollBase* me = self.get();
            T* landed = rowRef.get();
            if (!me) return;
            RecyclingScrollRect* view = me->scroll.get();
            if (landed && view && view->content) {
                engine::RectTransform* c = view->content.get();
                const int count = c->childCount();
                landed->transform()->SetParent(c, true);
                // Matches the choice in OpenGap. With 10 children and p 9, a stepped move appends
                // the row as the eleventh child; a move to a neighbouring index inserts it at 9,
                // in front of the child that made room.
                if (p + 1 == count && me->stepMove != 0)
                    landed->transform()->SetAsLastSibling();
                else
                    landed->transform()->SetSiblingIndex(std::clamp(p, 0, count));
            }
            me->Finish(onComplete);
        });
    }
};
