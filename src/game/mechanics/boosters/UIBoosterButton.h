#pragma once
// One button of the booster bar: it shows whether its booster is still locked
// by level and how many the player owns, and hands a tap to the bar. Rewarded
// boosters of its kind fly to it.

#include <vector>

#include "core/EBoosterType.h"
#include "core/EFeature.h"
#include "core/RES_type.h"
#include "economy/IResourceTarget.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

class UIBoosterPanel;

class UIBoosterButton : public engine::Component, public IResourceTarget {
    COMPONENT(, UIBoosterButton)
public:
    // The animation flag of the hint glow.
    static constexpr const char* kHighlight = "Highlight";

    zentrik::sdk::RES_type Type = zentrik::sdk::RES_type::BOOSTER_Scissor;
    EBoosterType boosterType = EBoosterType::Scissor;
    EFeature feature = EFeature::Scissor;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> lockObj;
    engine::Ref<engine::GameObject> emptyIcon;
    engine::Ref<engine::GameObject> amountHolder;
    engine::Ref<engine::GameObject> fxHighlight;
    engine::Ref<engine::Image> imgButton;
    engine::Ref<engine::Animator> animator;
    engine::Ref<UIBoosterPanel> boosterPanel;

    // The player level that unlocks this booster.
    int levelUnlock() const;
    bool IsLocked() const;

    void Initialize(UIBoosterPanel* panel);
    // Lock, count and empty icon from the player's level and inventory; the
    // glow off.
    void Refresh();
    void EnableHighlight(bool on);
    void ChangeThemeButton(const engine::Sprite& sprite);
    void OnSelectBooster();
    // Spends one booster once its effect has started.
    void BoosterUsed();

    std::vector<zentrik::sdk::RES_type> GetResourceTypes() override { return {Type}; }
    engine::Transform* GetTransform() override { return transform(); }
    void UpdateVisual() override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool clickWired_ = false;
};
