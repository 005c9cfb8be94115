#pragma once
// Country flags of the ranking rows and the PvP screens: the built-in sprite
// "Flags/" + country code, or a default country's when a country has none.
// The flags we ship are drawings of the sprite table (data/Flags, drawn by
// tools/art/flags.py for the countries of data/country_name.csv).
//
// The instance is created on first use under a lock, since the online
// services may ask for it from their own threads.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine {
class Texture2D;
}

namespace zentrik::sdk {

class FlagManager {
public:
    static constexpr const char* kFlagFolder = "Flags/";

    // Country codes that have a flag of their own.
    std::vector<std::string> listFlagSuport;

    static FlagManager& Instance();
    // Forgets the instance; the next Instance() makes a new one, as a fresh
    // launch does. Only while no other thread asks for flags.
    static void ResetInstance();

    // False for an empty code; else whether the code has a flag.
    bool hasFlag(std::string_view code) const;
    // An entry of listFlagSuport drawn uniformly ("" when it is empty).
    std::string getRanDomFlagSuport() const;
    // The flag of countryCode, else the one of defaultcode; an empty sprite
    // when neither exists.
    engine::Sprite getFlagSprite(std::string_view countryCode, std::string_view defaultcode) const;
    // The same flags as pictures: the image resource "Flags/" + countryCode,
    // else the one of defaultcode; null when neither is an image.
    std::shared_ptr<engine::Texture2D> getFlagTexture(std::string_view countryCode, std::string_view defaultcode) const;

private:
    FlagManager() = default;

    static std::mutex lock_;
    static FlagManager* instance_;
};

} // namespace zentrik::sdk
