/*
 * Forwards every read and write straight to PlayerPrefs under the caller's key, with no prefix,
 * cache or check of its own, and turns booleans into ints on the way.
 */
#include "sdk/LogPrefs.h"

#include "engine/prefs/PlayerPrefs.h"

namespace zentrik::sdk {

using engine::PlayerPrefs;

bool LogPrefs::GetBool(const std::string& key, bool defaultValue) {
    // Any stored int other than 1 reads as false, 2 and -1 included.
    return PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
}

void LogPrefs::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

std::string LogPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return PlayerPrefs::GetString(key, defaultValue);
}

void LogPrefs::SetString(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }

int LogPrefs::GetInt(const std::string& key, int defaultValue) { return PlayerPrefs::GetInt(key, defaultValue); }

void LogPrefs::SetInt(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }

} // namespace zentrik::sdk
