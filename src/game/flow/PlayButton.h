#pragma once
// The home page's play button: "Level N" with the difficulty of the level
// (a marker and a button sprite per difficulty). Reward icons of the kinds
// it names fly to it, and it pulses when one lands.

#include <cstdint>
#include <vector>

#include "core/RES_type.h"
#include "economy/IResourceTarget.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PlayButton : public engine::Component, public IResourceTarget {
    COMPONENT(, PlayButton)
public:
    // The label's localisation key, filled with " " and the level number.
    static constexpr const char* kLevelKey = "_level_x";
    // The pulse of a landed icon: out to this scale, then back.
    static constexpr float kPulseOutSeconds = 0.06f;
    static constexpr float kPulseBackSeconds = 0.05f;

    engine::Ref<engine::Text> levelTextNormal;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> buttonImg;
    // One button sprite per difficulty; a higher difficulty takes the last.
    std::vector<engine::Sprite> btnSprites;
    // One marker per difficulty (entries may be empty).
    std::vector<engine::Ref<engine::GameObject>> skullObj;
    std::vector<zentrik::sdk::RES_type> targetTypes;
    engine::Ref<engine::Transform> targetTF;

    engine::Button* Button() const { return button.get(); }

    // Shows level and its difficulty (0 normal, 1 hard, 2 very hard, 3 special).
    void SetUp(int level, std::uint8_t levelType);

    std::vector<zentrik::sdk::RES_type> GetResourceTypes() override { return targetTypes; }
    engine::Transform* GetTransform() override { return targetTF.get(); }
    void UpdateVisual() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
