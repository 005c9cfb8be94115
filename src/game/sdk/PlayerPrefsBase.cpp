/*
 * Sends each typed read and write straight to the engine's PlayerPrefs and keeps no copy of its
 * own, so a value set here is also what a direct PlayerPrefs read of the same key finds.
 */
#include "sdk/PlayerPrefsBase.h"

#include "engine/prefs/PlayerPrefs.h"

namespace zentrik::sdk {

using engine::PlayerPrefs;

PlayerPrefsBase& PlayerPrefsBase::Instance() {
    // Built once by the first call, even when several threads make that call together.
    static PlayerPrefsBase instance;
    return instance;
}

int PlayerPrefsBase::getInt(std::string_view key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }

void PlayerPrefsBase::setInt(std::string_view key, int value) { PlayerPrefs::SetInt(key, value); }

float PlayerPrefsBase::getFloat(std::string_view key, float defaultValue) {
    return PlayerPrefs::GetFloat(key, defaultValue);
}

void PlayerPrefsBase::setFloat(std::string_view key, float value) { PlayerPrefs::SetFloat(key, value); }

std::string PlayerPrefsBase::getString(std::string_view key, std::string_view defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

void PlayerPrefsBase::setString(std::string_view key, std::string_view value) {
    PlayerPrefs::SetString(key, value);
}

bool PlayerPrefsBase::HasKey(std::string_view key) { return PlayerPrefs::HasKey(key); }

// Returns an owned string, so the result may outlive the view passed in.
std::string PlayerPrefsBase::getKey(std::string_view key) { return std::string(key); }

} // namespace zentrik::sdk
