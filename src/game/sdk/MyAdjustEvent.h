#pragma once
// One event of the second attribution helper: its name and the event tokens
// the helper's vendor gives it per phone system.

#include <string>
#include <utility>

namespace zentrik::sdk {

class MyAdjustEvent {
public:
    std::string name;
    std::string TokenAndroid;
    std::string TokenIOS;

    explicit MyAdjustEvent(std::string eventName) : name(std::move(eventName)) {}
    MyAdjustEvent(std::string eventName, std::string tokenAndroid, std::string tokenIOS)
        : name(std::move(eventName)), TokenAndroid(std::move(tokenAndroid)), TokenIOS(std::move(tokenIOS)) {}

    // The token this phone sends.
    const std::string& getEventToken() const { return TokenAndroid; }
};

} // namespace zentrik::sdk
