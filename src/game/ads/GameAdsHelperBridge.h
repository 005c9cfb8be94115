#pragma once
// The scene object "GameAdsHelperBridge" that the Android plugin sends its
// named messages to. It carries the consent result event and the notice
// that the consent form will not be shown.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"

class GameAdsHelperBridge : public engine::Component {
    COMPONENT(, GameAdsHelperBridge)
public:
    // The name the plugin addresses.
    static constexpr const char* kObjectName = "GameAdsHelperBridge";

    // The first instance.
    static inline engine::Ref<GameAdsHelperBridge> Instance;
    // Consent results: state 0 when the form was shown or will not be shown,
    // 1 with the consent text when the user answered.
    static inline engine::Event<int, std::string> CBRequestGDPR;

    // The consent form will not be shown: listeners go on as after an answer.
    static void onNotShowCMP();

protected:
    void Awake() override;
};
