#pragma once
// The heart counter: the heart count (or the unlimited-hearts mark while
// unlimited hearts last), the time to the next heart, and a badge with the
// number of players who sent hearts. It is the place heart rewards fly to.
// Unlike the other counters it shows the stored count itself, every frame.

#include <vector>

#include "core/RES_type.h"
#include "economy/IResourceTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class HeartDisplay : public engine::Component, public IResourceTarget {
    COMPONENT(, HeartDisplay)
public:
    // Font sizes of the countdown by its length.
    static constexpr int kShortTextSize = 52;  // up to 5 characters
    static constexpr int kMiddleTextSize = 34; // 6 or 7
    static constexpr int kLongTextSize = 30;   // 8 or more

    engine::Ref<engine::Text> heartRecoverTimeText;
    engine::Ref<engine::Text> heartText;
    engine::Ref<engine::Text> heartNotifyText;
    engine::Ref<engine::GameObject> objNotifyHeart;
    engine::Ref<engine::GameObject> objInfinity;
    engine::Ref<engine::Button> heartBtn;
    engine::Ref<engine::Image> Icon;
    engine::EventToken subHeartReceive = engine::kNoEventToken;
    engine::Tween tweenScale;

    // The kinds every heart counter receives.
    static inline const std::vector<zentrik::sdk::RES_type> rES_Types{zentrik::sdk::RES_type::Heart,
                                                                      zentrik::sdk::RES_type::UnlimitedHeart};

    std::vector<zentrik::sdk::RES_type> GetResourceTypes() override { return rES_Types; }
    engine::Transform* GetTransform() override;
    void UpdateVisual() override;
    // A tap on the heart bar (does nothing).
    void OnClickHeartBar() {}

    // The countdown's font size for a text of that many characters.
    static int RecoverTextSize(std::size_t length);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The manager whose HeartReceive this counter listens to.
    engine::Ref<engine::Component> heartManager_;
};
