#pragma once
// A category button of a collection list with a colour highlight: the
// selected one shows its background and takes colorSelect, the others take
// colorDeSelect. One button is selected at a time in the whole game.

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/event/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CollectionButton : public engine::Component {
    COMPONENT(, CollectionButton)
public:
    // Seconds a colour change takes.
    static inline float timeAnim = 0.2f;
    // The selected button, or none.
    static inline engine::Ref<CollectionButton> currentSelect;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bgImg;
    std::vector<engine::Sprite> bgSprites;
    engine::Ref<engine::Text> txt;
    engine::Ref<engine::RectTransform> rectTransform;
    glm::vec4 colorSelect{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 colorDeSelect{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::Button> btnCollection;
    // Raised on every selection: true when it came from a swipe or a tap.
    engine::Event<bool> eventClick;

    void Initialize();
    // The tap handler.
    void Select();
    void OnSelect(bool isSwipe);
    void OnDeSelect();
    void SetEventClick(std::function<void(bool)> action) { eventClick.Subscribe(std::move(action)); }

protected:
    void OnDestroy() override;

private:
    void KillTweens();
};
