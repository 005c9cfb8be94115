/*
 * Builds the month calendar and its chest bar in code, then runs them from the time ZkTime gives
 * and the records DailyChallengeManager keeps. Template makes the tree and fills the references,
 * Initialize wires the buttons, and Show reloads the data, grows or reuses the day cells and
 * schedules the selection of the latest playable day. SelectDay stores the choice that
 * PlayChallenge later starts, directly or after a rewarded ad. A claim passes from a chest node
 * through ClaimChest to the manager, and UpdateDisplay then redraws the bar. Delayed calls carry
 * the popup as their id, so disabling it cancels them.
 */
#include "modes/UIDailyChallengePopup.h"
#include "ui/ButtonLook.h"

#include <algorithm>
#include <string>

#include "ads/AD_State.h"
#include "ads/AdsHelperWrapper.h"
#include "core/GameEvent.h"
#include "core/ZkTime.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/time/DateTime.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/DOVirtual.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "flow/GameManager.h"
#include "modes/UIDailyChallengeMileStoneNode.h"
#include "modes/UIDayButton.h"
#include "sdk/LogEvent.h"

namespace {

namespace ui = engine::ui;

constexpr float kCalendarBodyWidth = 980.0f;
constexpr float kCalendarBodyHeight = 1640.0f;
constexpr float kCalendarCell = 118.0f;
constexpr float kCalendarCellGap = 12.0f;
// Six rows cover the longest layout: six empty cells before the 1st plus 31 days make 37, and five
// rows of seven hold just 35.
constexpr int kCalendarRows = 6;
constexpr float kCalendarGridTop = -330.0f;
constexpr float kCalendarBarWidth = 820.0f;
constexpr float kCalendarBarHeight = 36.0f;
constexpr float kCalendarBarY = 430.0f;
constexpr float kCalendarChestSize = 110.0f;
constexpr float kCalendarButtonWidth = 460.0f;
constexpr float kCalendarButtonHeight = 140.0f;
constexpr int kCalendarTitleFont = 64;
constexpr int kCalendarFont = 44;
constexpr int kCalendarSmallFont = 30;
constexpr float kCalendarDimAlpha = 0.75f;
constexpr float kRewardItemSize = 90.0f;

constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Sunday comes first, to match the number of empty cells Show takes from the weekday of the 1st.
constexpr const char* kWeekdayLetters[] = {"S", "M", "T", "W", "T", "F", "S"};

// One calendar cell: the day number over its state's look, the tick of a won day.
engine::Prefab DayButtonPrefab() {
    // The lambda runs for each instantiated cell and fills the button's references itself, so Show
    // can call Initialize and Setup on the result straight away.
    return engine::Prefab{"DayButton", [](engine::Transform* parent) {
                              ui::Node cell(parent, "DayButton");
                              cell.Rect({0.0f, 1.0f}, {kCalendarCell, kCalendarCell}).Group();
                              auto* day = cell.go()->AddComponent<UIDayButton>();
                              ui::Node holder = ui::Node(cell, "Holder").Stretch().Image("day_locked_grey").Button();
                              day->holder = holder.rect();
                              day->image = holder.image();
                              day->button = holder.button();
                              day->canvasGroup = cell.Get<engine::CanvasGroup>();
                              day->statusSprs = {engine::Sprite{"day_locked_grey"}, engine::Sprite{"day_playable_blue"},
                                                 engine::Sprite{"day_completed_green"},
                                                 engine::Sprite{"day_selected_yellow"}};
                              day->dayText = ui::Node(holder, "TxtDay").Stretch().Text("", kCalendarFont).Clickless().text();
                              day->completeTick = ui::Node(holder, "Tick")
                                                      .Rect({0.5f, 0.5f}, {kCalendarCell * 0.6f, kCalendarCell * 0.6f})
                                                      .Image("icon_tick_white")
                                                      .Clickless()
                                                      .Active(false)
                                                      .go();
                              return cell.go();
                          }};
}

// An empty cell before the 1st.
engine::Prefab EmptyDayPrefab() {
    return engine::Prefab{"EmptyDay", [](engine::Transform* parent) {
                              ui::Node cell(parent, "EmptyDay");
                              cell.Rect({0.0f, 1.0f}, {kCalendarCell, kCalendarCell});
                              return cell.go();
                          }};
}

// One reward line of a chest's preview: its icon and count.
engine::Prefab RewardItemPrefab() {
    return engine::Prefab{"RewardItem", [](engine::Transform* parent) {
                              ui::Node item(parent, "RewardItem");
                              item.Rect({0.5f, 0.5f}, {kRewardItemSize, kRewardItemSize}).Image().Clickless();
                              // The chest node's Initialize looks this child up by the name
                              // TxtAmount; under another name the count would stay blank.
                              ui::Node(item, "TxtAmount")
                                  .Rect({0.5f, 0.0f}, {kRewardItemSize * 1.5f, 40.0f}, {0.0f, -10.0f})
                                  .Text("", kCalendarSmallFont)
                                  .Clickless();
                              return item.go();
                          }};
}

// Builds one chest on the bar and fills its node's references. fill is the horizontal anchor
// within the bar, so a chest with fill 0.5 stands at the middle, where a half-filled bar ends.
UIDailyChallengeMileStoneNode* BuildChest(ui::Node& bar, int index, float fill) {
    ui::Node chest = ui::Node(bar, "MileStone_" + std::to_string(index))
                         .Rect({fill, 0.5f}, {kCalendarChestSize, kCalendarChestSize}, {0.0f, 20.0f});
    auto* node = chest.go()->AddComponent<UIDailyChallengeMileStoneNode>();
    node->activeObj = ui::Node(chest, "Glow")
                          .Rect({0.5f, 0.5f}, {kCalendarChestSize * 1.3f, kCalendarChestSize * 1.3f})
                          .Image("glow_yellow")
                          .Clickless()
                          .Active(false)
                          .go();
    ui::Node box = ui::Node(chest, "GiftBox").Stretch().Image("chest_closed_orange").Button();
    node->boxImg = box.image();
    node->button = box.button();
    // The shake plays on a layer of its own, clear over the chest's picture.
    ui::Node shake = ui::Node(box, "Shake").Stretch();
    auto* skeleton = shake.go()->AddComponent<engine::SkeletonGraphic>();
    skeleton->set_color({1.0f, 1.0f, 1.0f, 0.0f});
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = "DailyChallengeChest";
    // UpdateNode starts the shake by name, so the skeleton made here must hold an animation with
    // that same name; sharing kShakeAnimation keeps the two in step.
    data->animations = {{UIDailyChallengeMileStoneNode::kShakeAnimation, 0.6f, {}}};
    data->skins = {"default"};
    skeleton->set_skeletonData(data);
    // This layer covers the GiftBox button, so it must let taps through to it.
    skeleton->set_raycastTarget(false);
    node->giftBox = skeleton;
    node->sprs = {engine::Sprite{"chest_closed_orange"}, engine::Sprite{"chest_open_gold"}};
    node->claimObj = ui::Node(chest, "Claimed")
                         .Rect({0.5f, 0.5f}, {kCalendarChestSize * 0.6f, kCalendarChestSize * 0.6f})
                         .Image("icon_tick_green")
                         .Clickless()
                         .Active(false)
                         .go();
    node->requireText = ui::Node(chest, "TxtRequire")
                            .Rect({0.5f, 0.0f}, {kCalendarChestSize * 1.5f, 44.0f}, {0.0f, -30.0f})
                            .Text("", kCalendarSmallFont)
                            .Clickless()
                            .text();
    ui::Node preview = ui::Node(chest, "RewardPopup")
                           .Rect({0.5f, 1.0f}, {kRewardItemSize * 3.4f, kRewardItemSize * 1.8f}, {0.0f, 110.0f})
                           .Image("bg_tooltip_white")
                           .Clickless()
                           .Active(false);
    // The row places however many reward items the node's Initialize adds, centred and 20 apart,
    // and leaves their sizes as the prefab set them.
    preview.With<engine::HorizontalLayoutGroup>([](engine::HorizontalLayoutGroup& row) {
        row.set_childAlignment(engine::TextAnchor::MiddleCenter);
        row.set_spacing(20.0f);
        row.set_childControlWidth(false);
        row.set_childControlHeight(false);
    });
    node->rewardPopup = preview.rect();
    node->itemPrefab = RewardItemPrefab();
    return node;
}

} // namespace

// Month() counts from 1, hence the minus one: month 3 reads index 2, "March", and the year follows
// after a space.
std::string UIDailyChallengePopup::MonthTitle(std::int64_t utcMs) {
    const engine::DateTime now = gametime::ZkTime::TimestampToDateTime(utcMs);
    return std::string(kMonthNames[now.Month() - 1]) + " " + std::to_string(now.Year());
}

// Needs the references Template fills. The grid already holds one day button and one empty cell,
// which become the first entries of the two lists here; Show and LayOutEmptyCells add the rest on
// demand.
void UIDailyChallengePopup::Initialize(UIManager* manager) {
    PopupUI::Initialize(manager);
    dailyChallengeManager = DailyChallengeManager::Find();
    listButton.clear();
    if (UIDayButton* first = dayButton.get()) {
        first->Initialize(this);
        listButton.push_back(first);
    }
    listEmpty.clear();
    if (emptyDay) listEmpty.push_back(emptyDay);
    // The listeners hold a Ref and test it, so a click that arrives after the popup is gone does
    // nothing.
    engine::Ref<UIDailyChallengePopup> self(this);
    if (playButton)
        playButton->onClick.AddListener([self] {
            if (self) self->PlayChallenge();
        });
    if (playAdsButton)
        playAdsButton->onClick.AddListener([self] {
            if (self) self->PlayChallengeAds();
        });
    if (closeButton)
        closeButton->onClick.AddListener([self] {
            if (self) self->OnClickClose();
        });
    DailyChallengeManager* data = dailyChallengeManager.get();
    // Nodes and milestones pair up by index. Without a manager each node gets a default milestone,
    // so its button is still wired.
    for (std::size_t i = 0; i < mileStoneNodes.size(); ++i)
        if (UIDailyChallengeMileStoneNode* node = mileStoneNodes[i].get())
            node->Initialize(this, data ? data->GetChallengeMileStone(static_cast<int>(i)) : DailyChallengeMileStone{});
}

// Puts count empty cells ahead of day 1, so that it falls under its weekday: a month starting on
// Wednesday needs 3. Cells are kept once made, and a later month that needs fewer hides the
// surplus.
void UIDailyChallengePopup::LayOutEmptyCells(int count) {
    engine::RectTransform* grid = buttonHolder.get();
    // A failed Instantiate has to leave the loop, as the list would not grow and the condition
    // would stay true.
    while (static_cast<int>(listEmpty.size()) < count && grid && emptyDayPrefab.build)
        if (engine::GameObject* cell = engine::Instantiate(emptyDayPrefab, grid))
            listEmpty.push_back(dynamic_cast<engine::RectTransform*>(cell->transform()));
        else
            break;
    // Last first, so the shown cells end in front of the grid in order.
    for (int i = static_cast<int>(listEmpty.size()) - 1; i >= 0; --i) {
        engine::RectTransform* cell = listEmpty[static_cast<std::size_t>(i)].get();
        if (!cell) continue;
        const bool shown = i < count;
        cell->gameObject()->SetActive(shown);
        if (shown) cell->SetAsFirstSibling();
    }
}

// Redraws the calendar from fresh data, since the same popup can be shown again on another day or
// in another month. Both play buttons stay hidden until SelectDay brings one back, so no game
// starts without a chosen day.
void UIDailyChallengePopup::Show(std::function<void()> onClose) {
    PopupUI::Show(std::move(onClose));
    if (playButton) playButton->gameObject()->SetActive(false);
    if (playAdsButton) playAdsButton->gameObject()->SetActive(false);
    DailyChallengeManager* manager = dailyChallengeManager.get();
    if (!manager) {
        engine::Log::Warning("UIDailyChallengePopup: no daily challenge to show");
        return;
    }
    // Must come before the day, count and milestone queries below, so that they answer from the
    // reloaded records.
    manager->LoadData();

    // The clock is read once, so the title, the current day and the month's length agree even if
    // midnight passes during this call.
    const std::int64_t nowMs = gametime::ZkTime::UtcNow();
    const engine::DateTime now = gametime::ZkTime::TimestampToDateTime(nowMs);
    currentDay = now.Day();
    const int days = engine::DateTime::DaysInMonth(now.Year(), now.Month());
    if (timeText) timeText->set_text(MonthTitle(nowMs));

    const engine::DateTime first(now.Year(), now.Month(), 1, engine::DateTimeKind::Utc);
    LayOutEmptyCells(static_cast<int>(first.DayOfWeek()));

    engine::RectTransform* grid = buttonHolder.get();
    // Day d lives at index d - 1 of listButton, and the delayed calls count on that. The loop
    // therefore stops at the first button it cannot make; going on would put later days into the
    // wrong slots.
    for (int d = 1; d <= days; ++d) {
        const DailyChallengeData::DayData view = manager->GetDayData(d, currentDay);
        const auto index = static_cast<std::size_t>(d - 1);
        if (index >= listButton.size()) {
            UIDayButton* made = grid && dayButtonPrefab.build ? engine::Instantiate<UIDayButton>(dayButtonPrefab, grid)
                                                               : nullptr;
            if (!made) break;
            made->Initialize(this);
            listButton.push_back(made);
        }
        if (UIDayButton* button = listButton[index].get()) {
            button->gameObject()->SetActive(true);
            button->Setup(view);
        }
    }
    // A reused calendar of a longer month keeps no day past this month's end.
    for (std::size_t i = static_cast<std::size_t>(days); i < listButton.size(); ++i)
        if (UIDayButton* extra = listButton[i].get()) extra->gameObject()->SetActive(false);

    // Searches back from today for the nearest day still playable. If today is the 12th and both
    // the 12th and 11th are won, a playable 10th is picked. When no day qualifies, nothing is
    // scheduled and the play buttons stay hidden.
    for (int d = currentDay; d >= 1; --d) {
        if (manager->GetDayData(d, currentDay).state != DailyChallengeData::kStatePlayable) continue;
        engine::Ref<UIDailyChallengePopup> self(this);
        // The wait grows by kStaggerPerDay for each day number, with kSelectDelay on top. By the
        // time it ends the popup or its button may be gone, hence the checks inside the call.
        engine::DOVirtual::DelayedCall(static_cast<float>(d) * UIDayButton::kStaggerPerDay + kSelectDelay, [self, d] {
            UIDailyChallengePopup* popup = self.get();
            if (!popup || static_cast<std::size_t>(d) > popup->listButton.size()) return;
            if (UIDayButton* button = popup->listButton[static_cast<std::size_t>(d - 1)].get()) button->OnSelect();
        }).SetId(this);
        break;
    }
    UpdateDisplay();
}

// The buttons are disposed before the base class hides the popup, but stay in listButton, so the
// next Show sets them up again instead of making new ones.
void UIDailyChallengePopup::Hide() {
    for (const engine::Ref<UIDayButton>& button : listButton)
        if (button) button->Dispose();
    PopupUI::Hide();
}

// Cancels a pending day selection or tick, so that neither fires on a closed popup or carries over
// into the next Show.
void UIDailyChallengePopup::OnDisable() { engine::DOTween::Kill(this); }

// Clears the highlight of all buttons, the chosen day's included, because the popup does not
// remember which one had it. Today gets the plain play button and another day the ad button. The
// stored copy is what PlayChallenge reads later.
void UIDailyChallengePopup::SelectDay(const DailyChallengeData::DayData& day) {
    for (const engine::Ref<UIDayButton>& button : listButton)
        if (button) button->OnDeselect();
    const bool today = day.day == currentDay;
    if (playButton) playButton->gameObject()->SetActive(today);
    if (playAdsButton) playAdsButton->gameObject()->SetActive(!today);
    currentSelect = day;
}

// Reached from the play button and from a rewarded ad. It relies on SelectDay having run, which is
// also what makes either button visible. The popup hides even when no game manager is found.
void UIDailyChallengePopup::PlayChallenge() {
    if (GameManager* game = engine::FindObjectOfType<GameManager>())
        game->PlayDailyChallenge(currentSelect.day, kStatePlay);
    else
        engine::Log::Warning("UIDailyChallengePopup: no game manager to start the day");
    Hide();
}

void UIDailyChallengePopup::PlayChallengeAds() {
    engine::Ref<UIDailyChallengePopup> self(this);
    AdsHelperWrapper::ShowGift(
        kPlacementAds,
        [self](zentrik::sdk::AD_State state) {
            // Any state other than AD_REWARD_OK leaves the popup open with its selection kept.
            // self is tested because the ad's answer can come after the popup is gone.
            if (state == zentrik::sdk::AD_State::AD_REWARD_OK && self) self->PlayChallenge();
        },
        false, GameManager::CurrentLevel);
}

// Finds the first milestone that is unclaimed (state 0) and whose rex value is not below the
// completed count, then fills towards its stop in valTo. The shortest of the four lists bounds the
// search, so no index runs past an end. When no milestone qualifies, the bar is full.
float UIDailyChallengePopup::BarFill(int completed, const std::vector<int>& needs,
                                     const std::vector<int>& states) const {
    const std::size_t count = std::min({needs.size(), states.size(), rex.size(), valTo.size()});
    for (std::size_t k = 0; k < count; ++k) {
        if (states[k] != 0 || rex[k] < completed) continue;
        // Raising the need to at least 1 keeps a milestone that requires 0 days from dividing by
        // zero.
        const float r = static_cast<float>(std::max(needs[k], 1));
        const float c = static_cast<float>(completed);
        if (k == 0) return std::clamp(c / r, 0.0f, valTo[0]);
        // The share of this milestone is scaled to its stop and kept from falling behind the
        // previous one. With a need of 20, a stop of 0.6 and a previous stop of 0.3, 15 days give
        // 0.75 * 0.6 = 0.45, while 8 days give 0.24, raised to 0.3.
        return std::clamp(c / r * valTo[k], valTo[k - 1], valTo[k]);
    }
    return 1.0f;
}

// Refreshes the count, the chests and the bar but not the day cells, so ClaimChest can call it
// while the calendar is open.
void UIDailyChallengePopup::UpdateDisplay() {
    DailyChallengeManager* manager = dailyChallengeManager.get();
    if (!manager) return;
    const int completed = manager->CountCompleteDay();
    if (countCompleteText) countCompleteText->set_text(std::to_string(completed));
    std::vector<int> needs;
    std::vector<int> states;
    for (std::size_t i = 0; i < manager->mileStones.size(); ++i) {
        const int id = static_cast<int>(i);
        // Both lists take an entry for each milestone, even one without a chest node, so that
        // BarFill's index k means the same milestone in both.
        needs.push_back(manager->mileStones[i].require);
        states.push_back(manager->GetStatusMileStone(id));
        if (i < mileStoneNodes.size())
            if (UIDailyChallengeMileStoneNode* node = mileStoneNodes[i].get())
                node->UpdateNode(id, needs.back(), completed, states.back());
    }
    if (fillProgress) fillProgress->set_fillAmount(BarFill(completed, needs, states));
}

// The claim is recorded first, so the refresh reads the new status. The completion comes last
// because it clears the node's hasAnimate, which UpdateNode still needs during that refresh to
// leave the chest's picture and mark alone.
void UIDailyChallengePopup::ClaimChest(int id, const DailyChallengeMileStone& mileStone,
                                       std::function<void()> completion) {
    if (DailyChallengeManager* manager = dailyChallengeManager.get()) manager->ClaimMileStoneNode(id);
    GameEvent::OnReceiveResource.Raise(LogEvent::ReasonItem::reward, kPlacementClaim, mileStone.reward);
    UpdateDisplay();
    if (completion) completion();
}

// Completes a won day's cell after a wait that grows with its number: day 4 waits five times
// kStaggerPerDay plus kCompleteDelay. The range is checked when the call fires, not here, so Show
// may still be building buttons when this is scheduled. Days count from 1, and a day without a
// button is ignored.
void UIDailyChallengePopup::SetDayComplete(int day) {
    engine::Ref<UIDailyChallengePopup> self(this);
    engine::DOVirtual::DelayedCall(
        static_cast<float>(day + 1) * UIDayButton::kStaggerPerDay + kCompleteDelay,
        [self, day] {
            UIDailyChallengePopup* popup = self.get();
            if (!popup || day < 1 || static_cast<std::size_t>(day) > popup->listButton.size()) return;
            if (UIDayButton* button = popup->listButton[static_cast<std::size_t>(day - 1)].get()) button->Complete();
        })
        .SetId(this);
}

engine::Prefab UIDailyChallengePopup::Template() {
    return engine::Prefab{
        std::string(StaticTypeName()), [](engine::Transform* parent) {
            ui::Node root(parent, std::string(StaticTypeName()));
            root.Stretch().Image("bg_dim", {0.0f, 0.0f, 0.0f, kCalendarDimAlpha});
            auto* popup = root.go()->AddComponent<UIDailyChallengePopup>();
            ui::Node body =
                ui::Node(root, "PopupRect").Rect({0.5f, 0.5f}, {kCalendarBodyWidth, kCalendarBodyHeight}).Image("bg_popup");
            popup->mainPopUp = body.rect();
            ui::Node(body, "TxtTitle")
                .Rect({0.5f, 1.0f}, {kCalendarBodyWidth, 120.0f}, {0.0f, -80.0f})
                .Text("DAILY CHALLENGE", kCalendarTitleFont);
            popup->timeText =
                ui::Node(body, "TxtMonth").Rect({0.5f, 1.0f}, {kCalendarBodyWidth, 80.0f}, {0.0f, -170.0f}).Text("", kCalendarFont).text();
            popup->closeButton = ui::Node(body, "BtnClose")
                                     .Rect({1.0f, 1.0f}, {110.0f, 110.0f}, {-70.0f, -70.0f})
                                     .Image("btn_close")
                                     .Button()
                                     .button();

            // Seven cells and the six gaps between them: 7 * 118 + 6 * 12 = 898, which fits the
            // 980 wide body. The height counts one gap for each row: 6 * 130 = 780.
            const float gridWidth = 7.0f * kCalendarCell + 6.0f * kCalendarCellGap;
            const float gridHeight = static_cast<float>(kCalendarRows) * (kCalendarCell + kCalendarCellGap);
            ui::Node header = ui::Node(body, "Weekdays").Rect({0.5f, 1.0f}, {gridWidth, 50.0f}, {0.0f, -250.0f});
            // Centres each letter over its grid column: the first at 59, the second at 189, the
            // last at 839, half a cell short of the grid's right edge at 898.
            for (int i = 0; i < kDaysPerWeek; ++i)
                ui::Node(header, std::string("Weekday_") + std::to_string(i))
                    .Rect({0.0f, 0.5f}, {kCalendarCell, 50.0f},
                          {kCalendarCell / 2.0f + static_cast<float>(i) * (kCalendarCell + kCalendarCellGap), 0.0f})
                    .Text(kWeekdayLetters[i], kCalendarSmallFont);
            // The vertical offset goes to the grid's centre, so half its height is added to keep
            // the top edge at kCalendarGridTop: -330 - 390 = -720.
            ui::Node grid = ui::Node(body, "ButtonHolder")
                                .Rect({0.5f, 1.0f}, {gridWidth, gridHeight}, {0.0f, kCalendarGridTop - gridHeight / 2.0f});
            grid.With<engine::GridLayoutGroup>([](engine::GridLayoutGroup& layout) {
                layout.set_cellSize({kCalendarCell, kCalendarCell});
                layout.set_spacing({kCalendarCellGap, kCalendarCellGap});
                layout.set_constraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
                // With the column count fixed at seven, a cell's position among its siblings
                // decides its weekday, which is why the empty cells must come first.
                layout.set_constraintCount(kDaysPerWeek);
            });
            popup->buttonHolder = grid.rect();
            popup->emptyDayPrefab = EmptyDayPrefab();
            popup->dayButtonPrefab = DayButtonPrefab();
            // This cell and the day button after it are the starting entries Initialize puts into
            // its lists.
            if (engine::GameObject* cell = engine::Instantiate(popup->emptyDayPrefab, grid.rect()))
                popup->emptyDay = dynamic_cast<engine::RectTransform*>(cell->transform());
            popup->dayButton = engine::Instantiate<UIDayButton>(popup->dayButtonPrefab, grid.rect());

            ui::Node count = ui::Node(body, "TxtCountComplete")
                                 .Rect({0.5f, 0.0f}, {kCalendarBodyWidth, 60.0f}, {0.0f, kCalendarBarY + 120.0f});
            popup->countCompleteText = count.Text("", kCalendarFont).text();
            ui::Node bar = ui::Node(body, "ProgressBar")
                               .Rect({0.5f, 0.0f}, {kCalendarBarWidth, kCalendarBarHeight}, {0.0f, kCalendarBarY})
                               .Image("bar_bg_grey");
            ui::Node fill = ui::Node(bar, "Fill").Stretch().Image("bar_fill_green");
            engine::Image* fillImage = fill.image();
            // Filled and Horizontal make the fill amount crop the picture along the bar's width,
            // as the 0 to 1 result of BarFill expects.
            fillImage->type = engine::Image::Type::Filled;
            fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
            fillImage->set_fillAmount(0.0f);
            popup->fillProgress = fillImage;
            // One chest for each stop in valTo, added in order, so node i shows milestone i and
            // stands where the bar ends when filled to valTo[i].
            for (std::size_t i = 0; i < popup->valTo.size(); ++i)
                popup->mileStoneNodes.push_back(BuildChest(bar, static_cast<int>(i), popup->valTo[i]));

            // Shares its place with BtnPlayAds below; Show hides both and SelectDay activates one
            // of them, so they do not overlap on screen.
            ui::Node play = ui::Node(body, "BtnPlay")
                                .Rect({0.5f, 0.0f}, {kCalendarButtonWidth, kCalendarButtonHeight}, {0.0f, 150.0f})
                                .Image("btn_green")
                                .Button();
            popup->playButton = play.button();
            ButtonLook::IconBeside(play, "icon_play", ui::Node(play, "Txt").Stretch().Text("PLAY", kCalendarFont).Clickless().text());
            // A day gone by is played after an ad: the ad mark beside the word.
            ui::Node playAds = ui::Node(body, "BtnPlayAds")
                                   .Rect({0.5f, 0.0f}, {kCalendarButtonWidth, kCalendarButtonHeight}, {0.0f, 150.0f})
                                   .Image("btn_ads_orange")
                                   .Button();
            popup->playAdsButton = playAds.button();
            ButtonLook::IconBeside(playAds, "icon_ads", ui::Node(playAds, "Txt").Stretch().Text("PLAY", kCalendarFont).Clickless().text());
            return root.go();
        }};
}
