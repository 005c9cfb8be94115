/*
 * Scans the table in order with a case-sensitive comparison; a matching entry that holds no clip
 * also yields null.
 */
#include "level_data/Plimsett/SoundScriptTableObj.h"

namespace Plimsett {

std::shared_ptr<const engine::AudioClip> SoundScriptTableObj::GetAudioClipWithName(std::string_view name) const {
    for (const Sound& entry : listDatas)
        if (entry.nameSound == name) return entry.sound;
    return nullptr;
}

} // namespace Plimsett
