#pragma once
// A set of sound clips the audio manager picks from by name: one set of
// effects, one of music tracks. Built in code, or read from a built-in
// table that lists clip names of the clip table:
//   data/audio/<name>.json   { "clips": [ "SFX_UI_Button_Click", ... ] }

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

class AudioContainerSO {
public:
    std::vector<std::shared_ptr<const engine::AudioClip>> clips;

    // The first clip of that name; else logs "Clip not found: <name>" and
    // answers null.
    std::shared_ptr<const engine::AudioClip> GetClip(std::string_view clipName) const;

    // The container of the table at resourcePath (e.g. "audio/musics"); names
    // the clip table lacks are skipped with a warning. Null, with an error
    // line, when the table is missing or malformed.
    static std::shared_ptr<AudioContainerSO> Load(std::string_view resourcePath);
};
