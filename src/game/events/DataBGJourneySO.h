#pragma once
// The journey's background table, in table order; a background is addressed
// by its position in SpritesBG.

#include <memory>
#include <string_view>
#include <vector>

#include "events/DataBGJourneyVisual.h"

namespace EventJourney {

struct DataBGJourneySO {
    std::vector<DataBGJourneyVisual> SpritesBG;

    // The entry at position ID, clamped to the table (below 0 the first,
    // beyond the end the last); null when the table is empty.
    const DataBGJourneyVisual* GetSpriteBG(int ID) const;

    // The table of a built-in JSON resource: {"SpritesBG": [{"NameLocation",
    // "IconBGReferenceT" (the image's key), "KeyDes"}, ...]}. Null, with one
    // log line, when the resource is missing or is no such table.
    static std::shared_ptr<DataBGJourneySO> Load(std::string_view resource);
};

} // namespace EventJourney
