/*
 * Converts a day range with its two limits between text and fields, keeping the gap in
 * milliseconds inside and in seconds in the text.
 */
#include "ads/DayActiveCondition.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ads/AdsConfigText.h"

namespace zentrik::sdk {

void DayActiveCondition::fromStringData(std::string_view data) {
    if (data.size() < 4) return;
    const std::vector<std::string> parts = SplitText(data, ',', false);
    if (parts.size() != 4) return;
    dayStart = ParseInt(parts[0]).value_or(0);
    dayEnd = ParseInt(parts[1]).value_or(0);
    const int seconds = ParseInt(parts[2]).value_or(0);
    deltaCall = ParseInt(parts[3]).value_or(0);
    // "1,7,30,2" stores a gap of 30000 for days 1 to 7, and toString writes 30 again.
    setDeltaTime(seconds);
}

void DayActiveCondition::setDeltaTime(int seconds) {
    // Seconds to ms, held at the 32-bit ends rather than wrapping.
    const long long ms = static_cast<long long>(seconds) * 1000;
    // 3,000,000 seconds would be 3,000,000,000 ms and is held at 2,147,483,647.
    deltaTime_ = static_cast<int>(std::clamp<long long>(ms, INT_MIN, INT_MAX));
}

void DayActiveCondition::fromOther(const DayActiveCondition* other) {
    if (!other) return;
    dayStart = other->dayStart;
    dayEnd = other->dayEnd;
    deltaTime_ = other->deltaTime_;
    deltaCall = other->deltaCall;
}

std::string DayActiveCondition::toString() {
    if (dayEnd < 1) return "";
    // Changes the object as well as the text, so the method cannot be const. The division drops
    // part seconds: 1500 is written as 1.
    if (deltaTime_ <= 999) deltaTime_ = 0;
    return std::to_string(dayStart) + "," + std::to_string(dayEnd) + "," + std::to_string(deltaTime_ / 1000) + "," +
           std::to_string(deltaCall);
}

} // namespace zentrik::sdk
