/*
 * Looks up clips by exact name in a list, and fills such a list from a JSON table of names
 * resolved through AudioClip::Find.
 */
#include "core/audio/AudioContainerSO.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

std::shared_ptr<const engine::AudioClip> AudioContainerSO::GetClip(std::string_view clipName) const {
    // The list is public and may hold nulls, so each entry is tested before its name is read.
    for (const auto& clip : clips)
        if (clip && clip->name() == clipName) return clip;
    engine::Log::Error("Clip not found: " + std::string(clipName));
    return nullptr;
}

std::shared_ptr<AudioContainerSO> AudioContainerSO::Load(std::string_view resourcePath) {
    std::optional<nlohmann::json> table = engine::Resources::LoadJson(resourcePath);
    if (!table) {
        engine::Log::Error("Audio container not found: " + std::string(resourcePath));
        return nullptr;
    }
    auto container = std::make_shared<AudioContainerSO>();
    // A missing "clips" key or an entry that is not a string throws, and the partly filled
    // container is dropped; a name without a clip costs only that entry.
    try {
        for (const auto& entry : table->at("clips")) {
            auto name = entry.get<std::string>();
            if (auto clip = engine::AudioClip::Find(name)) container->clips.push_back(std::move(clip));
            else engine::Log::Warning("Audio container " + std::string(resourcePath) + ": no clip named " + name);
        }
    } catch (const nlohmann::json::exception& e) {
        engine::Log::Error("Audio container " + std::string(resourcePath) + " is malformed: " + e.what());
        return nullptr;
    }
    return container;
}
