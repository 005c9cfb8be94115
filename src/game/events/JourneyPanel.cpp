/*
 * Builds the journey tab and runs what it plays when shown. Initialize creates the milestone rows
 * once; Active waits about a frame and starts SetVisualFill, which places the fill at the last
 * shown position, raises it to the current one and goes on to ClaimRoutine. The claim saves and
 * pays first and animates the rows afterwards, while RunFinalStep turns to the home page for the
 * gift popup. Tweens carry the panel as their id, so OnDisable can stop them together. Build
 * assembles the object tree and the row templates that Init instantiates.
 */
#include "events/JourneyPanel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GameEvent.h"
#include "core/WaitUlti.h"
#include "economy/RewardVisualClaim.h"
#include "economy/UIReceiveGift.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/loop/Time.h"
#include "engine/text/Format.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "events/ElementBGJourney.h"
#include "events/ElementRewardJourney.h"
#include "events/JourneyManager.h"
#include "events/RewardJourneyVisualUI.h"
#include "flow/GameScene.h"
#include "flow/MainScreenUI.h"
#include "sdk/LogEvent.h"
#include "shop/ShopScrollRect.h"
#include "ui/ButtonLook.h"
#include "ui/PlayerAvatar.h"
#include "ui/ResUI.h"
#include "ui/UIManager.h"

namespace EventJourney {

namespace {

// Gives null for a missing row or one without a RectTransform; the callers test for it before
// measuring.
engine::RectTransform* RowBox(AbsElementJourney* row) {
    return row ? dynamic_cast<engine::RectTransform*>(row->transform()) : nullptr;
}

// A whole number with thousands separators ("1,451").
std::string WithThousands(int value) {
    std::string digits = std::to_string(std::abs(value));
    // Commas go in from the right, so the positions still to come stay valid: 1234567 gets one at
    // 4, then one at 1, and becomes 1,234,567. With three digits or fewer the loop does not run.
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    return value < 0 ? "-" + digits : digits;
}

} // namespace

// --- building ----------------------------------------------------------------------------

int JourneyPanel::RowCount(int rewardCompleted, int furthestClaimable, int trackSize) {
    // The whole track is the starting value and stays in force once rewardCompleted has reached
    // kSecondRowBound; below that a fixed count replaces it.
    int count = trackSize;
    if (rewardCompleted < kFirstRowCount)
        count = kFirstRowCount;
    else if (rewardCompleted < kSecondRowBound)
        count = kSecondRowCount;
    // Every claimable milestone has its row, so each is claimed through one.
    count = std::max(count, furthestClaimable + 1);
    // Init indexes the milestones with this count, so it must not pass trackSize. A
    // furthestClaimable of 30 asks for 31 rows, but a track of 25 still gives 25; -1, for none,
    // asks for 0.
    return std::clamp(count, 0, trackSize);
}

std::vector<DataResource> JourneyPanel::MergeLines(const std::vector<DataRewardJourney>& milestones) {
    std::vector<DataResource> merged;
    for (const DataRewardJourney& milestone : milestones)
        for (const DataResource& line : milestone.dataResources) {
            // Lines match by resType alone. Two lines of one type with amounts 50 and 30 become
            // one of 80, which keeps the place and the other fields of the first.
            auto same = std::find_if(merged.begin(), merged.end(),
                                     [&line](const DataResource& entry) { return entry.resType == line.resType; });
            if (same != merged.end())
                same->amount += line.amount;
            else
                merged.push_back(line);
        }
    return merged;
}

void JourneyPanel::Initialize(MainScreenUI* screen) {
    MenuTabPanel::Initialize(screen);
    // isInit keeps a repeated call from creating a second set of rows.
    if (isInit) return;
    isScrollView = false;
    Init();
    isInit = true;
}

void JourneyPanel::Init() {
    JourneyManager* journey = JourneyManager::Instance();
    const std::vector<DataRewardJourney>& milestones = journey->DataRewardJourneySO().DataReward.DataRewards;
    const std::vector<int> claimable = journey->ClaimablePositions();
    // The positions are ascending, so the last is the furthest; -1 stands for none and asks
    // RowCount for no extra row.
    const int furthest = claimable.empty() ? -1 : claimable.back();
    const int count = RowCount(journey->RewardCompleted(), furthest, static_cast<int>(milestones.size()));
    engine::Transform* parent = _content ? _content->gameObject()->transform() : transform();
    for (int i = 0; i < count; ++i) {
        const DataRewardJourney& milestone = milestones[static_cast<std::size_t>(i)];
        const engine::Prefab& prefab = milestone.isReward ? _elementReward : _elementBG;
        // A milestone whose template has no build function gets no row. The index i still counts
        // milestones, so later rows keep their true track position.
        if (!prefab.build) continue;
        auto* row = engine::Instantiate<AbsElementJourney>(prefab, parent);
        if (!row) continue;
        row->Initialized(milestone, this, i);
        row->gameObject()->set_name(engine::Format("AbsElementJourney_{0}", i));
        // Each row goes in at the same sibling index and pushes the earlier ones down, so the last
        // milestone ends up at the top of the column and the first at the bottom.
        row->transform()->SetSiblingIndex(kRowSiblingIndex);
        listElements.emplace_back(row);
        if (!milestone.isReward) listElementsBG.emplace_back(row);
    }
}

// --- showing -----------------------------------------------------------------------------

void JourneyPanel::Active() {
    MenuTabPanel::Active();
    // isScrollView marks the fill as already started for this showing; further calls stop here
    // until Deactive or OnDisable clears it.
    if (isScrollView) return;
    engine::Ref<JourneyPanel> self(this);
    // The fill is measured against the rows, so it starts about a frame later; the Ref covers a
    // panel that is gone by then.
    WaitUlti::Wait(this, engine::Time::deltaTime(), [self] {
        if (JourneyPanel* tab = self.get()) tab->SetVisualFill();
    });
    isScrollView = true;
}

void JourneyPanel::Deactive() {
    isScrollView = false;
    MenuTabPanel::Deactive();
}

// Ends whatever the showing left running. SetVisualFill stores LevelVisualCache only after the
// rise is complete, so a rise cut short here plays again from the same number next time.
void JourneyPanel::OnDisable() {
    isScrollView = false;
    engine::DOTween::Kill(this);
    StopAllCoroutines();
    claimRoutine_ = 0;
}

// Runs each frame because the rising fill and the scrolling column both move the target, while the
// badge is not a child of either.
void JourneyPanel::Update() { FollowMatching(_rectFillTarget.get(), _rectFillMove.get()); }

void JourneyPanel::FollowMatching(engine::RectTransform* target, engine::RectTransform* mover) {
    if (!target || !mover) return;
    engine::Transform* oldParent = mover->parent();
    // The mover goes under the target's parent just for the measurement and is put back at the
    // end. Keeping the world position in both moves leaves it on the spot found in between.
    mover->SetParent(target->parent(), true);
    const glm::vec2 screen = engine::RectTransformUtility::WorldToScreenPoint(target->position());
    glm::vec2 local{0.0f};
    auto* parentBox = dynamic_cast<engine::RectTransform*>(mover->parent());
    if (parentBox && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentBox, screen, local)) {
        // The local point is in the parent's rect; anchored positions count from the anchors' reference point.
        const engine::Rect box = parentBox->rect();
        // Take a rect starting at (-50, 0), 100 wide and 200 high, with both anchors at (0.5, 1):
        // the reference point is (0, 200), and a local point of (0, 150) becomes an anchored
        // position of (0, -50).
        const glm::vec2 anchor = box.position() + box.size() * (mover->anchorMin() + mover->anchorMax()) * 0.5f;
        mover->set_anchoredPosition(local - anchor);
    }
    mover->SetParent(oldParent, true);
}

// --- the fill ----------------------------------------------------------------------------

float JourneyPanel::GetFillPosition(int p, AbsElementJourney*& start, AbsElementJourney*& end) const {
    start = nullptr;
    end = nullptr;
    // The rows stand in track order, so with ascending levels start ends as the last row at or
    // below p and end as the first above it. For Levels 5, 10, 20 and p = 12 they are the rows of
    // 10 and 20. Below the first level no start is found, and the result is 0.
    for (const engine::Ref<AbsElementJourney>& ref : listElements) {
        AbsElementJourney* row = ref.get();
        if (!row) continue;
        if (row->DataRewardJourney().Level > p) {
            end = row;
            if (start) break;
        } else {
            start = row;
        }
    }
    // No built row lies above p, so the fill goes to offset 0, its full height. start is cleared
    // because SetVisualFill takes a null start as the isMax case of ScrollToTarget.
    if (!end) {
        start = nullptr;
        if (engine::RectTransform* fill = _rectFill.get()) fill->set_anchoredPosition({0.0f, 0.0f});
        return 0.0f;
    }
    if (!start) return 0.0f;
    const engine::RectTransform* from = RowBox(start);
    const engine::RectTransform* to = RowBox(end);
    if (!from || !to) return 0.0f;
    // The fill moves only within the gap between the two rows, kFillRowMargin away from either
    // edge. Row positions are taken as centres, hence the half heights.
    const float bottom = from->anchoredPosition().y + from->rect().height / 2.0f + kFillRowMargin;
    const float top = to->anchoredPosition().y - to->rect().height / 2.0f - kFillRowMargin;
    const int startLevel = start->DataRewardJourney().Level;
    const int span = end->DataRewardJourney().Level - startLevel;
    // With a start Level of 10, an end Level of 20 and p = 13, t is 0.3, so the fill stands three
    // tenths of the way up the gap. A span of 0 or less skips the division.
    const float t = span > 0 ? std::clamp(static_cast<float>(p - startLevel) / static_cast<float>(span), 0.0f, 1.0f) : 1.0f;
    return bottom + (top - bottom) * t;
}

void JourneyPanel::ScrollToTarget(AbsElementJourney* start, AbsElementJourney* end, bool isMax) {
    // Heights and row positions are read below, so pending layout has to be carried out first;
    // otherwise they would describe the column before its rows were placed.
    engine::Canvas::ForceUpdateCanvases();
    engine::RectTransform* content = _content.get();
    if (content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (isMax) {
        if (content) content->set_anchoredPosition({content->anchoredPosition().x, content->rect().height});
        return;
    }
    engine::ScrollRect* scroll = _scrollView.get();
    const engine::RectTransform* from = RowBox(start);
    if (!scroll || !content || !from) return;
    const float height = content->rect().height;
    // An empty column has no height to divide by, so there is nothing to scroll.
    if (height <= 0.0f) return;
    // s is the share of the column's height down to the start row. Leaving the margin aside, a row
    // at y -1300 with height 200 in a column of 3000 gives 0.5. Normalized scrolling counts from 1
    // at the top to 0 at the bottom, hence 1 - s below.
    const float s = std::clamp((std::abs(from->anchoredPosition().y) + kScrollRowMargin + from->rect().height) / height,
                               0.0f, 1.0f);
    // Without an end row the target equals the start, and the view stays where it is.
    float e = s;
    if (const engine::RectTransform* to = RowBox(end))
        e = std::clamp((std::abs(to->anchoredPosition().y) + kScrollRowMargin + to->rect().height) / height, 0.0f, 1.0f);
    scroll->set_verticalNormalizedPosition(1.0f - s);
    engine::Ref<engine::ScrollRect> view(scroll);
    engine::Ref<JourneyPanel> self(this);
    const float target = 1.0f - e;
    // This first tween ends at the value just set, so it works as a pause on the start row; its
    // completion starts the real move to the end row. Both carry the panel's id, so OnDisable
    // stops either.
    engine::DOVerticalNormalizedPos(scroll, 1.0f - s, kScrollFirstSeconds)
        .SetId(this)
        .OnComplete([self, view, target] {
            engine::ScrollRect* again = view.get();
            if (again && self) engine::DOVerticalNormalizedPos(again, target, kScrollSecondSeconds).SetId(self.get());
        });
}

void JourneyPanel::SetVisualFill() {
    // A rise or claim from an earlier call is stopped first, so that two runs do not move the same
    // widgets.
    if (sequenceAnimationFill) sequenceAnimationFill->Kill();
    sequenceAnimationFill.reset();
    if (claimRoutine_ != 0) StopCoroutine(claimRoutine_);
    claimRoutine_ = 0;

    if (engine::Image* avatar = _imgAvatar.get()) {
        const engine::Sprite icon = PlayerAvatar::Icon();
        if (!icon.IsEmpty()) avatar->set_sprite(icon);
    }
    JourneyManager* journey = JourneyManager::Instance();
    // The cache holds the position the fill last rose to, and LevelCompleted the real one. With 12
    // and 15 the fill rises over three steps; with equal numbers it just stands there.
    const int from = journey->LevelVisualCache();
    const int to = journey->LevelCompleted();
    const bool animate = from < to;
    AbsElementJourney* start = nullptr;
    AbsElementJourney* end = nullptr;
    // Rows get their places before the fill is measured against them.
    if (_content) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_content.get());
    const float position = GetFillPosition(from, start, end);
    if (engine::RectTransform* fill = _rectFill.get()) {
        fill->set_anchoredPosition({0.0f, animate ? position - kFillRowMargin : position});
        // The fill's anchors span the content's full height, so a delta of 0 keeps it exactly as
        // tall as the column. Progress shows through its offset alone.
        fill->set_sizeDelta({fill->sizeDelta().x, 0.0f});
    }
    ScrollToTarget(start, end, start == nullptr);

    MainScreenUI* screen = mainScreen.get();
    // The block object is up for the start delay only: the delayed call takes it down before it
    // chooses between the rise and the claim.
    if (screen)
        if (engine::GameObject* blocker = screen->objBlock()) blocker->SetActive(true);

    engine::Ref<JourneyPanel> self(this);
    engine::DOVirtual::DelayedCall(
        kFillStartDelay,
        [self, animate, from, to] {
            JourneyPanel* tab = self.get();
            if (!tab) return;
            if (MainScreenUI* menu = tab->mainScreen.get())
                if (engine::GameObject* blocker = menu->objBlock()) blocker->SetActive(false);
            // With nothing to raise, the number is set directly and the claim starts at once;
            // ClaimRoutine ends by itself when no milestone waits.
            if (!animate) {
                if (engine::Text* number = tab->_txtLevelCurrent.get()) number->set_text(engine::Format("{0}", to));
                tab->claimRoutine_ = tab->StartCoroutine(tab->ClaimRoutine());
                return;
            }
            engine::RectTransform* column = tab->_rectScroll.get();
            // The column's resting x is read before it is shifted by kScrollAside and made
            // transparent. It is captured by the completion callback, which slides the column back
            // to it.
            const float columnX = column ? column->anchoredPosition().x : 0.0f;
            if (column) column->set_anchoredPosition({columnX + kScrollAside, column->anchoredPosition().y});
            if (engine::CanvasGroup* group = tab->_canvasScroll.get()) group->alpha = 0.0f;
            AbsElementJourney* a = nullptr;
            AbsElementJourney* b = nullptr;
            const float target = tab->GetFillPosition(to, a, b);
            engine::Sequence sequence = engine::DOTween::Sequence();
            sequence.SetId(tab);
            if (engine::RectTransform* fill = tab->_rectFill.get())
                sequence.Append(engine::DOAnchorPosY(fill, target, kFillSeconds));
            // Join starts the count together with the fill's move, so number and fill climb side
            // by side. Without a fill the count runs alone and still leads to the completion
            // callback.
            engine::Ref<engine::Text> number(tab->_txtLevelCurrent.get());
            sequence.Join(engine::DOVirtual::Int(from, to, kCountSeconds, [number](int value) {
                if (engine::Text* text = number.get()) text->set_text(WithThousands(value));
            }));
            // The rows fade back in while the column slides home; the claim waits for the slide,
            // so its row animations play in a column that is back in place.
            sequence.OnComplete([self, columnX, to] {
                JourneyPanel* panel = self.get();
                if (!panel) return;
                if (engine::CanvasGroup* group = panel->_canvasScroll.get())
                    engine::DOFade(group, 1.0f, kScrollAsideSeconds).SetId(panel);
                engine::RectTransform* box = panel->_rectScroll.get();
                // Stores the position as shown, then claims. Since to was read before the delay, a
                // win counted meanwhile stays ahead of the cache and is raised at the next
                // showing.
                auto settled = [self, to] {
                    JourneyPanel* done = self.get();
                    if (!done) return;
                    JourneyManager::Instance()->SetLevelVisualCache(to);
                    done->claimRoutine_ = done->StartCoroutine(done->ClaimRoutine());
                };
                // Without a box there is no slide whose end could call settled, so it is called
                // directly; otherwise the claim would not start.
                if (box)
                    engine::DOAnchorPosX(box, columnX, kScrollAsideSeconds).SetId(panel).OnComplete(settled);
                else
                    settled();
            });
            // Kept so that the next SetVisualFill can kill a rise still under way.
            tab->sequenceAnimationFill = sequence;
        },
        true)
        .SetId(this);
}

// --- the claim ---------------------------------------------------------------------------

engine::Routine JourneyPanel::ClaimRoutine() {
    JourneyManager* journey = JourneyManager::Instance();
    std::vector<DataRewardJourney> claimable;
    // Returns before any save, payment or gift step when no milestone waits.
    if (!journey->IsHaveGetReward(claimable)) co_return;
    std::vector<DataResource> merged = MergeLines(claimable);
    listDataRes = merged;
    // Every waiting milestone counts as claimed (one save of the journey)
    // in the same step as its rewards reach the balances, so a claim cut
    // short by the menu closing or the game ending neither pays again nor
    // loses anything; the rows' animations and the gift popup only show it.
    journey->SetRewardCompleted(journey->ClaimablePositions().back());
    // merged is empty when the claimed milestones carry no resource lines, and then no resource
    // event is raised although the claim is saved.
    if (!merged.empty()) GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, "journey", merged);

    // Rows are found by milestone Level. A milestone for which Init made no row adds nothing here,
    // though its reward has been paid above.
    std::vector<AbsElementJourney*> rows;
    for (const DataRewardJourney& milestone : claimable)
        for (const engine::Ref<AbsElementJourney>& ref : listElements)
            if (AbsElementJourney* row = ref.get(); row && row->DataRewardJourney().Level == milestone.Level)
                rows.push_back(row);
    // Moves the last background row to the end, so that it is the one claimed with the final flag.
    // Rows A, B and C with B as the only background become A, C, B.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->IsElementBackground()) {
            AbsElementJourney* background = *it;
            // base() of a reverse iterator points one past its element, so the next one's base()
            // is the element itself. The erase can invalidate the iterators, which is why the row
            // is saved beforehand and the loop left afterwards.
            rows.erase(std::next(it).base());
            rows.push_back(background);
            break;
        }
    if (rows.empty()) {
        // Nothing to animate: the claim still ends with its gift step.
        RunFinalStep(merged);
        co_return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        engine::Ref<AbsElementJourney> row(rows[i]);
        engine::Routine claim = rows[i]->ClaimReward(
            [row] {
                // An unlocked background offers its use button at once, tried on or not.
                if (AbsElementJourney* claimed = row.get(); claimed && claimed->IsElementBackground()) claimed->ResetUI();
            },
            merged, i + 1 == rows.size());
        // Waiting here plays the rows one after another; without it their claims would overlap.
        co_await claim;
    }
}

void JourneyPanel::RunFinalStep(const std::vector<DataResource>& merged) {
    MainScreenUI* screen = mainScreen.get();
    // With the menu hidden or gone the gift step is dropped. ClaimRoutine pays before it reaches
    // any row or this step, so only the display is lost.
    if (!screen || !screen->gameObject()->activeInHierarchy()) return;
    engine::Ref<JourneyPanel> self(this);
    // The lines are copied into the callback because the page turn may call it after this method
    // has returned and merged is gone.
    auto gift = [self, merged] {
        if (JourneyPanel* tab = self.get()) tab->ShowPopupGiftReward(merged);
    };
    // Already on the home page, the turn would call nothing back.
    if (screen->currentIndex == kHomeTab)
        gift();
    else
        screen->SwipePanel(kHomeTab, gift);
}

void JourneyPanel::ShowPopupGiftReward(const std::vector<DataResource>& lines) {
    // Each way through this method leads to ShowAction, either directly or through the callback
    // handed to the popup, so a waiting action does not depend on there being a popup.
    if (lines.empty()) {
        ShowAction();
        return;
    }
    UIManager* ui = UIManager::Instance();
    UIReceiveGift* gift = ui ? ui->ShowPopup<UIReceiveGift>() : nullptr;
    if (!gift) {
        engine::Log::Warning("JourneyPanel: the gift popup is not loaded; the journey rewards are granted without it");
        ShowAction();
        return;
    }
    // ShowAction needs no panel, so the callback captures nothing and does not depend on the tab
    // still existing.
    gift->Initialized(lines, [] { ShowAction(); });
}

void JourneyPanel::ShowAction() {
    // The action is taken out and the slot emptied before the call, so it runs once, and a new
    // OnShowAction set from inside it is kept. A moved-from std::function has no specified
    // content, hence the explicit reset.
    std::function<void()> action = std::move(OnShowAction);
    OnShowAction = {};
    if (action) action();
}

// --- backgrounds -------------------------------------------------------------------------

void JourneyPanel::ChooseBackground(const DataRewardJourney& milestone) {
    JourneyManager* journey = JourneyManager::Instance();
    // The choice is saved before the event and the refresh, so whatever reads IDBGCurrent during
    // either one sees the new background. The position is stored as it stands, and GetLoadedBG
    // clamps it for its own lookup.
    journey->SetIDBG(milestone.IDSprite);
    JourneyManager::OnChangeBG.Raise(journey->GetLoadedBG(milestone.IDSprite));
    RefeshUIElementBGs();
}

void JourneyPanel::RefeshUIElementBGs() {
    for (const engine::Ref<AbsElementJourney>& row : listElementsBG)
        if (AbsElementJourney* background = row.get()) background->ResetUI();
}

} // namespace EventJourney

// --- the tab's template ------------------------------------------------------------------

namespace EventJourney {

namespace {

namespace ui = engine::ui;

// Layout of the tab (canvas units of the 1080-wide reference screen).
constexpr float kTabWidth = 1080.0f;
// The badge starts this far below the page's top, until Update moves it to the top of the fill.
constexpr float kTabTopBar = 160.0f;
constexpr float kRewardRowHeight = 220.0f;
constexpr float kBackgroundRowHeight = 420.0f;
constexpr float kRowSpacing = 30.0f;
constexpr float kColumnPadding = 120.0f;
// The fill runs up the left of the column, under the rows' level numbers.
constexpr float kFillX = 130.0f;
constexpr float kFillWidth = 36.0f;
constexpr float kBadgeSize = 130.0f;
constexpr float kBadgeAvatarSize = 100.0f;
// Cards begin here to stay clear of the fill and the bubbles: a bubble 110 wide centred on 130
// ends at 185.
constexpr float kRowLeft = 260.0f;
constexpr float kLineSize = 160.0f;
constexpr float kPictureWidth = 300.0f;
constexpr float kPictureHeight = 300.0f;
constexpr int kRowFont = 40;
constexpr int kSmallFont = 28;

// A row's box in the column: full width, its own height.
ui::Node RowRoot(engine::Transform* parent, const char* name, float height) {
    ui::Node root(parent, name);
    root.Rect({0.5f, 1.0f}, {kTabWidth, height}).Image("", {1.0f, 1.0f, 1.0f, 0.0f});
    root.With<engine::LayoutElement>([height](engine::LayoutElement& e) {
        e.set_preferredWidth(kTabWidth);
        e.set_preferredHeight(height);
    });
    return root;
}

// The milestone's number over the fill, at the row's left.
ui::Node LevelBubble(ui::Node& row, const char* sprite) {
    return ui::Node(row, "Bubble").Rect({0.0f, 0.5f}, {110.0f, 110.0f}, {kFillX, 0.0f}).Image(sprite);
}

// One reward line of a row: its drawing, and the tick that replaces the amount once claimed.
engine::Prefab RewardLineTemplate() {
    return engine::Prefab{"JourneyRewardLine", [](engine::Transform* parent) {
        engine::Prefab entry = GameScene::RewardEntryTemplate("JourneyRewardLine");
        engine::GameObject* root = entry.build(parent);
        auto* box = dynamic_cast<engine::RectTransform*>(root->transform());
        // The size is set on the rect itself because the row's layout group controls neither the
        // width nor the height of its children.
        if (box) box->set_sizeDelta({kLineSize, kLineSize});
        auto* layout = root->AddComponent<engine::LayoutElement>();
        layout->set_preferredWidth(kLineSize);
        layout->set_preferredHeight(kLineSize);
        auto* visual = root->AddComponent<RewardJourneyVisualUI>();
        if (ResUI* res = root->GetComponent<ResUI>(); res && res->rewardVisualClaim)
            visual->_objVisual = res->rewardVisualClaim->gameObject();
        // Drawing and amount are one object here, so switching either switches both. Both stay
        // unset when the entry has no ResUI with a rewardVisualClaim.
        visual->_objText = visual->_objVisual;
        // Added after the entry's own children, so it is drawn over them, and inactive until the
        // line is claimed.
        ui::Node tick = ui::Node(ui::Node::Of(root), "Tick").Rect({0.5f, 0.5f}, {90.0f, 90.0f}).Image("icon_tick").Active(false);
        visual->_objTick = tick.go();
        visual->visualTemplate = GameScene::RewardEntryTemplate("JourneyRewardLineFly");
        return root;
    }};
}

engine::Prefab RewardRowTemplate() {
    return engine::Prefab{"ElementRewardJourney", [](engine::Transform* parent) {
        ui::Node root = RowRoot(parent, "ElementRewardJourney", kRewardRowHeight);
        auto* row = root.go()->AddComponent<ElementRewardJourney>();
        // The card is 1080 - 260 - 40 = 780 wide. Its centre at 260 + 390 = 650 makes it span 260
        // to 1040.
        ui::Node card = ui::Node(root, "Card")
                            .Rect({0.0f, 0.5f}, {kTabWidth - kRowLeft - 40.0f, kRewardRowHeight - 20.0f},
                                  {kRowLeft + (kTabWidth - kRowLeft - 40.0f) / 2.0f, 0.0f})
                            .Image("bg_journey_row");
        ui::Node bubble = LevelBubble(root, "bg_journey_bubble");
        row->_txtLevel = ui::Node(bubble, "TxtLevel").Stretch().Text("", kRowFont).text();
        // A fresh row starts with the tick hidden and the lock below showing.
        row->_objCompeleted =
            ui::Node(bubble, "Completed").Rect({1.0f, 0.0f}, {50.0f, 50.0f}).Image("icon_tick").Active(false).go();
        row->_objLock = ui::Node(card, "Lock").Rect({1.0f, 0.5f}, {70.0f, 70.0f}, {-60.0f, 0.0f}).Image("icon_lock").go();
        ui::Node lines = ui::Node(card, "Lines").Stretch({30, 10, 130, 10});
        auto* layout = lines.go()->AddComponent<engine::HorizontalLayoutGroup>();
        layout->set_spacing(20.0f);
        layout->set_childAlignment(engine::TextAnchor::MiddleLeft);
        // The lines keep the size their template gave them and are packed from the left without
        // stretching: two of 160 with the spacing of 20 take 340.
        layout->set_childControlWidth(false);
        layout->set_childControlHeight(false);
        layout->set_childForceExpandWidth(false);
        layout->set_childForceExpandHeight(false);
        row->_resUIParent = lines.rect();
        row->_resUIPrefab = RewardLineTemplate();
        return root.go();
    }};
}

engine::Prefab BackgroundRowTemplate() {
    return engine::Prefab{"ElementBGJourney", [](engine::Transform* parent) {
        ui::Node root = RowRoot(parent, "ElementBGJourney", kBackgroundRowHeight);
        auto* row = root.go()->AddComponent<ElementBGJourney>();
        ui::Node card = ui::Node(root, "Card")
                            .Rect({0.0f, 0.5f}, {kTabWidth - kRowLeft - 40.0f, kBackgroundRowHeight - 20.0f},
                                  {kRowLeft + (kTabWidth - kRowLeft - 40.0f) / 2.0f, 0.0f})
                            .Image("bg_journey_row_background");
        LevelBubble(root, "bg_journey_bubble_background");
        ui::Node picture =
            ui::Node(card, "IconBG").Rect({0.0f, 0.5f}, {kPictureWidth, kPictureHeight}, {30.0f + kPictureWidth / 2.0f, 0.0f}).Image();
        row->_imgIconBG = picture.image();
        // The cover and the lock icon share this parent, so switching _objLock shows or hides
        // both, while _imgFade reaches the cover alone.
        ui::Node lock = ui::Node(picture, "Lock").Stretch();
        row->_objLock = lock.go();
        ui::Node fade = ui::Node(lock, "Fade").Stretch().Image("journey_lock_cover", {0.25f, 0.25f, 0.3f, 1.0f});
        row->_imgFade = fade.image();
        ui::Node(lock, "IconLock").Rect({0.5f, 0.5f}, {90.0f, 90.0f}).Image("icon_lock");
        // The text column begins at 30 + 300 + 30 = 360 and is 780 - 360 - 20 = 400 wide, so the
        // texts and buttons are centred on 560 within the card.
        const float textX = 30.0f + kPictureWidth + 30.0f;
        const float textWidth = kTabWidth - kRowLeft - 40.0f - textX - 20.0f;
        row->_txtNameLocation = ui::Node(card, "TxtName")
                                    .Rect({0.0f, 1.0f}, {textWidth, 80.0f}, {textX + textWidth / 2.0f, -70.0f})
                                    .Text("", kRowFont)
                                    .text();
        row->_txtLevelLocation = ui::Node(card, "TxtLevel")
                                     .Rect({0.0f, 1.0f}, {textWidth, 60.0f}, {textX + textWidth / 2.0f, -150.0f})
                                     .Text("", kSmallFont)
                                     .text();
        ui::Node use = ui::Node(card, "BtnUse")
                           .Rect({0.0f, 0.0f}, {240.0f, 100.0f}, {textX + textWidth / 2.0f, 90.0f})
                           .Image("btn_green")
                           .Button()
                           .Active(false);
        ButtonLook::IconLabel(use, "icon_tick_white", "_use", "Use", kSmallFont);
        row->_btnUse = use.button();
        // Shares its centre with the use button, so the two would overlap if both were active;
        // both start hidden.
        ui::Node tick = ui::Node(card, "BtnTick")
                            .Rect({0.0f, 0.0f}, {100.0f, 100.0f}, {textX + textWidth / 2.0f, 90.0f})
                            .Image("icon_tick")
                            .Button()
                            .Active(false);
        row->_btnTick = tick.button();
        return root.go();
    }};
}

} // namespace

JourneyPanel* JourneyPanel::Build(ui::Node& page) {
    auto* tab = page.go()->AddComponent<JourneyPanel>();
    // This one node is both shifted and faded by SetVisualFill, so its rect and its CanvasGroup
    // are kept on the tab.
    ui::Node column = ui::Node(page, "ScrollRoot").Stretch().Group(1.0f);
    tab->_rectScroll = column.rect();
    tab->_canvasScroll = column.Get<engine::CanvasGroup>();
    ui::Node view = ui::Node(column, "ScrollView").Stretch({0, 0, static_cast<int>(kTabTopBar), 0}).Image("", {1.0f, 1.0f, 1.0f, 0.0f});
    // Cuts off what scrolls out of the view, including the lower end of the fill.
    view.go()->AddComponent<engine::RectMask2D>();
    // Anchored and pivoted at its top edge, the content grows downwards as rows are added, and
    // offsets measured from the top stay put.
    ui::Node content = ui::Node(view, "Content").Anchors({0.0f, 1.0f}, {1.0f, 1.0f}).Pivot({0.5f, 1.0f}).Size({0.0f, 0.0f});
    auto* layout = content.go()->AddComponent<engine::VerticalLayoutGroup>();
    layout->set_spacing(kRowSpacing);
    layout->set_padding({0, 0, static_cast<int>(kColumnPadding), static_cast<int>(kColumnPadding)});
    layout->set_childAlignment(engine::TextAnchor::UpperCenter);
    layout->set_childControlWidth(false);
    layout->set_childControlHeight(false);
    layout->set_childForceExpandWidth(false);
    layout->set_childForceExpandHeight(false);
    // The height follows the children, and both the scroll shares and the fill's stretch depend on
    // it. One reward row and one background row give 120 + 40 + 30 + 220 + 30 + 420 + 120 = 980,
    // with the top space as the 40.
    content.go()->AddComponent<engine::ContentSizeFitter>()->set_verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    // Sideways drags on the column still turn the menu's pages.
    auto* scroll = view.go()->AddComponent<ShopScrollRect>();
    scroll->content = content.rect();
    scroll->vertical = true;
    scroll->horizontal = false;
    tab->_scrollView = scroll;
    tab->_content = content.rect();

    // The three fixed children ahead of the rows: the track, the fill and the space above the top row.
    auto outOfLayout = [](engine::LayoutElement& e) { e.set_ignoreLayout(true); };
    // The track and the fill stay in sight while the rows fade aside around the fill's rise.
    auto ownAlpha = [](engine::CanvasGroup& group) { group.ignoreParentGroups = true; };
    // Siblings draw in order, so the track lies under the fill and both lie under the rows'
    // bubbles. Both are left out of the layout, which would otherwise stack them in the column
    // like rows.
    ui::Node(content, "FillTrack")
        .Anchors({kFillX / kTabWidth, 0.0f}, {kFillX / kTabWidth, 1.0f})
        .Pivot({0.5f, 1.0f})
        .Size({kFillWidth, 0.0f})
        .Image("bg_journey_track", {0.2f, 0.2f, 0.25f, 1.0f})
        .With<engine::LayoutElement>(outOfLayout)
        .With<engine::CanvasGroup>(ownAlpha);
    // The fill slides rather than grows: it is as tall as the content, and an anchored y of -500
    // puts its top 500 below the column's, with the surplus hanging out at the bottom.
    ui::Node fill = ui::Node(content, "Fill")
                        .Anchors({kFillX / kTabWidth, 0.0f}, {kFillX / kTabWidth, 1.0f})
                        .Pivot({0.5f, 1.0f})
                        .Size({kFillWidth, 0.0f})
                        .Image("journey_fill", {0.35f, 0.85f, 0.35f, 1.0f})
                        .With<engine::LayoutElement>(outOfLayout)
                        .With<engine::CanvasGroup>(ownAlpha);
    tab->_rectFill = fill.rect();
    // A mark without size on the fill's top edge; it rises with the fill and gives FollowMatching
    // the point to bring the badge to.
    tab->_rectFillTarget = ui::Node(fill, "FillTarget").Rect({0.5f, 1.0f}, {0.0f, 0.0f}).rect();
    // Unlike the track and the fill, this one takes part in the layout, so it keeps 40 units plus
    // the row spacing above the top row.
    ui::Node(content, "TopSpace").Rect({0.5f, 1.0f}, {kTabWidth, 40.0f}).With<engine::LayoutElement>([](engine::LayoutElement& e) {
        e.set_preferredWidth(kTabWidth);
        e.set_preferredHeight(40.0f);
    });
    // The journey position's number rides the top of the fill.
    ui::Node badge = ui::Node(page, "LevelCurrent").Rect({0.0f, 1.0f}, {kBadgeSize, kBadgeSize}, {kFillX, -kTabTopBar}).Image("bg_journey_badge");
    // The badge belongs to the page, not to the column, so neither the mask nor the column's fade
    // affects it.
    tab->_rectFillMove = badge.rect();
    tab->_txtLevelCurrent = ui::Node(badge, "TxtLevelCurrent").Stretch().Text("", kRowFont).text();
    // The sprite named here stays until SetVisualFill finds a player icon that is not empty.
    tab->_imgAvatar = ui::Node(badge, "Avatar")
                          .Rect({1.0f, 0.5f}, {kBadgeAvatarSize, kBadgeAvatarSize}, {kBadgeAvatarSize / 2.0f + 10.0f, 0.0f})
                          .Image("avatar_1")
                          .Clickless()
                          .image();

    // Both templates have to be set before Initialize runs, since Init makes no row for a
    // milestone whose template is empty.
    tab->_elementReward = RewardRowTemplate();
    tab->_elementBG = BackgroundRowTemplate();
    return tab;
}

} // namespace EventJourney
