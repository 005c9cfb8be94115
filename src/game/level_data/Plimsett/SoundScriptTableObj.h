#pragma once
// The early sound table: clips by name.

#include <memory>
#include <string_view>
#include <vector>

#include "level_data/Plimsett/Sound.h"

namespace Plimsett {

class SoundScriptTableObj {
public:
    std::vector<Sound> listDatas;

    // The clip of the first entry named exactly `name`; null when none is.
    std::shared_ptr<const engine::AudioClip> GetAudioClipWithName(std::string_view name) const;
};

} // namespace Plimsett
