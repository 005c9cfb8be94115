/*
 * Turns one "start,end,count" text into a level-range rule, with a deltal4Show of -1 marking an
 * entry that has no usable count.
 */
#include "ads/IntervalLevelShowfull.h"

#include <string>

#include "ads/AdsConfigText.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

bool IntervalLevelShowfull::fromStringData(std::string_view data) {
    deltal4Show = -1;
    const std::vector<std::string> parts = SplitText(data, ',', true);
    // A wrong number of parts still returns true, so a caller must also test deltal4Show for -1.
    if (parts.size() != 3) return true;
    const auto start = ParseInt(parts[0]);
    const auto end = ParseInt(parts[1]);
    const auto count = ParseInt(parts[2]);
    if (!start || !end || !count) {
        engine::Log::Info(std::string("travok: fromStringData ex=number does not read in \"").append(data) + "\"");
        return false;
    }
    startlevel = *start;
    endLevel = *end;
    // Equal ends make no range: "5,5,2" gives -1.
    deltal4Show = startlevel < endLevel ? *count : -1;
    return true;
}

} // namespace zentrik::sdk
