#pragma once
// The SDK's full-screen no-connection message, with default texts for a
// title or message too short to say anything. It has no close of its own.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PopupNoConnectionCtr : public engine::Component {
    COMPONENT(, PopupNoConnectionCtr)
public:
    static constexpr const char* kDefaultTitle = "Warning!";
    static constexpr const char* kDefaultMessage =
        "Can't load new levels from server. Please check the connection and try again";
    // Texts shorter than this are replaced by the defaults.
    static constexpr std::size_t kShortestText = 6;

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> msgtxt;

    void show(const std::string& titleText, const std::string& message);
};
