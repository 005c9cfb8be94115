#pragma once
// The shop's daily free gold, paid with rewarded ads: every rewarded ad of
// the day moves the counter on, and the ad that completes the day's MaxAds
// views grants the configured gold. The counter starts again each day.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zentrik::sdk {
enum class AD_State : std::int32_t;
}

class FreeTicketOnDay : public engine::Component {
    COMPONENT(, FreeTicketOnDay)
public:
    static constexpr const char* kPlacement = "free_gold";

    std::int32_t MaxAds = 2;
    engine::Ref<engine::Button> btnAds;
    engine::Ref<engine::GameObject> objActive;
    engine::Ref<engine::GameObject> objDeactive;
    engine::Ref<engine::Text> txtCountAds;
    engine::Ref<engine::Text> _txtGoldConfig;

    // Shows the day's count and whether another ad is on offer.
    void UpdateStatus();
    // A rewarded ad's result.
    void OnAdResult(zentrik::sdk::AD_State state);

protected:
    void Start() override;
    void OnEnable() override;

private:
    int gold = 0;
};
