#pragma once
// A sound the game plays, by name. A clip is above all its length (which
// decides when playback ends); it may name a WAV file that the SDL backend
// plays when it exists: absolute, or relative to the sound folder (where the
// build puts the sounds it makes; the data folder until one is set).
//
// Clips are found by name: one registered in code, else the built-in table
// "audio/clips" (data/audio/clips.json, read once):
//   { "clips": [ { "name": "SFX_UI_Button_Click", "length": 0.3, "file": "audio/click.wav" } ] }

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    static constexpr const char* kTablePath = "audio/clips";

    AudioClip(std::string name, float length, std::string filePath = {});

    const std::string& name() const { return name_; }
    float length() const { return length_; }      // seconds
    const std::string& filePath() const { return filePath_; }
    // Where the clip's file lies on disk (the sound folder applied); empty
    // when the clip names no file.
    std::string FileOnDisk() const;

    static void SetSoundFolder(const std::string& folder);
    static const std::string& soundFolder();

    // The clip of that name (registered, else from the table); nullptr when
    // neither has it (no log line: callers report a missing clip their way).
    static std::shared_ptr<const AudioClip> Find(std::string_view clipName);
    static std::shared_ptr<const AudioClip> Register(std::shared_ptr<const AudioClip> clip);
    // Forgets registered clips and the table (read again on next use).
    static void ClearRegistered();

private:
    std::string name_;
    float length_;
    std::string filePath_;
};

} // namespace engine
