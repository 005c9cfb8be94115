#pragma once
// An every-N rule for a range of levels: deltal4Show show opportunities are
// counted per interstitial from startlevel to endLevel; -1 marks an entry
// that did not read.

#include <string_view>

namespace zentrik::sdk {

class IntervalLevelShowfull {
public:
    int startlevel = 0;
    int endLevel = 0;
    int deltal4Show = 0;

    // Reads "start,end,count"; the count is kept only when start < end.
    // Returns false (with a log line) when a number does not read.
    bool fromStringData(std::string_view data);
};

} // namespace zentrik::sdk
