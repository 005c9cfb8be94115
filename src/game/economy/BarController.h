#pragma once
// The win screen's multiplier bar: an arrow swings along a row of segments,
// each with a gold multiplier; the rewarded button pays the base gold times
// the multiplier under the arrow. While it swings the bar keeps the
// rewarded amount text and the multiplier label up to date.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class BarController : public engine::Component {
    COMPONENT(, BarController)
public:
    static constexpr const char* kKeyValueGoldWin = "cf_x2_value_gold_win";
    static constexpr const char* kDefaultValueGoldWin = "[2, 3, 5, 3, 2]";
    static constexpr const char* kKeyLevelUnlockBottomBarWin = "cf_level_unlock_bottom_bar_win";
    static constexpr int kDefaultLevelUnlockBottomBarWin = 1;
    // One sweep of the arrow from one end of the bar to the other, in seconds.
    static constexpr float kSweepSeconds = 1.0f;

    // The segments' multipliers, left to right.
    std::vector<int> values;
    // The arrow along the bar, 0 (left end) to 1 (right end).
    float arrowPosition = 0.5f;
    // Stops the arrow while set.
    bool isStop = true;
    // The bar's visible part.
    engine::Ref<engine::GameObject> barRoot;

    // Loads the multipliers, puts the arrow at the centre and lets it swing;
    // shows the bar only when it is open for this level. Returns that flag.
    bool StartArrow(engine::Ref<engine::Text> followText, engine::Ref<engine::Text> claimText, int reward);
    // The multiplier of the segment under the arrow (the first one outside the bar).
    int GetValueReward() const;
    // The bar is unlocked for the player's level and the current level has reached the ads level.
    static bool IsActiveBottomBarWin();
    // The multipliers of the configuration; the built-in row when it does not read.
    static std::vector<int> LoadValues();

protected:
    void Update() override;

private:
    void RefreshTexts();

    engine::Ref<engine::Text> followText_;
    engine::Ref<engine::Text> claimText_;
    int reward_ = 0;
    float direction_ = 1.0f;
};
