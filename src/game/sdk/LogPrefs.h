#pragma once
// The structured event log's own view of the preference store: booleans are
// kept as the ints 1 and 0, the rest passes through.

#include <string>

namespace zentrik::sdk {

class LogPrefs {
public:
    LogPrefs() = delete;

    // The stored int equals 1 (defaultValue when the key is absent).
    static bool GetBool(const std::string& key, bool defaultValue);
    static void SetBool(const std::string& key, bool value);
    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetInt(const std::string& key, int value);
};

} // namespace zentrik::sdk
