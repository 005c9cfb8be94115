#pragma once
// The second attribution helper. It keeps its settings and its event list,
// and sends nothing: its vendor's client is not part of this game. The first
// one created is Instance.
//
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "sdk/MyAdjustEvent.h"

namespace zentrik::sdk {

enum class AdjustEventName : std::int32_t {
    AdsFull = 0,
    AdsGift = 1,
    AdsTotal = 2,
    Inapp = 3,
    LevelFail = 4,
    LevelPass = 5,
    ResGet = 6,
    ResSpend = 7,
    Retention = 8,
    LevelPlay = 9,
};

class AdjustHelper : public engine::Component {
    COMPONENT(zentrik::sdk, AdjustHelper)
public:
    static constexpr const char* kAppTokenPlaceholder = "{Your App Token}";

    static inline engine::Ref<AdjustHelper> Instance;

    std::string errorMsgEditor;
    std::string errorMsgStart;
    std::string errorMsgPlatform;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeeplink = true;
    std::string appTokenAndroid = kAppTokenPlaceholder;
    std::string appTokeniOS = kAppTokenPlaceholder;
    std::vector<MyAdjustEvent> listEvent{MyAdjustEvent("AdsFull"), MyAdjustEvent("AdsGift"),
                                         MyAdjustEvent("AdsTotal")};
    bool isInit = false;

    static bool IsEditor() { return false; }

    // Sends nothing.
    static void LogEvent(AdjustEventName event, const std::map<std::string, std::string>& parameters) {
        (void)event;
        (void)parameters;
    }

protected:
    void Awake() override;
};

} // namespace zentrik::sdk
