#pragma once
// The journey's background table, in table order; a background is addressed
// by its position in SpritesBG.

#include <vector>

#include "events/DataBGJourneyVisual.h"

namespace EventJourney {

struct DataBGJourneySO {
    std::vector<DataBGJourneyVisual> SpritesBG;
};

} // namespace EventJourney
