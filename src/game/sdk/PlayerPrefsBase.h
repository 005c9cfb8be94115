#pragma once
// The SDK layer's way into the preference store: each call is the store's
// operation of the same kind, with the key passed on unchanged.

#include <string>
#include <string_view>

namespace zentrik::sdk {

class PlayerPrefsBase {
public:
    // The one shared wrapper, created on first use.
    static PlayerPrefsBase& Instance();

    bool checkHas = true;

    int getInt(std::string_view key, int defaultValue);
    void setInt(std::string_view key, int value);
    float getFloat(std::string_view key, float defaultValue);
    void setFloat(std::string_view key, float value);
    std::string getString(std::string_view key, std::string_view defaultValue);
    void setString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key);
    // The store key for a preference name: the name itself.
    std::string getKey(std::string_view key);
};

} // namespace zentrik::sdk
