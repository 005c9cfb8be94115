#pragma once
// One journey background: the place's name shown on its row and popup, the
// image (loaded on demand) and the localisation key of its description.

#include <string>

#include "engine/assets/AssetReference.h"

namespace EventJourney {

struct DataBGJourneyVisual {
    std::string NameLocation;
    engine::AssetReference IconBGReferenceT;
    std::string KeyDes;
};

} // namespace EventJourney
