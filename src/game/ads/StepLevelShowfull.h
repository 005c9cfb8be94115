#pragma once
// An interstitial step list that applies to a range of levels, both ends
// included.

#include <string_view>
#include <vector>

namespace zentrik::sdk {

class StepLevelShowfull {
public:
    int startlevel = 0;
    int endLevel = 0;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;

    StepLevelShowfull() = default;
    explicit StepLevelShowfull(std::string_view data) { fromStringData(data); }

    // Reads "start;end;steps". Numbers that do not read are logged and the
    // entry keeps what was read before them.
    void fromStringData(std::string_view data);
    // A step list "cir:ids#re:ids" into the entry's own lists.
    void parSerStepFull(std::string_view data);
};

} // namespace zentrik::sdk
