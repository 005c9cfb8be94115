#pragma once
// The win screen's multiplier bar: an arrow sweeps along an arc over a row of
// segments, each labelled with a gold multiplier; the rewarded button pays
// the base gold times the multiplier of the segment under the arrow. While it
// sweeps the bar keeps the rewarded amount text and the claim label up to
// date.
//
// Preferences:
//   "cf_x2_value_gold_win"            JSON list of multipliers, left to right (remote)
//   "cf_level_unlock_bottom_bar_win"  player level from which the bar shows; 0 or less: never (remote)
//
// Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class BarController : public engine::Component {
    COMPONENT(, BarController)
public:
    static constexpr const char* kKeyValueGoldWin = "cf_x2_value_gold_win";
    static constexpr const char* kDefaultValueGoldWin = "[2, 3, 5, 3, 2]";
    static constexpr const char* kKeyLevelUnlockBottomBarWin = "cf_level_unlock_bottom_bar_win";
    static constexpr int kDefaultLevelUnlockBottomBarWin = 1;
    static constexpr const char* kKeyClaimX = "_claim_x";
    // The arrow leans at most this many degrees either way.
    static constexpr float kMaxTiltDegrees = 25.0f;

    engine::Ref<engine::RectTransform> rectArrow;
    // One label per segment.
    std::vector<engine::Ref<engine::Text>> listTextPersen;
    // Segment bounds on the arrow's x axis, ascending; segment i spans
    // (valueCheck[i], valueCheck[i + 1]].
    std::vector<float> valueCheck;
    // The built-in multipliers.
    std::vector<int> persenReward;
    // Half the sweep width: x runs from -width to +width.
    float width = 340.0f;
    // Whole sweeps per second.
    float speed = 1000.0f;
    engine::Ref<engine::Text> txtFollow;
    engine::Ref<engine::Text> txtClaim;
    bool isInit = false;
    bool isStop = false;
    // The level's base gold.
    int valueReward = 0;
    // The multipliers in use.
    std::vector<int> currentPersenReward;
    // Height of the arc above its ends, and the y of its ends.
    float maxY = 100.0f;
    float baseY = 50.0f;
    float rotationMultiplier = 0.005f;
    // Sweep position 0 to 1 and direction; kept from one run to the next.
    float t = 0.0f;
    int dir = 1;

    // Loads the multipliers, puts the arrow at the middle and starts the
    // sweep; shows the bar only when it is open for this level (the result).
    bool StartArrow(engine::Ref<engine::Text> follow, engine::Ref<engine::Text> claim, int reward);
    // The multiplier of the segment under the arrow; the first one outside the bar.
    int GetValueReward() const;
    // The bar is unlocked for the player's level and the level played has
    // reached the level from which ads are shown at a win.
    static bool IsActiveBottomBarWin();
    // The remote settings: the multipliers' JSON list, and the level from
    // which the bar shows.
    static void CF_X2ValueGoldWin(std::string_view value);
    static void CF_LevelUnlockBottomBar(int value);
    // The configured multipliers when they are whole numbers of at least 1,
    // one per segment; else, with a log line, the built-in ones.
    std::vector<int> LoadValues() const;
    // How many segments the bar has: its labels or its bounds, the more.
    std::size_t SegmentCount() const;

protected:
    void Update() override;

private:
    void MoveArrow();
    void RefreshTexts();
};
