/*
 * Builds skeleton data from JSON tables and keeps it in one library by name. Find returns a stored
 * entry or loads, parses and stores one, and Register adds data built in code. FromJson either
 * returns a complete result or logs an error and returns nothing, so a half-read table never
 * reaches the library.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using Library = std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>;

Library& Registered() {
    static Library library;
    return library;
}

} // namespace

// One shared instance of length 0 without events, so references to it stay valid until static
// destruction.
const Animation& Animation::Empty() {
    static const Animation empty{kEmptyName, 0.0f, {}};
    return empty;
}

// Points into animations, so the result lasts only while this data lives and the vector is
// unchanged.
const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
    return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

std::optional<SkeletonData> SkeletonData::FromJson(std::string name, const nlohmann::json& table) {
    SkeletonData data;
    data.name = std::move(name);
    try {
        // The animations array must exist but may be empty; skins are optional.
        if (!table.is_object() || !table.contains("animations") || !table.at("animations").is_array()) {
            Log::Error("Skeleton " + data.name + ": no animations");
            return std::nullopt;
        }
        for (const auto& a : table.at("animations")) {
            Animation animation;
            animation.name = a.at("name").get<std::string>();
            animation.duration = std::max(0.0f, a.value("duration", 0.0f));
            if (a.contains("events")) {
                for (const auto& e : a.at("events")) {
                    SkeletonEvent ev;
                    ev.name = e.at("name").get<std::string>();
                    // A time outside the animation moves to its nearer end: 2.0 in a 1.2 second
                    // animation becomes 1.2. With no duration given, each event lands on 0.
                    ev.time = std::clamp(e.value("time", 0.0f), 0.0f, animation.duration);
                    ev.stringValue = e.value("string", std::string());
                    ev.intValue = e.value("int", 0);
                    ev.floatValue = e.value("float", 0.0f);
                    animation.events.push_back(std::move(ev));
                }
                // Stable, so simultaneous events stay in table order.
                std::stable_sort(animation.events.begin(), animation.events.end(),
                                 [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
            }
            data.animations.push_back(std::move(animation));
        }
        if (table.contains("skins"))
            for (const auto& s : table.at("skins")) data.skins.push_back(s.get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Skeleton " + data.name + ": malformed table: " + e.what());
        return std::nullopt;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Find(std::string_view skeletonName) {
    Library& library = Registered();
    if (auto it = library.find(skeletonName); it != library.end()) return it->second;
    std::optional<nlohmann::json> table = Resources::LoadJson(std::string(kResourceFolder) + std::string(skeletonName));
    if (!table) {
        Log::Error("Skeleton not found: " + std::string(skeletonName));
        return nullptr;
    }
    std::optional<SkeletonData> built = FromJson(std::string(skeletonName), *table);
    // FromJson has already logged the reason. Nothing is stored, so a later call tries the load
    // again.
    if (!built) return nullptr;
    auto shared = std::make_shared<const SkeletonData>(std::move(*built));
    library.emplace(std::string(skeletonName), shared);
    return shared;
}

void SkeletonData::Register(std::shared_ptr<const SkeletonData> data) {
    if (!data) return;
    // The latest registration wins, while holders of the replaced data keep their own reference.
    Registered()[data->name] = std::move(data);
}

// Forgets loaded entries as well as registered ones; data still held elsewhere survives.
void SkeletonData::ClearRegistered() { Registered().clear(); }

} // namespace engine
