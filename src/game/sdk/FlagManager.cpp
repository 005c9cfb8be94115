/*
 * Turns country codes into flag sprites or textures by building a resource path, and keeps a
 * separate list of supported codes. The picture lookups probe the path itself and don't consult
 * listFlagSuport, so hasFlag and getFlagSprite can answer differently for the same code. The lock
 * covers creating and deleting the instance, not later use of the list.
 */
#include "sdk/FlagManager.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteDrawings.h"

namespace zentrik::sdk {

std::mutex FlagManager::lock_;
FlagManager* FlagManager::instance_ = nullptr;

namespace {

// Answers nullopt instead of an empty sprite so that getFlagSprite can tell a miss and go on to
// the default code. The code "us" is looked up as "Flags/us".
std::optional<engine::Sprite> FlagOf(std::string_view code) {
    if (code.empty()) return std::nullopt;
    std::string path = std::string(FlagManager::kFlagFolder).append(code);
    // A flag is a drawing of the sprite table or a resource of its own.
    if (!engine::FindSpriteDrawing(path) && !engine::Resources::Exists(path)) return std::nullopt;
    return engine::Sprite(std::move(path));
}

std::shared_ptr<engine::Texture2D> FlagTextureOf(std::string_view code) {
    if (code.empty()) return nullptr;
    return engine::Resources::LoadTexture(std::string(FlagManager::kFlagFolder).append(code));
}

} // namespace

void FlagManager::ResetInstance() {
    std::lock_guard<std::mutex> guard(lock_);
    // References obtained earlier from Instance() dangle after this.
    delete instance_;
    instance_ = nullptr;
}

FlagManager& FlagManager::Instance() {
    std::lock_guard<std::mutex> guard(lock_);
    if (!instance_) {
        // Lives for the whole process, like the flags it answers for.
        instance_ = new FlagManager();
        instance_->listFlagSuport.emplace_back("us");
    }
    return *instance_;
}

bool FlagManager::hasFlag(std::string_view code) const {
    if (code.empty()) return false;
    // The match is exact, including case: with "us" listed, "US" is not found.
    return std::find(listFlagSuport.begin(), listFlagSuport.end(), code) != listFlagSuport.end();
}

std::string FlagManager::getRanDomFlagSuport() const {
    // Checked before the draw, because an empty list has no valid index.
    if (listFlagSuport.empty()) return {};
    return listFlagSuport[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listFlagSuport.size())))];
}

engine::Sprite FlagManager::getFlagSprite(std::string_view countryCode, std::string_view defaultcode) const {
    if (auto flag = FlagOf(countryCode)) return *flag;
    if (auto flag = FlagOf(defaultcode)) return *flag;
    return {};
}

std::shared_ptr<engine::Texture2D> FlagManager::getFlagTexture(std::string_view countryCode,
                                                               std::string_view defaultcode) const {
    // A null texture counts as a miss, so the default code is tried next, and its result is
    // returned even when null.
    if (auto flag = FlagTextureOf(countryCode)) return flag;
    return FlagTextureOf(defaultcode);
}

} // namespace zentrik::sdk
