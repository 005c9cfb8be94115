#pragma once
// An on-screen counter of one resource (gold, tickets, ...): the number the
// player sees, and the place reward icons of that resource fly to.
//
// It never shows the stored balance alone: it shows the balance less what
// the reward hub still holds back for icons in flight, so the number rises
// only as the icons arrive. While enabled it is registered with the hub and
// counts up whenever IResourceTarget::OnItemChange names its resource.

#include <vector>

#include "core/RES_type.h"
#include "economy/IResourceTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

class ItemDisplay : public engine::Component, public IResourceTarget {
    COMPONENT(, ItemDisplay)
public:
    // The pulse when an icon lands: up to this scale and back, in seconds.
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseUpTime = 0.05f;
    static constexpr float kPulseDownTime = 0.03f;

    engine::Ref<engine::Text> text;
    zentrik::sdk::RES_type resType = zentrik::sdk::RES_type::GOLD;
    // Write the amount each time the counter is enabled.
    bool isSetupEnable = true;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Button> button;
    // The amount last written.
    int oldNum = 0;
    // A tap on the counter.
    static inline engine::Event<ItemDisplay*> OnClick;
    engine::Tween tweenSetText;
    engine::Tween tweenScale;

    // Writes the amount ("K", "M", "B" from 10,000 up).
    void SetText(int n);
    // Counts up (or down) from the last written amount to the shown balance
    // of the resource over duration seconds; other resources are ignored.
    void SetText(zentrik::sdk::RES_type type, float duration);

    std::vector<zentrik::sdk::RES_type> GetResourceTypes() override { return {resType}; }
    engine::Transform* GetTransform() override;
    void UpdateVisual() override;

    // The balance less what is still on its way to the counters.
    static int ShownAmount(zentrik::sdk::RES_type type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::EventToken itemChangeSub_ = engine::kNoEventToken;
    engine::EventToken clickSub_ = engine::kNoEventToken;
};
