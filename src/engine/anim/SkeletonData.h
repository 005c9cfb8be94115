#pragma once
// What a skeleton offers: its animations (names, durations, events) and the
// names of its skins. No bones or images exist; the data is a table.
//
// Found by name: one registered in code (tests, builders), else the
// built-in table "anim/<name>" (data/anim/<name>.json):
//   {
//     "animations": [ { "name": "Open", "duration": 1.2,
//                       "events": [ { "time": 0.4, "name": "open", "string": "",
//                                     "int": 0, "float": 0 } ] } ],
//     "skins": [ "default", "hidden_4" ]
//   }

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/Animation.h"

namespace engine {

class SkeletonData {
public:
    static constexpr const char* kResourceFolder = "anim/";

    std::string name;
    std::vector<Animation> animations;
    std::vector<std::string> skins;

    // The animation of that name, or nullptr.
    const Animation* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;

    static std::optional<SkeletonData> FromJson(std::string name, const nlohmann::json& table);

    // The skeleton of that name (registered, else loaded once from
    // data/anim/<name>.json); nullptr with one error line when neither exists.
    static std::shared_ptr<const SkeletonData> Find(std::string_view skeletonName);
    static void Register(std::shared_ptr<const SkeletonData> data);
    static void ClearRegistered();
};

} // namespace engine
