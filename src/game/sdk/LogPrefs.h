#pragma once
// The structured event log's own view of the preference store: booleans are
// kept as the ints 1 and 0, the rest passes through.

#include <string>

#include "engine/prefs/PlayerPrefs.h"

namespace zentrik::sdk {

class LogPrefs {
public:
    LogPrefs() = delete;

    // The stored int equals 1 (defaultValue when the key is absent).
    static bool GetBool(const std::string& key, bool defaultValue) {
        return engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    static void SetBool(const std::string& key, bool value) { engine::PlayerPrefs::SetInt(key, value ? 1 : 0); }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return engine::PlayerPrefs::GetString(key, defaultValue);
    }
    static void SetString(const std::string& key, const std::string& value) {
        engine::PlayerPrefs::SetString(key, value);
    }
    static int GetInt(const std::string& key, int defaultValue) { return engine::PlayerPrefs::GetInt(key, defaultValue); }
    static void SetInt(const std::string& key, int value) { engine::PlayerPrefs::SetInt(key, value); }
};

} // namespace zentrik::sdk
