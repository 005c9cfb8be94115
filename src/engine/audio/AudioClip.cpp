/*
 * Holds one library of clips by name, filled by Register and, at the first Find, from the JSON
 * table. Clips from code win in either order: the table only adds names that are absent, while
 * Register overwrites. ClearRegistered drops both kinds but leaves the sound folder as it is.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"

namespace engine {

namespace {

struct Library {
    // std::less<> lets Find search with a string_view without building a string first.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    bool tableRead = false;
};

std::string& SoundFolder() {
    static std::string folder;
    return folder;
}

Library& Clips() {
    static Library library;
    return library;
}

void ReadTable(Library& library) {
    // Set before the load, so a missing or malformed table is not tried again on every Find, only
    // after ClearRegistered.
    library.tableRead = true;
    std::optional<nlohmann::json> table = Resources::LoadJson(AudioClip::kTablePath);
    if (!table) return;
    // One bad entry, such as one without a name, ends the reading; the clips added before it stay
    // in the library.
    try {
        for (const auto& c : table->at("clips")) {
            auto name = c.at("name").get<std::string>();
            float length = std::max(0.0f, c.value("length", 0.0f));
            auto clip = std::make_shared<const AudioClip>(name, length, c.value("file", std::string()));
            library.clips.emplace(std::move(name), std::move(clip)); // a clip registered in code wins
        }
    } catch (const nlohmann::json::exception& e) {
        Log::Error(std::string("Audio clip table ") + AudioClip::kTablePath + " is malformed: " + e.what());
    }
}

} // namespace

AudioClip::AudioClip(std::string name, float length, std::string filePath)
    : name_(std::move(name)), length_(std::max(0.0f, length)), filePath_(std::move(filePath)) {}

// Only builds the path and does not check that the file exists. With the folder "sounds",
// "audio/click.wav" becomes "sounds/audio/click.wav"; an absolute path ignores the folder.
std::string AudioClip::FileOnDisk() const {
    if (filePath_.empty()) return {};
    std::filesystem::path file(filePath_);
    if (file.is_absolute()) return file.string();
    const std::string& folder = SoundFolder().empty() ? Application::dataPath() : SoundFolder();
    return (std::filesystem::path(folder) / file).string();
}

void AudioClip::SetSoundFolder(const std::string& folder) { SoundFolder() = folder; }
const std::string& AudioClip::soundFolder() { return SoundFolder(); }

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view clipName) {
    Library& library = Clips();
    if (!library.tableRead) ReadTable(library);
    auto it = library.clips.find(clipName);
    return it != library.clips.end() ? it->second : nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::Register(std::shared_ptr<const AudioClip> clip) {
    if (clip) Clips().clips[clip->name()] = clip;
    return clip;
}

void AudioClip::ClearRegistered() {
    Clips().clips.clear();
    Clips().tableRead = false;
}

} // namespace engine
