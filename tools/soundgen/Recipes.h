#pragma once
// What each of the game's clips sounds like: a table from clip name to a
// sound family (click, pop, chime, whoosh, thud, music loop, ...) and a
// pitch shift within it, so related clips sound alike but not the same.

#include <string_view>
#include <vector>

#include "tools/soundgen/Synth.h"

namespace soundgen {

// Draws the clip of that name onto the track (whose length is the clip's);
// false when no recipe has that name.
bool Render(std::string_view clipName, Track& track);

// Every clip name a recipe exists for, in table order.
std::vector<std::string_view> RecipeNames();

} // namespace soundgen
