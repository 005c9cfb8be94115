#pragma once
// The journey tab of the main menu (page 3, beside the home page): the
// journey track as a column of rows, one per milestone, the highest on top,
// with a fill running up to the player's journey position and the position's
// number. The first time the tab becomes active after the menu shows, the
// fill rises from where it stood last time, then every waiting milestone is
// claimed: the rows play their claim one after another, and the merged
// rewards are shown in one gift popup, or, when a background is among them,
// after the new-background popup. On a background row the player can put on
// any unlocked background for the home page.
//
// The menu popup sequence leaves its continuation in OnShowAction when it
// turns to this tab; the tab runs it once, when its claim ends.

#include <functional>
#include <optional>
#include <vector>

#include "core/DataResource.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Sequence.h"
#include "events/AbsElementJourney.h"
#include "events/DataRewardJourney.h"
#include "ui/MenuTabPanel.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
namespace ui {
class Node;
}
} // namespace engine

namespace EventJourney {

class JourneyPanel : public MenuTabPanel {
    COMPONENT(EventJourney, JourneyPanel)
public:
    // Rows built while the furthest claim is below the first bound, then the second.
    static constexpr int kFirstRowCount = 30;
    static constexpr int kSecondRowCount = 60;
    static constexpr int kSecondRowBound = 61;
    // The rows' parent holds this many fixed children ahead of the rows.
    static constexpr int kRowSiblingIndex = 3;
    // Canvas units the fill stops short of a row's edge.
    static constexpr float kFillRowMargin = 50.0f;
    // Canvas units added to a row's offset when scrolling to it.
    static constexpr float kScrollRowMargin = 100.0f;
    static constexpr float kScrollFirstSeconds = 0.1f;
    static constexpr float kScrollSecondSeconds = 0.5f;
    // Unscaled seconds the tab waits, blocked, before the fill moves.
    static constexpr float kFillStartDelay = 0.25f;
    static constexpr float kFillSeconds = 0.5f;
    static constexpr float kCountSeconds = 0.25f;
    static constexpr float kScrollAsideSeconds = 0.25f;
    // Canvas units the column moves aside while the fill rises.
    static constexpr float kScrollAside = 75.0f;
    static constexpr float kLineGap = 0.1f;
    // The menu page of the home tab.
    static constexpr int kHomeTab = 2;

    // The continuation left by the menu popup sequence.
    static inline std::function<void()> OnShowAction;

    // --- template references ---
    engine::Prefab _elementBG;
    engine::Prefab _elementReward;
    engine::Ref<engine::RectTransform> _rectFill;
    engine::Ref<engine::Text> _txtLevelCurrent;
    // The player's avatar riding beside the journey position's number.
    engine::Ref<engine::Image> _imgAvatar;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::RectTransform> _content;
    engine::Ref<engine::RectTransform> _rectFillTarget;
    engine::Ref<engine::RectTransform> _rectFillMove;
    engine::Ref<engine::CanvasGroup> _canvasScroll;
    engine::Ref<engine::RectTransform> _rectScroll;

    // --- run-time ---
    std::vector<engine::Ref<AbsElementJourney>> listElements;
    std::vector<engine::Ref<AbsElementJourney>> listElementsBG;
    std::vector<DataResource> listDataRes;
    bool isScrollView = false;
    bool isInit = false;
    std::optional<engine::Sequence> sequenceAnimationFill;

    void Initialize(MainScreenUI* screen) override;
    void Active() override;
    void Deactive() override;
    void DisposePanel() override {}

    // Puts the milestone's background on the home page and redraws the background rows.
    void ChooseBackground(const DataRewardJourney& milestone);
    // Shows the merged lines (granted when the claim began) in the gift
    // popup, then runs the continuation; without lines, the continuation at once.
    void ShowPopupGiftReward(const std::vector<DataResource>& lines);
    // Runs the continuation left by the menu popup sequence, once.
    static void ShowAction();
    void RefeshUIElementBGs();
    const std::vector<DataResource>& ListDataRes() const { return listDataRes; }

    // The fill's vertical coordinate for journey position p, with the rows
    // below (start) and above (end) it; 0 and no rows past the last row.
    float GetFillPosition(int p, AbsElementJourney*& start, AbsElementJourney*& end) const;
    void ScrollToTarget(AbsElementJourney* start, AbsElementJourney* end, bool isMax);
    // Animates the fill to the journey position, then claims what waits.
    void SetVisualFill();
    // The last step of a claim: on the home page, the gift popup with the merged lines.
    void RunFinalStep(const std::vector<DataResource>& merged);
    // Keeps mover over target.
    static void FollowMatching(engine::RectTransform* target, engine::RectTransform* mover);

    // The number of rows to build for the track: 30, 60 or all by the
    // furthest claim, and never short of the furthest claimable milestone.
    static int RowCount(int rewardCompleted, int furthestClaimable, int trackSize);
    // The resource lines of the milestones merged by kind, in order.
    static std::vector<DataResource> MergeLines(const std::vector<DataRewardJourney>& milestones);

    // The tab's content on a menu page: the column, the fill, the number and the row templates.
    static JourneyPanel* Build(engine::ui::Node& page);

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Init();
    engine::Routine ClaimRoutine();
    engine::RoutineId claimRoutine_ = 0;
};

} // namespace EventJourney
