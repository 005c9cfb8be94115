#pragma once
// The daily challenge's calendar: the current UTC month as a grid of days
// (weeks start on Sunday), today playable for free, an earlier missed day
// after a rewarded ad, later days locked; and the milestone chests on a bar
// of completed days. Opened by the home page's daily button, by the mode's
// unlock popup, after a lost daily level and after the finish screen.
//
// The record is read again from the preferences at every show, so a month
// that changed while the game ran starts afresh. The empty cells before the
// 1st are laid out anew at every show.
//
// Main thread only.

#include <array>
#include <functional>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/DailyChallengeData.h"
#include "modes/DailyChallengeManager.h"
#include "modes/DailyChallengeMileStone.h"
#include "ui/PopupUI.h"

class UIDayButton;
class UIDailyChallengeMileStoneNode;

class UIDailyChallengePopup : public PopupUI {
    COMPONENT(, UIDailyChallengePopup)
public:
    // The missed-day ad and the chests' reward placement.
    static constexpr const char* kPlacementAds = "daily_challenge";
    static constexpr const char* kPlacementClaim = "claim_gift_daily_challenge";
    static constexpr const char* kStatePlay = "play";
    static constexpr int kDaysPerWeek = 7;
    // Seconds: the automatic selection waits the day's stagger plus this.
    static constexpr float kSelectDelay = 0.15f;
    // Seconds: a won day's tick waits (day + 1) staggers plus this.
    static constexpr float kCompleteDelay = 0.2f;

    // The template day button, also day 1's.
    engine::Ref<UIDayButton> dayButton;
    // What the template day button and empty cell are made from.
    engine::Prefab dayButtonPrefab;
    engine::Prefab emptyDayPrefab;
    // The template empty cell, also the first one.
    engine::Ref<engine::RectTransform> emptyDay;
    // Day buttons; entry d - 1 is day d.
    std::vector<engine::Ref<UIDayButton>> listButton;
    // The empty cells made so far; the template cell first.
    std::vector<engine::Ref<engine::RectTransform>> listEmpty;
    engine::Ref<engine::RectTransform> buttonHolder;
    // Node i shows milestone i.
    std::vector<engine::Ref<UIDailyChallengeMileStoneNode>> mileStoneNodes;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> playAdsButton;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> countCompleteText;
    engine::Ref<engine::Image> fillProgress;
    int currentDay = 1;
    engine::Ref<DailyChallengeManager> dailyChallengeManager;
    DailyChallengeData::DayData currentSelect;
    // The bar's fill at each milestone, and the thresholds that pick a segment.
    std::array<float, 5> valTo{0.1f, 0.35f, 0.55f, 0.8f, 1.0f};
    std::array<int, 5> rex{1, 3, 7, 15, 25};

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> onClose) override;
    void Hide() override;

    void SelectDay(const DailyChallengeData::DayData& day);
    void PlayChallenge();
    void PlayChallengeAds();
    void UpdateDisplay();
    void ClaimChest(int id, const DailyChallengeMileStone& mileStone, std::function<void()> completion);
    // The won day's tick scales in, after its stagger.
    void SetDayComplete(int day);

    // The bar's fill for completed days given each chest's need and state
    // (the first unclaimed chest whose threshold is at least completed picks
    // the segment; none found: a full bar).
    float BarFill(int completed, const std::vector<int>& needs, const std::vector<int>& states) const;

    // The month title of the instant: "June 2026".
    static std::string MonthTitle(std::int64_t utcMs);

    static engine::Prefab Template();

protected:
    void OnDisable() override;

private:
    // Shows the empty cells before the 1st (count of them) at the front of the grid.
    void LayOutEmptyCells(int count);
};
