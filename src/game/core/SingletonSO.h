#pragma once
// Framework singleton for a data asset: a plain data class read from the
// built-in resources by its short type name.
//
// The asset is the JSON resource whose path is T::StaticTypeName() (for
// example "data/TuningTable.json" for a class TuningTable). T derives from
// SingletonSO<T>, declares
//     static std::string_view StaticTypeName();
// and is default-constructible and filled by its nlohmann from_json (for
// instance with NLOHMANN_DEFINE_TYPE_INTRUSIVE). The first access that finds
// the asset keeps it for the rest of the run; while it is missing or unreadable
// nothing is kept and every access tries again.

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace master {

template <typename T>
class SingletonSO {
public:
    // The loaded asset, or null while it cannot be read.
    static T* Instance() {
        if (!instance) instance = LoadAsset();
        return instance.get();
    }

protected:
    static inline std::unique_ptr<T> instance;

private:
    static std::unique_ptr<T> LoadAsset() {
        const std::string name(T::StaticTypeName());
        std::optional<nlohmann::json> document = engine::Resources::LoadJson(name);
        if (!document) return nullptr;
        auto asset = std::make_unique<T>();
        try {
            document->get_to(*asset);
        } catch (const nlohmann::json::exception& error) {
            engine::Log::Error("Data asset " + name + " couldn't be read: " + error.what());
            return nullptr;
        }
        return asset;
    }
};

} // namespace master
