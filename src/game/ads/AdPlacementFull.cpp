/*
 * Tracks a show by its start time; the flag lapses only when getShowing is asked.
 */
#include "ads/AdPlacementFull.h"

#include "sdk/SdkUtil.h"

namespace zentrik::sdk {

void AdPlacementFull::setShowing(bool showing) {
    isShowing = showing;
    if (showing) tShow = SdkUtil::CurrentTimeMilis();
}

bool AdPlacementFull::getShowing() {
    if (!isShowing) return false;
    // A show begun at 5000 still counts at 15999 and lapses at 16000.
    if (SdkUtil::CurrentTimeMilis() - tShow <= kShowingLapseMs) return true;
    isShowing = false;
    return false;
}

} // namespace zentrik::sdk
