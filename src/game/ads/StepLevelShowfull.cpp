/*
 * Reads one level-range entry from text such as "5;20;steps", storing each number as soon as it
 * reads and passing the third part to ParseStepList.
 */
#include "ads/StepLevelShowfull.h"

#include <string>

#include "ads/AdsConfigText.h"
#include "ads/ObjectAdsCf.h"
#include "engine/core/Log.h"

namespace zentrik::sdk {

void StepLevelShowfull::fromStringData(std::string_view data) {
    // Emptied first, so an entry that fails to read has no steps instead of its earlier ones. The
    // level bounds keep their old values until a new number is read.
    fullStepShowCircle.clear();
    fullStepShowRe.clear();
    const std::vector<std::string> parts = SplitText(data, ';', true);
    // Any other number of parts ends the reading without a log line.
    if (parts.size() != 3) return;
    const auto start = ParseInt(parts[0]);
    if (!start) {
        engine::Log::Info("travok: StepLevelShowfull fromStringData ex=\"" + parts[0] + "\" is not a decimal number");
        return;
    }
    startlevel = *start;
    const auto end = ParseInt(parts[1]);
    if (!end) {
        engine::Log::Info("travok: StepLevelShowfull fromStringData ex=\"" + parts[1] + "\" is not a decimal number");
        return;
    }
    endLevel = *end;
    parSerStepFull(parts[2]);
}

void StepLevelShowfull::parSerStepFull(std::string_view data) {
    engine::Log::Info(std::string("travok: StepLevelShowfull fromStringData data=").append(data));
    ParseStepList(data, fullStepShowCircle, fullStepShowRe);
}

} // namespace zentrik::sdk
